// Writes the knife thrower's targets: fifty ordinary stages that rise in difficulty (more knives to
// throw, faster and less even turns, more knives already stuck) and the bosses. The same seed always
// writes the same file.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "games/common/rules/RandomSource.h"
#include "games/knife/rules/StageFile.h"

namespace {

using namespace twelve::knife;

// Angles spread round the rim with a little jitter, kept apart from the ones already taken.
std::vector<float> SpreadAngles(int count, float phase, twelve::common::RandomSource& r, std::vector<float>& taken) {
  std::vector<float> out;
  for (int i = 0; i < count; ++i) {
    float a = NormalizedAngle(phase + 360.0f * static_cast<float>(i) / static_cast<float>(count) +
                              static_cast<float>(r.Range(-12.0, 12.0)));
    // A thrown knife sticks at 90 degrees: the first stuck knife never sits right there at the start.
    bool clash = std::abs(a - 90.0f) < 14.0f;
    for (float t : taken) clash = clash || std::abs(NormalizedAngle(a - t + 180.0f) - 180.0f) < 18.0f;
    if (clash) a = NormalizedAngle(a + 24.0f);
    a = static_cast<float>(static_cast<int>(a));
    taken.push_back(a);
    out.push_back(a);
  }
  return out;
}

std::vector<RotationVariation> Turns(int level, twelve::common::RandomSource& r) {
  // Degrees a second rise from 90 to about 300.
  float speed = 90.0f + 4.5f * static_cast<float>(level) + static_cast<float>(r.Range(-10.0, 10.0));
  float dir = r.Value() < 0.5 ? 1.0f : -1.0f;
  if (level < 6) return {{360.0f / speed, dir * 360.0f, "linear"}};
  if (level < 16) {
    // Steady, then a swing the other way.
    return {{2.0f, dir * speed * 2.0f, "linear"}, {1.2f, -dir * speed * 0.8f, "easeInOutSine"}};
  }
  if (level < 30) {
    return {{1.6f, dir * speed * 1.6f, "easeInOutQuad"},
            {0.8f, dir * 40.0f, "easeOutQuad"},
            {1.4f, -dir * speed * 1.2f, "easeInOutCubic"}};
  }
  // Stop and go, and sudden reversals.
  return {{1.0f, dir * speed * 1.2f, "easeInOutQuart"},
          {0.5f, 0.0f, "linear"},
          {0.7f, -dir * speed * 0.9f, "easeOutBack"},
          {1.3f, dir * speed * 1.7f, "easeInOutSine"}};
}

TargetTemplate Stage(int level, twelve::common::RandomSource& r) {
  TargetTemplate t;
  char name[32];
  std::snprintf(name, sizeof name, "Stage %02d", level + 1);
  t.name = name;
  t.totalKnife = std::min(5 + level / 5, 13);
  t.RandomRotation = Turns(level, r);
  int stuck = level < 2 ? 0 : level < 8 ? 1 : level < 20 ? 2 : level < 35 ? 3 : 4;
  for (int layout = 0; layout < 3; ++layout) {
    LevelVariation l;
    l.applePosibility = level < 3 ? 0.7f : 0.5f;
    std::vector<float> taken;
    float phase = static_cast<float>(r.Range(0, 360));
    l.KnifeAngles = SpreadAngles(stuck + (layout == 2 && level > 10 ? 1 : 0), phase, r, taken);
    l.AppleAngles = SpreadAngles(level < 10 ? 1 : 2, phase + 60.0f, r, taken);
    t.RandomLevels.push_back(l);
  }
  return t;
}

BossTemplate Boss(const std::string& name, int knives, std::vector<RotationVariation> turns, int stuck,
                  twelve::common::RandomSource& r) {
  BossTemplate b;
  b.Bossname = name;
  b.target.name = name;
  b.target.totalKnife = knives;
  b.target.RandomRotation = std::move(turns);
  for (int layout = 0; layout < 2; ++layout) {
    LevelVariation l;
    l.applePosibility = 0.6f;
    std::vector<float> taken;
    float phase = static_cast<float>(r.Range(0, 360));
    l.KnifeAngles = SpreadAngles(stuck, phase, r, taken);
    l.AppleAngles = SpreadAngles(2, phase + 45.0f, r, taken);
    b.target.RandomLevels.push_back(l);
  }
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  std::string path = argc > 1 ? argv[1] : "assets/knife/stages.txt";
  twelve::common::SeededRandom r(20261226);
  std::ofstream out(path);
  if (!out) {
    std::cerr << "cannot write " << path << "\n";
    return 1;
  }
  out << "# The knife thrower's targets, written by knife-make-stages. One line a target:\n"
         "# kind | name | knives | turns (seconds degrees ease, ...) | layouts (apple chance a: angles k: angles ; ...)\n";
  for (int level = 0; level < 50; ++level) out << FormatStageLine(Stage(level, r)) << "\n";
  std::vector<BossTemplate> bosses = {
      Boss("Old Oak", 8, {{1.5f, 300, "easeInOutQuad"}, {1.0f, -120, "easeInOutSine"}}, 1, r),
      Boss("Cheese Wheel", 9, {{0.9f, 220, "easeInOutCubic"}, {0.4f, 0, "linear"}}, 2, r),
      Boss("Lemon Lord", 10, {{1.2f, -420, "linear"}, {0.8f, 160, "easeOutBack"}}, 2, r),
      Boss("Pizza Baron", 10, {{2.0f, 540, "easeInOutQuart"}, {0.6f, -90, "easeInOutSine"}}, 3, r),
      Boss("Melon Monarch", 11, {{0.7f, 200, "easeInOutQuad"}, {0.7f, -260, "easeInOutQuad"}}, 3, r),
  };
  for (const BossTemplate& b : bosses) out << FormatStageLine(b.target, "boss") << "\n";
  std::cout << "wrote " << path << "\n";
  return 0;
}
