// The notice popup (see PopupNotice.h).
#include "games/chess/scene/PopupNotice.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/Text.h"

namespace twelve::chess {

// Puts the upper-cased title and the unchanged message into their labels, then opens the popup.
void PopupNotice::Show(const std::string& tittle, const std::string& content) {
  std::string upper = tittle;
  // The unsigned char parameter matters: std::toupper is undefined for negative values other than
  // EOF.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  if (tittleTxt) tittleTxt->text = upper;
  if (contentTxt) contentTxt->text = content;
  ChessPopup::Show();
}

}  // namespace twelve::chess
