// The tic-tac-toe result popup (see ResultTicTacToe.h).
#include "games/tictactoe/scene/ResultTicTacToe.h"

#include <charconv>

#include "games/common/scene/PopupFade.h"
#include "games/tictactoe/scene/BoardController.h"
#include "games/tictactoe/scene/MapTicTacToe.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "shell/ShellHooks.h"
#include "shell/SoundController.h"

namespace twelve::tictactoe {

namespace {

void Click() {
  if (SoundController::Instance) SoundController::Instance->PlaySoundClick();
}

}  // namespace

void ResultTicTacToe::DeclareOperations(OperationTable& ops) {
  ops.Add("ChangeAlpha", &ResultTicTacToe::ChangeAlpha);
  ops.Add("DoneShow", &ResultTicTacToe::DoneShow);
  ops.Add("DoneHide", &ResultTicTacToe::DoneHide);
}

// The draw is tested first because it reads the same in both modes. Any result other than -1 and 1
// counts as a win for X.
std::string ResultTicTacToe::ResultText(int result, bool isCom) {
  if (result == -1) return "DRAW";
  if (isCom) return result == 1 ? "YOU WIN" : "YOU LOSE";
  return result == 1 ? "PLAYER 1 WIN" : "PLAYER 2 WIN";
}

// The mode arrives as text and must be a whole number. For "1x" the parser stores 1 and stops at
// the x, so the end check rejects it and isCom is put back to 0. Empty text fails as well.
void ResultTicTacToe::CheckGameOver(int i1, const std::string& i2) {
  int isCom = 0;
  const auto [end, error] = std::from_chars(i2.data(), i2.data() + i2.size(), isCom);
  if (error != std::errc() || end != i2.data() + i2.size()) {
    Log::Warning("Tic-tac-toe result: mode text \"" + i2 + "\" is not a number; shown as two players");
    isCom = 0;
  }
  Show(i1, isCom);
}

void ResultTicTacToe::Show(int result, int isCom) {
  const bool vsComputer = isCom == 1;
  // A win of O, or any win between two players, is a victory; a draw, or the computer's win, is not.
  const bool victory = result == 1 || (!vsComputer && result == 2);
  if (SoundController::Instance) {
    if (victory) SoundController::Instance->PlaySoundVictory();
    else SoundController::Instance->PlaySoundGameOver();
  }
  if (TextResult) {
    TextResult->text = ResultText(result, vsComputer);
    TextResult->color = victory ? kWinColour : Color::White();
  }
  // Only games against the computer touch the run of losses: a win of O clears it, while a draw
  // lengthens it just as a loss does.
  if (vsComputer) {
    if (MapTicTacToe* map = MapTicTacToe::instance.get()) {
      if (result == 1) map->ResetCountLose();
      else if (result == -1 || result == 2) map->IncreaseCountLose();
    }
  }
  SetBoard(result);
  SetButton(result);
  PopupFade{Group, Che}.Show(gameObject());
}

void ResultTicTacToe::SetBoard(int result) {
  if (BoardWin) BoardWin->SetActive(result == 1);
  if (BoardLose) BoardLose->SetActive(result != 1);
}

void ResultTicTacToe::SetButton(int result) {
  BoardController* board = BoardController::instance.get();
  // Next needs a campaign board and a win of O. Replay is its exact opposite, so one of the two is
  // offered in every case, even without a board.
  const bool next = board && board->IsCampain && result == 1;
  if (ButtonNext) ButtonNext->SetActive(next);
  if (ButtonReplay) ButtonReplay->SetActive(!next);
}

void ResultTicTacToe::Hide() {
  // Full opacity is set first, so a popup closed during its fade-in starts its hiding from a known
  // state.
  ChangeAlpha(1);
  PopupFade{Group, Che}.Hide(gameObject());
}

void ResultTicTacToe::ChangeAlpha(float alpha) { PopupFade{Group, Che}.SetAlpha(alpha); }

void ResultTicTacToe::DoneHide() { PopupFade{Group, Che}.Hidden(gameObject()); }

void ResultTicTacToe::OnButtonHome() {
  Click();
  ShellHooks::GoHome(true);
}

void ResultTicTacToe::OnButtonReplay() {
  Click();
  BoardController* board = BoardController::instance.get();
  // A campaign replay goes through the menu, which writes the level's settings to the board again.
  // A free game still has its settings on the board, so showing it anew is enough.
  if (board && board->IsCampain) {
    if (MapTicTacToe* map = MapTicTacToe::instance.get()) map->CreateCampain();
  } else if (board) {
    board->ShowBoard();
  }
  Hide();
}

void ResultTicTacToe::OnButtonNext() {
  Click();
  // CreateCampain starts whatever level the campaign now holds. Nothing here moves it on, so the
  // advance must be made before this button is touched.
  if (MapTicTacToe* map = MapTicTacToe::instance.get()) map->CreateCampain();
  Hide();
}

}  // namespace twelve::tictactoe
