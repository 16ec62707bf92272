// watersort-make-levels [FILE]: writes the water-sort level resource (default
// assets/watersort/levels.txt under the current folder). Line 0 is the first tutorial's (the game builds
// that level itself), line 1 the second tutorial's three-bottle board; every other line mixes the
// line's number of colours at random, with a fixed seed, and is kept only when the solver sorts it and
// no bottle starts sorted.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "games/common/rules/RandomSource.h"
#include "games/watersort/rules/LevelSetup.h"
#include "tools/watersort/LevelPlan.h"
#include "tools/watersort/Solver.h"

namespace {

using namespace twelve::watersort;

constexpr int kPalette = 13;  // the colour table's size
constexpr long kSearchLimit = 200'000;

std::string Join(const LevelLine& ids) {
  std::string s;
  for (size_t i = 0; i < ids.size(); ++i) s += (i ? "," : "") + std::to_string(ids[i]);
  return s;
}

LevelLine MixedLine(int colours, twelve::common::RandomSource& random) {
  std::vector<int> palette;
  for (int c = 0; c < kPalette; ++c) palette.push_back(c);
  for (int i = kPalette - 1; i > 0; --i) std::swap(palette[i], palette[random.Between(0, i)]);
  LevelLine ids;
  for (int c = 0; c < colours; ++c)
    for (int u = 0; u < kBottleCapacity; ++u) ids.push_back(palette[c]);
  for (int i = static_cast<int>(ids.size()) - 1; i > 0; --i) std::swap(ids[i], ids[random.Between(0, i)]);
  return ids;
}

bool Acceptable(const LevelLine& ids) {
  const std::vector<Bottle> bottles = FillBottles(ids, static_cast<int>(ids.size()) / kBottleCapacity + 2);
  for (const Bottle& b : bottles)
    if (!b.Empty() && b.IsDone()) return false;
  const SolveResult solved = Solve(bottles, kSearchLimit);
  return solved.moves.has_value();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "assets/watersort/levels.txt";
  twelve::common::SeededRandom random(20261226);
  std::vector<std::string> lines;
  lines.push_back("0,0,0,0");          // the first tutorial builds its own two bottles
  lines.push_back("0,0,1,1,1,1,0,0");  // the second: two mixed bottles and one empty
  int rejected = 0;
  for (int line = 2; line < kLevelLines; ++line) {
    LevelLine ids;
    do {
      ids = MixedLine(ColoursForLine(line), random);
    } while (!Acceptable(ids) && ++rejected);
    lines.push_back(Join(ids));
  }
  std::ofstream out(path, std::ios::binary);
  if (!out) {
    std::cerr << "cannot write " << path << "\n";
    return 1;
  }
  for (const std::string& l : lines) out << l << '\n';
  std::cout << "wrote " << lines.size() << " lines to " << path << " (" << rejected << " mixes rejected)\n";
  return 0;
}
