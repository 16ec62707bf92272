// The authored table values and their installation into a table.
#include "games/pool/rules/TableData.h"

#include "games/pool/rules/CBot.h"
#include "games/pool/rules/CPool.h"

namespace twelve::pool::TableData {

// Holds the table's marker points and installs the authored values: Apply fills a CPool, ApplyBot
// a CBot. Apply overwrites every ball, pocket and cue setting it lists and calls pool.Setup last,
// once the data is in place.
const std::array<std::array<float, 2>, 41> kMarkers{{
#include "games/pool/rules/TableMarkers.inc"
}};

void Apply(CPool& pool) {
  pool.FixedDeltaTime = kFixedDeltaTime;
  // kMarkerCount must not exceed the 41 entries of kMarkers.
  for (int i = 0; i < CPool::kMarkerCount; ++i)
    pool.EdgeList[i] = CVector3(static_cast<double>(kMarkers[i][0]), static_cast<double>(kMarkers[i][1]), 0);
  for (int i = 0; i < CPool::kHoleCount; ++i) {
    CHole& h = pool.HoleList[i];
    h.Id = i;
    h.Type = (i == 1 || i == 4) ? 1 : 0;
    h.Radius = h.Type == 1 ? kSidePocketRadius : kCornerPocketRadius;
    h.Position = CVector3(static_cast<double>(kPocketPositions[i][0]), static_cast<double>(kPocketPositions[i][1]), 0);
  }
  // The scene layout: a tidy rack with the cue ball behind the head string.
  for (int id = 0; id < kBallCount; ++id) {
    CBall& b = pool.BallList[id];
    const BallPhysics& ph = id == kCueBall ? kCueBallPhysics : kObjectBallPhysics;
    // Starting from a fresh CBall drops any velocity or state left from earlier play.
    b = CBall{};
    b.Id = id;
    b.Friction = ph.Friction;
    b.ThresholdVelocity = ph.ThresholdVelocity;
    b.Bouncing = ph.Bouncing;
    b.Inertial = ph.Inertial;
  }
  pool.BallList[kCueBall].SetAllPosition({-7.45, -1.47, 0});
  // Row r holds r + 1 balls, each row half a spacing lower at its start, so neighbours sit 1.02
  // apart. Ball 1 lands at (7.45, -1.47), balls 2 and 3 at x 8.333 with y -1.98 and -0.96.
  int spot = 0;
  for (int r = 0; r < 5; ++r)
    for (int i = 0; i <= r; ++i, ++spot)
      pool.BallList[spot + 1].SetAllPosition({r * 0.8833459118601273 + 7.45, i * 1.02 - 1.47 - r * 0.51, 0});
  CCue& cue = pool.Cue;
  cue.MaxForce = kMaxForce;
  cue.MinForce = kMinForce;
  cue.ForceLevel = kForceLevel;
  cue.MaxAim = kMaxAim;
  cue.MinAim = kMinAim;
  cue.AimLevel = kAimLevel;
  cue.MaxSpin = kMaxSpin;
  cue.MinSpin = kMinSpin;
  cue.SpinLevel = kSpinLevel;
  cue.Direction = {1, 0, 0};
  cue.ChargeTarget = 0;
  pool.Force.MinDistance = kPowerMinDistance;
  pool.Force.MaxDistance = kPowerMaxDistance;
  pool.Force.UpdateObjectPower(0);
  pool.Setup();
}

void ApplyBot(CBot& bot) {
  bot.botLevel = kBotLevel;
  // The source array sets the count, so cushionPoints needs at least as many entries.
  for (size_t i = 0; i < kBotCushionPoints.size(); ++i)
    bot.cushionPoints[i] = CVector3(static_cast<double>(kBotCushionPoints[i][0]),
                                    static_cast<double>(kBotCushionPoints[i][1]), 0);
}

}  // namespace twelve::pool::TableData
