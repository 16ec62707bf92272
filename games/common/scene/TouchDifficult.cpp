// The chooser's touch strip (see TouchDifficult.h).
#include "games/common/scene/TouchDifficult.h"

#include "games/common/scene/PopupSelectDiffiCulty.h"
#include "platform/core/Log.h"
#include "platform/ui/Screen.h"

namespace twelve {

// On a screen 1080 wide the middle is 540: x = 429 gives 0, 430 to 649 give 1, and 650 gives 2.
// Exactly -110 still counts as the middle level, while exactly +110 is already the right one.
int TouchDifficult::LevelAt(float pointerX, float screenWidth) {
  const float dx = pointerX - screenWidth / 2;
  if (dx < -kStep) return 0;
  if (dx < kStep) return 1;
  return 2;
}

void TouchDifficult::OnPointerDown(PointerEventData& e) {
  Log::Info(Log::Cat("Difficulty strip pressed at ", e.position.x, ", ", e.position.y));
  e.useDragThreshold = false;  // every movement picks, from the first pixel
  isTouch = true;
  SelectAt(e);
}

void TouchDifficult::OnDrag(PointerEventData& e) {
  // A drag picks only between a press on this strip and its release.
  if (isTouch) SelectAt(e);
}

void TouchDifficult::OnPointerUp(PointerEventData&) { isTouch = false; }

void TouchDifficult::SelectAt(const PointerEventData& e) {
  if (PopupSelect) PopupSelect->SelectDifficult(LevelAt(e.position.x, static_cast<float>(Screen::width())));
}

}  // namespace twelve
