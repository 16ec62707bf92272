// Whether a human paddle follows a finger: only a contact that began on the paddle moves it, and it keeps
// moving it until the finger lifts, kept inside the paddle's rectangle.
#pragma once

#include <optional>

#include "games/hockey/rules/Boundary.h"

namespace twelve::hockey {

enum class TouchStep { Began, Moved, Stationary, Ended, Canceled };

class PaddleGrip {
 public:
  bool wasJustClicked = true;  // the next contact is a new one
  bool canMove = false;        // the current contact began on the paddle
  Boundary playerBoundary;

  // The primary pointer held at p this step (`onPaddle`: the paddle's collider contains p): the place
  // to move the paddle to, or none.
  std::optional<Point> Held(Point p, bool onPaddle);
  // No pointer held, or the match not running.
  void Released() { wasJustClicked = true; }
  // One touch of a two-player match.
  std::optional<Point> Touch(TouchStep phase, Point p, bool onPaddle);
};

}  // namespace twelve::hockey
