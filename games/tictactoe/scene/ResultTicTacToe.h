// The tic-tac-toe result popup: the outcome in words and art, the loss-easing counter against the
// computer, and Next (a campaign win), Replay and Home.
#pragma once

#include <string>

#include "games/common/scene/ResultTitle.h"
#include "platform/core/Object.h"
#include "shell/Result.h"

namespace twelve {
class CanvasGroup;
class Text;
}  // namespace twelve

namespace twelve::tictactoe {

class ResultTicTacToe : public Result {
 public:
  static constexpr Color kWinColour = kResultWinColour;

  Ref<GameObject> Che;
  Ref<CanvasGroup> Group;
  Ref<Text> TextResult;
  Ref<GameObject> ButtonNext, ButtonReplay;
  Ref<GameObject> BoardWin, BoardLose;

  // The text of an outcome (1 O won, 2 X won, -1 draw) against the computer or between two players.
  static std::string ResultText(int result, bool isCom);

  void CheckGameOver(int i1, const std::string& i2) override;
  void Show(int result, int isCom);
  void Hide();
  void SetBoard(int result);
  void SetButton(int result);

  void OnButtonHome();
  void OnButtonReplay();
  void OnButtonNext();

  void ChangeAlpha(float alpha);
  void DoneShow() {}
  void DoneHide();

  void DeclareOperations(OperationTable& ops) override;
};

}  // namespace twelve::tictactoe
