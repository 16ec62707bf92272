// The text form of the targets, one per line:
//   stage | Ring 07 | 6 | 2.5 360 linear, 1.2 -140 easeInOutSine | 0.5 a: 30 210 k: 90 ; 0.2 a: k: 0 180
//   boss  | Oak King | 9 | 1.5 270 easeInOutQuad | 1 a: 45 k: 0 120 240
// Fields: kind, name, knives to clear it, its turns (seconds, degrees, ease), its layouts (apple chance,
// apple angles after "a:", stuck-knife angles after "k:"). "#" starts a comment line.
#pragma once

#include <string>
#include <vector>

#include "games/knife/rules/TargetTemplate.h"

namespace twelve::knife {

struct StageCatalogue {
  std::vector<TargetTemplate> stages;
  std::vector<BossTemplate> bosses;
  // One line per refused line ("line 12: needs at least one layout"); the other lines are kept.
  std::vector<std::string> errors;
};

StageCatalogue ParseStageFile(const std::string& text);
std::string FormatStageLine(const TargetTemplate& t, const std::string& kind = "stage");

}  // namespace twelve::knife
