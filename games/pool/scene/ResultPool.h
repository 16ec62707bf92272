// The pool result popup: the winner's name, the victory or game-over sound, and home or the next game.
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "shell/Result.h"

namespace twelve {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace twelve

namespace twelve::pool {

class ResultPool : public Result {
 public:
  // What is shown: the popup's own object stays active, so the wait before it opens runs on it when the
  // app has no persistent ad service to host that wait.
  Ref<GameObject> Content;
  Ref<GameObject> Che;  // blocks touches while the popup fades out
  Ref<CanvasGroup> Group;
  Ref<Text> TextResult;

  void CheckGameOver(int a, const std::string& b) override { Show(a, b); }
  void Show(int result, const std::string& nameWin);
  void Hide();
  void ChangeAlpha(float value);
  void DoneShow() {}
  void DoneHide();
  void OnButtonHome();
  void OnButtonNext();
  // Plays again like Next: it never reaches into another game's objects.
  void OnButtonReplay() { OnButtonNext(); }

  void DeclareOperations(OperationTable& ops) override;
};

}  // namespace twelve::pool
