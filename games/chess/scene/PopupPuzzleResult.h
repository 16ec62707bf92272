// The end of a mate-in-N puzzle: solved or failed, with a button that tries the same puzzle again and
// one that goes on to the chapter's next puzzle (solved or not; after the chapter's last it only closes).
#pragma once

#include <string>

#include "games/chess/scene/ChessPopups.h"

namespace twelve::chess {

class PopupSelectPuzzle;

class PopupPuzzleResult : public ChessResultPopup {
 public:
  Ref<GameObject> win, lose;
  Ref<PopupSelectPuzzle> browser;  // the puzzle browser, which starts the puzzles

  void CheckGameOver(int i, const std::string& text) override;
  // Any result but 0 is a solved puzzle.
  void Show(int result);
  // Each answers only while the popup is open, so a second tap during the fade starts nothing more.
  void OnButtonReStart();
  void OnButtonNext();
};

}  // namespace twelve::chess
