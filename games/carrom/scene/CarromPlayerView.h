// A side's panel: its name, the pieces counted for it, the queen mark, three lives, and the striker's
// placement slider, which fades and slides in for the side's turn and out otherwise.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {
class CanvasGroup;
class GameObject;
class Slider;
class Text;
}  // namespace twelve

namespace twelve::carrom {

struct CarromPlayer;
class CarromTable;

class CarromPlayerView : public Component {
 public:
  static constexpr float kSliderX = 166;
  static constexpr float kSlideDistance = 400;
  static constexpr float kFadeSeconds = 0.3f;

  int Side = 0;
  Ref<CarromTable> Table;
  Ref<Text> TextName, TextBall, TextBallKey;
  std::array<Ref<GameObject>, 3> LifeObject;
  Ref<Slider> SliderControl;
  Ref<CanvasGroup> SliderGroup;
  float SliderAlpha = 1;

  // Redraws the texts and lives from the side's record.
  void Show(const CarromPlayer& player);
  // true: the slider back to the middle (the striker with it) and shown; false: hidden.
  void SetTurn(bool isPlay);
  void ShowSlider();
  void HideSlider();
  void ChangeAlpha(float value);
  void DoneHide() {}

  void Awake() override;
  void DeclareOperations(OperationTable& ops) override;

 private:
  void FadeTo(float target, float seconds, const char* done);
};

}  // namespace twelve::carrom
