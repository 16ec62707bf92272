// CarromCueController: press, pull, release.
#include "games/carrom/rules/CarromCueController.h"

#include <algorithm>

#include "games/carrom/rules/CarromBoard.h"
#include "games/carrom/rules/CarromGameController.h"
#include "games/carrom/rules/ICarromEvents.h"

namespace twelve::carrom {

// Turns a press, pull and release on the striker into a shot. Frame runs once per frame: a press
// close enough sets hold, and while it lasts Aim turns the board's cue away from the finger and
// ShowDots marks the pull. Release either shoots with the ratio from RatioOf or, inside the dead
// zone, drops the aim. ResetCue restores the ring and dots for the next shot.
void CarromCueController::ResetCue() {
  RadiusVisible = true;
  std::fill(ListDot.begin(), ListDot.end(), false);
  std::fill(ListDot2.begin(), ListDot2.end(), false);
}

double CarromCueController::RatioOf(double distance) const {
  if (distance <= SpaceToForce || MaxDistance <= 0) return 0;
  // With the defaults a distance of 1.7 gives (1.7 - 0.5) / 2.4, about 0.5; from 2.9 on the ratio
  // stays 1.
  return std::min(distance - static_cast<double>(SpaceToForce), static_cast<double>(MaxDistance)) / MaxDistance;
}

void CarromCueController::Aim(const CVector3& striker, const CVector3& finger) {
  CVector3 a(striker.x, striker.y, 0), b(finger.x, finger.y, 0);
  double angle = CVector3::SignedAngle(a - b, {0, 1, 0}, {0, 0, -1});
  // Exactly opposite vectors have no turning sense and come out as 0, the same as a finger
  // straight below. A finger straight above needs 180 to shoot downwards.
  if (angle == 0 && b.y > a.y) angle = 180;
  Board->Cue.SetRotate(angle, false);
}

void CarromCueController::ShowDots(double distance) {
  if (distance <= SpaceToForce || MinDistance <= 0) return;  // inside the dead zone the dots stay as they are
  double m = std::min(distance - static_cast<double>(SpaceToForce), static_cast<double>(MaxDistance));
  double steps = m / MinDistance;
  // With the defaults a distance of 1.5 is 3.3 steps: three dots here, and two in the second row,
  // whose dots need 1, 3, 5 steps.
  for (size_t i = 0; i < ListDot.size(); ++i) ListDot[i] = steps >= static_cast<double>(i + 1);
  for (size_t i = 0; i < ListDot2.size(); ++i) ListDot2[i] = steps >= static_cast<double>(2 * i + 1);
}

void CarromCueController::Frame(const PointerSample& pointer, double now, double frameDt) {
  if (!Board || !CarromGame || !Board->CueVisible) return;
  RadiusAngle += kRingDegreesPerSecond * frameDt;
  if (CarromGame->TutStep == 0) return;  // the first hint asks for the striker to be moved first
  const int side = CarromGame->Turn;
  const CVector3 striker = Board->Striker().Position;
  const double distance = (CVector3(pointer.point.x, pointer.point.y, 0) - CVector3(striker.x, striker.y, 0)).magnitude();

  if (pointer.down) {
    // Only the side to shoot may take the striker, and only while the board waits for the shot.
    if (distance < kPressRadius && CarromGame->CanPlay(side)) {
      hold = true;
      startTime = now;
    }
    if (Events) Events->OnShowHintHand(false);
  }
  if (!hold) return;
  // The right to play can end during a pull; the hold is then dropped so its release can't fire a
  // shot.
  if (!CarromGame->CanPlay(side)) {
    hold = hideSlider = false;
    return;
  }
  // hideSlider lets the event go out once per press, and a tap shorter than 0.15 s leaves the
  // slider alone.
  if (now - startTime > kSliderHideSeconds && !hideSlider) {
    hideSlider = true;
    if (Events) Events->OnHideSlider(side);
  }
  Aim(striker, pointer.point);
  ShowDots(distance);
  if (!pointer.up) return;
  hold = hideSlider = false;
  if (distance > SpaceToForce) {
    RadiusVisible = false;
    double ratio = RatioOf(distance);
    // The cue's direction was set by Aim in this same frame, so the shot follows the release
    // point.
    Board->Shoot(Board->Cue.ShotForce(ratio), frameDt);
    Board->PoolState = CarromBoard::EPoolState::Moving;
    Board->HideCue();
    if (Events) {
      // The slider must not move the striker while the shot runs.
      Events->OnHideSlider(side);
      Events->OnSound(ratio > 0.5 ? ECarromSound::CueStrong : ECarromSound::CueWeak, 1);
    }
    if (CarromGame->TutStep == 1) CarromGame->NextStepTut();
    return;
  }
  RadiusVisible = true;
  // Brings the slider back only after a hold long enough to have hidden it.
  if (now - startTime > kSliderHideSeconds && Events) Events->OnShowSlider(side);
  if (CarromGame->TutStep == 1 && Events) Events->OnShowHintHand(true);
}

}  // namespace twelve::carrom
