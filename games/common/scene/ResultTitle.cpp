/*
 * Fills in a result popup's title from a capitalised copy of the winner's name, so "Anna" reads
 * "ANNA WIN".
 */
#include "games/common/scene/ResultTitle.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/Text.h"

namespace twelve {

void ShowWinnerTitle(Text* title, const std::string& winnerName) {
  if (!title) return;
  std::string upper = winnerName;
  // Taking unsigned char matters: toupper is undefined for negative values other than EOF.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  title->text = upper + " WIN";
  title->color = kResultWinColour;
}

}  // namespace twelve
