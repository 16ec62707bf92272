// A target as content: how many knives clear it, how it turns, and the layouts of apples and knives
// already stuck in it. Angles are degrees, clockwise from the right of the target's centre.
#pragma once

#include <string>
#include <vector>

namespace twelve::knife {

// One turn of the target: `z` degrees (the sign gives the direction) over `time` seconds, its progress
// following the named ease ("linear", "easeInOutSine", ...).
struct RotationVariation {
  float time = 1;
  float z = 0;
  std::string curve = "linear";
};

struct LevelVariation {
  float applePosibility = 0.5f;
  std::vector<float> AppleAngles;
  std::vector<float> KnifeAngles;
};

struct TargetTemplate {
  std::string name;
  int totalKnife = 5;
  std::vector<RotationVariation> RandomRotation;  // played in a cycle; none: the target stays still
  std::vector<LevelVariation> RandomLevels;       // one drawn per target; at least one
};

struct BossTemplate {
  std::string Bossname;
  TargetTemplate target;
};

// Empty when the template can be built; otherwise what is wrong with it.
std::string CheckTemplate(const TargetTemplate& t);

// The pattern played after `current` among `count` (the first one played is the second of the list).
int NextRotationIndex(int current, int count);
// The apples of a layout show when their chance beats the draw in [0, 1].
inline bool ShowsApples(float applePosibility, double draw) { return applePosibility > draw; }
// An angle in [0, 360).
float NormalizedAngle(float degrees);

// Where an object sits on the rim: local position around the target's centre and its z rotation.
struct RimPose {
  float x = 0, y = 0, rotation = 0;
};
// Gap between rim and object, and the object's own turn offset.
constexpr float kAppleGap = 0.28f, kAppleTurn = -90;
constexpr float kKnifeGap = 0.12f, kKnifeTurn = 90;
constexpr float kPlacedKnifeScale = 0.65f;
RimPose PlaceOnRim(float radius, float angleDegrees, float gap, float turnOffset);

}  // namespace twelve::knife
