// The aim guide's computation: where the cue ball meets a ball, a cushion or a corner first, and the
// paths after a contact with a legal ball. The scene draws the ghost ball, the lines and the marker.
#pragma once

#include "games/common/geometry/CRay.h"
#include "games/common/geometry/CVector3.h"

namespace twelve::pool {

class CPool;

struct GuideLine {
  bool Enabled = false;
  CVector3 Position{0, 0, 0};
  double Rotation = 0;  // degrees about z
  double Width = 0, Height = 0;  // set size; the sprite is drawn five times as long
};

class CGuide {
 public:
  bool Visible = false;  // the guide objects are active
  bool GhostEnabled = false;
  CVector3 GhostPosition{0, 0, 0};
  GuideLine Aim1, Aim2, Aim3, Aim4;  // aim line, cue ball path, object ball path, warning marker
  int Aim3Index = 0;                 // which object-ball path look: ball id mod 8
  bool IsColliseBall = false;
  int ColliseBallId = -1;  // kept while IsColliseBall is false

  void Show() { Visible = true; }
  void Hide() { Visible = false; }
  // Each fixed step; targetBalls is the shooter's target at the start of the turn.
  void Update(const CPool& pool, int targetBalls);
  // Whether a first contact with ball id is legal for the target (open table: every ball, the 8 too).
  static bool IsLegal(int id, int targetBalls);

  // Distances along the ray, -1 when nothing qualifies.
  static double ColliseBall(const CPool& pool, const CRay& ray, CVector3& ballPos, int& ballId);
  static double ColliseLine(const CPool& pool, const CRay& ray);
  static double ColliseCorner(const CPool& pool, const CRay& ray);
};

}  // namespace twelve::pool
