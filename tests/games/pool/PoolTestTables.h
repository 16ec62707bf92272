// Small fixed tables for the simulation tests: a plain box with far-away pockets, or the authored table.
#pragma once

#include "games/pool/rules/CPool.h"
#include "games/pool/rules/TableData.h"

namespace twelve::pool::testing {

// A box of cushion noses |x| <= halfW, |y| <= halfH, 41 markers clockwise; pockets far off the table.
inline void MakeBox(CPool& pool, double halfW, double halfH) {
  TableData::Apply(pool);
  const CVector3 corners[4] = {{-halfW, halfH, 0}, {halfW, halfH, 0}, {halfW, -halfH, 0}, {-halfW, -halfH, 0}};
  for (int i = 0; i < 40; ++i) {
    const CVector3& a = corners[i / 10];
    const CVector3& b = corners[(i / 10 + 1) % 4];
    pool.EdgeList[i] = a + (b - a) * ((i % 10) / 10.0);
  }
  pool.EdgeList[40] = pool.EdgeList[0];
  for (CHole& h : pool.HoleList) h = CHole{0.9, 0, 0, {100, 100, 0}};
  for (CBall& b : pool.BallList) {
    b.State = CBall::BallState::Pocket;  // out of the way unless a test puts it in play
    b.SetAllPosition({50.0 + b.Id * 2, 50, 6});
    b.Friction = 0;
    b.ThresholdVelocity = 0;
  }
  pool.Setup();
}

inline void Place(CPool& pool, int id, CVector3 pos, CVector3 vel = {0, 0, 0}) {
  CBall& b = pool.BallList[id];
  b.State = CBall::BallState::Alive;
  b.Reset();
  b.SetAllPosition(pos);
  b.Velocity = vel;
  b.NewPosition = pos + vel * pool.FixedDeltaTime;
}

}  // namespace twelve::pool::testing
