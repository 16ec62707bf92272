// The popup after a finished water-sort board: a random word of praise, then Home, Replay or Next.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "shell/Result.h"

namespace twelve {
class CanvasGroup;
class Text;
}  // namespace twelve

namespace twelve::watersort {

class ResultWaterSort : public Result {
 public:
  static constexpr float kShowDelay = 0.5f;

  Ref<GameObject> Che;
  Ref<CanvasGroup> Group;
  Ref<Text> TextResult;
  std::vector<std::string> ListStringDone;  // scene values

  void CheckGameOver(int i1, const std::string& i2) override;
  void Show();
  void Hide();
  void ChangeAlpha(float value);
  void DoneShow() {}
  void DoneHide();

  void OnButtonHome();
  void OnButtonReplay();
  void OnButtonNext();
};

}  // namespace twelve::watersort
