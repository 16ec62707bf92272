// The resume prompt: go on with the unfinished match against the computer, or start a new one.
#pragma once

#include "games/chess/scene/ChessPopups.h"

namespace twelve::chess {

class PopupLoadCachedGame : public ChessPopup {
 public:
  // Resumes the cached match, then closes.
  void OnButtonYes();
  // Drops the cached match and opens the level list, then closes.
  void OnButtonNo();
};

}  // namespace twelve::chess
