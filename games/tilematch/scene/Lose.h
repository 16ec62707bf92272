// The lose popup: replay the level, revive by a rewarded video (the latest three picks come back and
// the board is shuffled), or go home.
#pragma once

#include "platform/core/Math.h"
#include "shell/Result.h"

namespace twelve {
class CanvasGroup;
class Image;
}  // namespace twelve

namespace twelve::tilematch {

class PlayController;

// Shows a result popup: backdrop and panel as the popup framework, the panel growing from 0.
void ShowResultPopup(GameObject* popup, GameObject* panel, Image* backdrop, Color blurColor);

class Lose : public Result {
 public:
  static Ref<Lose> Instance;
  Ref<CanvasGroup> Group;
  Ref<GameObject> Che;
  Ref<GameObject> Panel;
  Ref<Image> BackgroundBlur;
  Color _blurColor{0, 0, 0, 0.7f};
  Ref<PlayController> playController;

  void Awake() override;
  void CheckGameOver(int i1, const std::string& i2) override;
  void Show();
  void Hide();
  void OnButtonReplay();
  void OnButtonRevive();
  void OnButtonHome();
  // The revive, paid by the rewarded video.
  void ReceiveReward();
};

}  // namespace twelve::tilematch
