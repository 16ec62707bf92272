// The tile match's popup framework: a popup shows over a fading backdrop with its panel growing from
// 0.7 to full size with an overshoot, on real time; hiding is instant.
#pragma once

#include "games/common/scene/BaseController.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace twelve {
class CanvasGroup;
class Image;
}  // namespace twelve

namespace twelve::tilematch {

// Fades `backdrop` from clear to `alpha` and grows `panel` from `fromScale` to 1, both in `seconds` on
// real time; the win and lose popups and every framework popup open this way.
void OpenPanel(GameObject* panel, Image* backdrop, Color blurColor, float fromScale, EaseKind ease, float seconds);

class Popup : public BaseController {
 public:
  static constexpr float _timeOpen = 0.2f;
  static constexpr float _timeClose = 0.2f;  // kept for symmetry; hiding is instant
  static constexpr float kFromScale = 0.7f;

  // The frame's parts (games/common/scene/PopupFrame) and the panel that grows.
  Ref<CanvasGroup> Group;
  Ref<GameObject> Che;
  Ref<GameObject> Panel;
  Ref<Image> BackgroundBlur;
  Color _blurColor{0, 0, 0, 0.7f};

  void Awake() override;
  virtual void Show();
  virtual void ShowEffect();
  virtual void TweenGroup(float delayTime);
  virtual void Hide();
  virtual void OnLoadComplete() {}
  virtual void OnShowComplete() {}
  bool IsShown() const;

 private:
  bool tookColour_ = false;
};

}  // namespace twelve::tilematch
