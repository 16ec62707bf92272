/*
 * Turns a lifted pointer into one FireKnife call on the current game manager, or nothing when
 * there is none.
 */
#include "games/knife/scene/TouchCrazyArrow.h"

#include "games/knife/scene/GamePlayCrazyArrowManager.h"

namespace twelve::knife {

void TouchCrazyArrow::OnPointerUp(PointerEventData&) {
  if (GamePlayCrazyArrowManager* game = GamePlayCrazyArrowManager::instance.get()) game->FireKnife();
}

}  // namespace twelve::knife
