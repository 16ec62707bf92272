// The bottle's tilt animation, made of poses rather than drawn frames: for each "Status" of a pour it
// turns the bottle to the angle where water reaches the mouth, then on to the angle of the level the
// bottle keeps, calling the bottle at the two moments the pour needs. Played backwards (a negative
// speed) it brings the bottle upright and reports that too.
#pragma once

namespace twelve::watersort {

class TiltClip {
 public:
  enum class Event { None, PlayWaterFall, HetNuoc, DoneRotNguoc };

  static constexpr float kReachMouth = 0.25f;  // clip seconds from upright to the pouring angle
  static constexpr float kPourBase = 0.15f;    // clip seconds of the pour, plus kPourPerUnit a unit
  static constexpr float kPourPerUnit = 0.15f;

  // The angle (degrees, tilted towards the target) at which a bottle holding `units` pours.
  static float PourAngle(int units);

  // Starts the pose of `status` (the pour table's -1 .. -10); 0 rests upright.
  void SetStatus(int status);
  int Status() const { return status_; }

  // Advances by dt x speed and returns the event passed, if any; a disabled clip stands still.
  Event Advance(float dt, float speed);
  float Angle() const;
  float Time() const { return time_; }
  bool AtRest() const { return time_ <= 0; }

 private:
  float Length() const { return kReachMouth + kPourBase + kPourPerUnit * poured_; }
  int status_ = 0;
  int poured_ = 0, sourceUnits_ = 0;
  float time_ = 0;
  bool reachedMouth_ = false, reachedEnd_ = false;
};

}  // namespace twelve::watersort
