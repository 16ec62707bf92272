// The result popup of a match against the computer: who won, in words and art, with Replay after a
// defeat or Next after a win, and Home back to the game's menu.
#pragma once

#include <string>

#include "games/common/scene/ResultTitle.h"
#include "platform/core/Object.h"
#include "shell/Result.h"

namespace twelve {
class CanvasGroup;
class Text;
}  // namespace twelve

namespace twelve::hockey {

class ResultHockey : public twelve::Result {
 public:
  static constexpr Color kWinColour = kResultWinColour;

  Ref<GameObject> Che;
  Ref<CanvasGroup> Group;
  Ref<Text> TextResult;
  Ref<GameObject> ButtonNext, ButtonReplay, BoardWin, BoardLose;
  int Result = 0;

  // The text of a result code, against the computer (isCom 1) or not.
  static std::string ResultText(int result, int isCom);
  static bool IsVictory(int result, int isCom) { return result == 1 || isCom != 1; }

  void CheckGameOver(int i1, const std::string& i2) override;
  void Show(int result, int isCom);
  void SetBoard(int result);
  void SetButton(int result);
  void Hide();
  void ChangeAlpha(float value);
  void DoneShow() {}
  void DoneHide();
  void OnButtonHome();
  void OnButtonReplay();
  void OnButtonNext();

  void DeclareOperations(OperationTable& ops) override;
};

}  // namespace twelve::hockey
