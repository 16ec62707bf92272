// Shots that once broke the table: a ball through a pocket's jaw, a first sweep longer than a step, a
// collision that made energy. Each row starts from the authored table with only the named balls in play
// and runs fixed steps until everything rests.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "games/pool/rules/CPool.h"
#include "games/pool/rules/TableData.h"

using namespace twelve;
using namespace twelve::pool;

namespace {

// The authored table with every ball out of play.
void EmptyTable(CPool& pool) {
  TableData::Apply(pool);
  pool.Setup();
  for (CBall& b : pool.BallList) {
    b.State = CBall::BallState::Pocket;
    b.SetAllPosition({50.0 + b.Id * 2, 50, 6});
    b.Velocity = {0, 0, 0};
  }
  pool.PoolState = CPool::EPoolState::Moving;
  pool.IsBall0Curve = true;  // no spin kick: energy must only fall
}

void Put(CPool& pool, int id, CVector3 at, CVector3 velocity = {0, 0, 0}) {
  CBall& b = pool.BallList[id];
  b.State = CBall::BallState::Alive;
  b.Reset();
  b.SetAllPosition(at);
  b.Velocity = velocity;
  b.NewPosition = at + velocity * pool.FixedDeltaTime;
}

double Energy(const CPool& pool) {
  double e = 0;
  for (const CBall& b : pool.BallList)
    if (b.IsAlive()) e += 0.5 * b.Velocity.sqrMagnitude();
  return e;
}

// Inside the cushion noses (a live ball's centre stays half a ball inside them).
bool OnTable(const CBall& b) {
  const double r = CBall::Radius - 1e-3;
  return b.Position.x >= TableData::kNoseLeft + r && b.Position.x <= TableData::kNoseRight - r &&
         b.Position.y >= TableData::kNoseBottom + r && b.Position.y <= TableData::kNoseTop - r;
}

TEST(TableFaultsTest, EachOnceBrokenShotStaysOnTheTable) {
  struct Case {
    const char* name;
    std::function<void(CPool&)> start;
  };
  const Case cases[] = {
      {"ball 12 grazing the end of the top cushion by a pocket's jaw",
       [](CPool& p) { Put(p, 12, {13.399095356802029, 5.166687489524452, 0}, {0.2143, 2.5629, 0}); }},
      {"a hard shot from the corner struck with a frame's time, not a step's",
       [](CPool& p) {
         Put(p, kCueBall, {-13.2435, -7.9697, 0});
         p.Shoot(CVector3::Normalize({-0.399, -0.917, 0}) * 33.3, 1.0 / 60);
       }},
      {"the cue ball meeting ball 11 and the top cushion in one pass",
       [](CPool& p) {
         Put(p, kCueBall, {-2.5356, 4.8933, 0}, {-37.87, 19.71, 0});
         Put(p, 11, {-4.1583, 4.7873, 0});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPool pool;
    EmptyTable(pool);
    c.start(pool);
    double energy = Energy(pool);
    int steps = 0;
    for (; steps < 2000 && pool.HasBallMoving(); ++steps) {
      pool.FixedUpdate();
      double now = Energy(pool);
      EXPECT_LE(now, energy + 1e-9) << "step " << steps;
      energy = now;
    }
    EXPECT_LT(steps, 2000) << "the shot never came to rest";
    for (const CBall& b : pool.BallList)
      if (b.IsAlive()) EXPECT_TRUE(OnTable(b)) << "ball " << b.Id << " at " << b.Position.x << ", " << b.Position.y;
  }
}

}  // namespace
