// The panel of the player to shoot is fully opaque, the other one faded.
#include "games/pool/scene/PlayerController.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace twelve::pool {

// An invalid panel returns early and leaves the previous contents on screen.
void PlayerController::UpdateInfo(const PlayerPanel& panel) {
  if (!panel.Valid) return;
  if (Text* t = Name.get()) t->text = panel.Name;
  if (Text* t = Score.get()) t->text = std::to_string(panel.Score);
  if (Image* icon = ImageCom.get()) icon->sprite = IconCom[panel.IsBot ? 0 : 1];
  for (size_t i = 0; i < BallList.size(); ++i) {
    Image* slot = BallList[i].get();
    if (!slot) continue;
    bool shown = i < panel.BallSlots.size();
    int id = shown ? panel.BallSlots[i] : 0;
    // Slots past the end of the list get id 0 and are hidden. The range check also guards the
    // lookup below: with 15 sprites, id 15 reads element 14, while 16 hides the slot.
    shown = shown && id >= 1 && id <= static_cast<int>(SpriteList.size());
    slot->gameObject()->SetActive(shown);
    if (shown) slot->sprite = SpriteList[id - 1];
  }
}

// Changes this panel only, so a change of turn takes a call on each player's panel.
void PlayerController::SetTurn(bool isTurn, float) {
  IsTurn = isTurn;
  IsVibrate = false;
  if (CanvasGroup* g = Group.get()) g->alpha = isTurn ? 1.0f : 0.2f;
}

}  // namespace twelve::pool
