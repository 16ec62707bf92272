// The continue offer of a stuck board: five seconds to watch a video that empties the middle of the board.
#pragma once

#include "games/common/scene/PopupFade.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twelve {
class Image;
class Text;
}  // namespace twelve

namespace twelve::dicemerge {

class PopupContinue : public Component {
 public:
  static constexpr float kSeconds = 5;
  Ref<Text> TextCount;
  Ref<Image> ImageFill;
  Ref<GameObject> ButtonContinue, Flash, Panel;
  PopupFade Fade;
  float CountTime = 0;
  bool IsCount = false;

  void Show();
  void Hide();
  void Update() override;
  void Save();   // watch the video
  void Close();  // decline

 private:
  void ShowCount();
  Routine FlashLoop();
  RoutineHandle flash_;
};

}  // namespace twelve::dicemerge
