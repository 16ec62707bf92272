// The carrom result popup: the winner's name, the victory or game-over sound, and home or the next match.
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "shell/Result.h"

namespace twelve {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace twelve

namespace twelve::carrom {

class ResultCarrom : public Result {
 public:
  // What is shown: the popup's own object stays active, so the wait before it opens can run on it.
  Ref<GameObject> Content;
  Ref<GameObject> Che;  // blocks touches while the popup fades out
  Ref<CanvasGroup> Group;
  Ref<Text> TextResult;
  // Whether a person won: victory for them, game over when the computer won. Set by the match.
  bool PlayerWon = true;

  void CheckGameOver(int a, const std::string& b) override { Show(a, b); }
  void Show(int result, const std::string& nameWin);
  void Hide();
  void ChangeAlpha(float value);
  void DoneShow() {}
  void DoneHide();
  void OnButtonHome();
  void OnButtonNext();
  bool IsShown() const;

  void DeclareOperations(OperationTable& ops) override;
};

}  // namespace twelve::carrom
