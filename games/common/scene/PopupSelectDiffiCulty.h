// The difficulty chooser placed in every scene with a computer opponent: EASY, MEDIUM or HARD on a
// three-stop slider. Each choice is written straight into the served game's opponent; OK fades the
// popup out and then starts that game's match against the computer.
#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Motion.h"

namespace twelve {

class CanvasGroup;
class Image;
class Text;
class TouchDifficult;

class PopupSelectDiffiCulty : public Component {
 public:
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kKnobStep = 280;  // knob x = index * step - step

  Ref<GameObject> Che;  // blocks input while fading out
  Ref<CanvasGroup> Group;
  int TypeDifficult = 0;  // the game served (DifficultyGame)
  Ref<Text> TextDifficult;
  Ref<Image> ImageFill;
  Ref<Image> ImageDifficult;
  Ref<Image> ImageSelect;
  Ref<Image> Dot1, Dot2, Dot3;
  Ref<TouchDifficult> Touch;
  std::array<Color, 3> Colors{};
  int TypeHide = 0;  // 1 closed by OK, 0 by close

  // The caption of a level; empty for an index outside 0..2.
  static const char* Caption(int index);

  void Show();
  // Applies a level to the popup and, at once, to the served game.
  void SelectDifficult(int index);
  void OnButtonOk() { Hide(1); }
  void OnButtonClose() { Hide(0); }
  void Hide(int type);
  void ChangeAlpha(float alpha);
  void DoneShow() {}
  void DoneHide();

  // The last level applied (1 until the first choice).
  int SelectedLevel() const { return selected_; }

  void Start() override;
  void DeclareOperations(OperationTable& ops) override;

  int selected_ = 1;

 private:
  Motion fade_;
};

}  // namespace twelve
