// A board cell's look (see CellController.h).
#include "games/tictactoe/scene/CellController.h"

#include "games/tictactoe/scene/BoardController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TableTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/SoundController.h"

namespace twelve::tictactoe {

// Overrides the sizes given when the cell was built, so both marks always match the cell's own
// square and fit whatever pitch the board uses.
void CellController::SetSize(float size) {
  if (Rect) Rect->sizeDelta = {size, size};
  for (GameObject* mark : {ImageX.get(), ImageO.get()})
    if (mark) UI::RectOf(mark)->sizeDelta = {size, size};
}

void CellController::onButtonTouched() {
  BoardController* board = BoardController::instance.get();
  if (!board) {
    Log::Warning("Tic-tac-toe cell touched without a board");
    return;
  }
  board->PlayCell(GetBoxPoint());
}

// Only 1 means O; every other value takes the X branch. So placeMove(2) stores 2 in SoHuu, shows
// ImageX and writes "x". It neither animates nor plays a sound, which is left to DrawEffect.
void CellController::placeMove(int mark) {
  if (Empty) Empty->SetActive(false);
  SoHuu = mark;
  GameObject* shown = mark == 1 ? ImageO.get() : ImageX.get();
  if (shown) shown->SetActive(true);
  if (State) State->text = mark == 1 ? "o" : "x";
}

void CellController::DrawUndo() {
  for (GameObject* mark : {ImageX.get(), ImageO.get()})
    if (mark) {
      TableTween::Stop(mark);  // a draw still animating: the next draw starts from the full size
      mark->transform()->localScale = {1, 1, 1};
      mark->SetActive(false);
    }
  SoHuu = 0;
  if (Empty) Empty->SetActive(true);
  if (State) State->text = "0";
}

// Plays the draw sound, then runs two tweens of equal length on the mark: a linear fade from half
// to full opacity and a growth from half size.
void CellController::DrawEffect(GameObject* mark, float seconds) {
  if (!mark) return;
  mark->SetActive(true);
  if (SoundController::Instance) SoundController::Instance->PlaySoundDraw();
  if (auto* image = mark->GetComponent<Image>()) image->color.a = 0.5f;
  TableTween::Run(mark, TableTween::Kind::Fade,
                  TweenOptions().Set(TweenKey::To, 1).Set(TweenKey::Duration, seconds).Set(TweenKey::EaseName, "linear"));
  // easeOutBack runs a little past the final size before settling, which gives the mark its small
  // pop.
  TableTween::Run(mark, TableTween::Kind::ResizeBack,
                  TweenOptions()
                      .Set(TweenKey::From, 0.5f)
                      .Set(TweenKey::Duration, seconds)
                      .Set(TweenKey::EaseName, "easeOutBack"));
}

}  // namespace twelve::tictactoe
