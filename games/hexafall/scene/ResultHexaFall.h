// The result popup of a hexa-fall level: "YOU WIN" with next, or "YOU LOSE" with replay, and home.
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "shell/Result.h"

namespace twelve {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace twelve

namespace twelve::hexafall {

class ResultHexaFall : public Result {
 public:
  Ref<GameObject> Che;
  Ref<CanvasGroup> Group;
  Ref<Text> TextResult;
  Ref<GameObject> ButtonNext, ButtonReplay, BoardWin, BoardLose;

  void CheckGameOver(int a, const std::string&) override { Show(a); }
  void Show(int result);
  void Hide();
  void SetBoard(int result);
  void SetButton(int result);
  void ChangeAlpha(float value);
  void DoneShow() {}
  void DoneHide();
  void OnButtonHome();
  void OnButtonReplay();
  void OnButtonNext() { OnButtonReplay(); }
};

}  // namespace twelve::hexafall
