// The block puzzle's result popup: the final and the best score, Home and Replay.
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/tween/Motion.h"
#include "shell/Result.h"

namespace twelve {
class CanvasGroup;
class Text;
}  // namespace twelve

namespace twelve::blockpuzzle {

class ResultBlockPuzzle : public Result {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  Ref<GameObject> Che;
  Ref<CanvasGroup> Group;
  Ref<Text> TextScore, TextBestScore;

  void CheckGameOver(int i, const std::string& i1) override;
  void Show(int Score, int BestScore);
  void Hide();
  void OnButtonHome();
  void OnButtonReplay();

  void ChangeAlpha(float alpha);
  void DoneShow() {}
  void DoneHide();
  void DeclareOperations(OperationTable& ops) override;

 private:
  Motion fade_;
};

}  // namespace twelve::blockpuzzle
