// The puzzle result popup (see PopupPuzzleResult.h).
#include "games/chess/scene/PopupPuzzleResult.h"

#include "games/chess/scene/PopupSelectPuzzle.h"

namespace twelve::chess {

// Turns a game result into the win or the lose panel of a fading popup, and passes its two buttons
// on to the puzzle browser, hiding itself before the browser starts a puzzle.
void PopupPuzzleResult::CheckGameOver(int i, const std::string&) { Show(i); }

void PopupPuzzleResult::Show(int result) {
  if (win) win->SetActive(result != 0);
  if (lose) lose->SetActive(result == 0);
  fade.Show(gameObject());
}

void PopupPuzzleResult::OnButtonReStart() {
  if (!IsOpen()) return;
  Hide();
  if (browser) browser->ReStartLevel();
}

void PopupPuzzleResult::OnButtonNext() {
  if (!IsOpen()) return;
  Hide();
  if (browser) browser->StartNextLevel();
}

}  // namespace twelve::chess
