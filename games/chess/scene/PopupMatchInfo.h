// The result counts of the current match's kind: draws, wins and losses of the computer level being
// played, or White's and Black's wins between two players, with the texts and icons of that kind.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/chess/scene/ChessPopups.h"

namespace twelve::chess {

class PopupMatchInfo : public ChessPopup {
 public:
  // One label per field of the count string: draws, wins, losses.
  std::vector<Ref<Text>> countTxt;
  Ref<Text> winText, loseText;
  Ref<Image> winIcon, loseIcon;
  // Indexed 0 for two players, 1 against the computer.
  std::array<SpritePtr, 2> winSprites, loseSprites;
  std::array<std::string, 2> winStr, loseStr;

  // `statistic` is "draws|wins|losses"; a missing or empty field shows 0.
  void Show(const std::string& statistic, int bot);
};

}  // namespace twelve::chess
