// The match statistics popup (see PopupMatchInfo.h).
#include "games/chess/scene/PopupMatchInfo.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace twelve::chess {

// Fills the result labels from a bar-separated count string and picks the texts and icons for the
// kind of match, then opens the popup.
void PopupMatchInfo::Show(const std::string& statistic, int bot) {
  // Keeps the index inside the two-entry arrays.
  bot = std::clamp(bot, 0, 1);
  if (winText) winText->text = winStr[bot];
  if (loseText) loseText->text = loseStr[bot];
  if (winIcon) winIcon->sprite = winSprites[bot];
  if (loseIcon) loseIcon->sprite = loseSprites[bot];
  size_t start = 0;
  for (auto& label : countTxt) {
    std::string field;
    // "5||2" gives "5", "0" and "2"; start then becomes 5, past the size of 4, so further labels
    // show "0".
    if (start <= statistic.size()) {
      size_t bar = statistic.find('|', start);
      field = statistic.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
      start = bar == std::string::npos ? statistic.size() + 1 : bar + 1;
    }
    if (label) label->text = field.empty() ? "0" : field;
  }
  ChessPopup::Show();
}

}  // namespace twelve::chess
