// A notice with a title (shown upper-cased) and a message, closed by its one button.
#pragma once

#include <string>

#include "games/chess/scene/ChessPopups.h"

namespace twelve::chess {

class PopupNotice : public ChessPopup {
 public:
  Ref<Text> tittleTxt, contentTxt;
  void Show(const std::string& tittle, const std::string& content);
};

}  // namespace twelve::chess
