/*
 * Decides once per press whether the paddle was grabbed, and keeps that answer until the next
 * press.
 */
#include "games/hockey/rules/PaddleGrip.h"

namespace twelve::hockey {

std::optional<Point> PaddleGrip::Held(Point p, bool onPaddle) {
  // A press that starts off the paddle stays refused even if it later slides onto it.
  if (wasJustClicked) {
    wasJustClicked = false;
    canMove = onPaddle;
  }
  if (!canMove) return std::nullopt;
  return playerBoundary.Clamp(p);
}

std::optional<Point> PaddleGrip::Touch(TouchStep phase, Point p, bool onPaddle) {
  switch (phase) {
    case TouchStep::Began:
      if (wasJustClicked) {
        wasJustClicked = false;
        canMove = onPaddle;
      }
      return std::nullopt;
    case TouchStep::Moved:
      return Held(p, onPaddle);
    case TouchStep::Ended:
      // Lifting the finger re-arms the check for the next touch.
      wasJustClicked = true;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace twelve::hockey
