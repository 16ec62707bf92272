// Two small clocks of play: the continue offer's countdown ring and the double back press that quits.
#pragma once

namespace twelve::knife {

// Starts full and loses 0.01 every tick (a tick every 0.1 s, so about ten seconds), in single precision
// as the ring shows it.
class OfferCountdown {
 public:
  static constexpr float kTickSeconds = 0.1f;
  void Reset() { value_ = 1.0f; }
  // False once the countdown has run out.
  bool Tick() {
    value_ -= 0.01f;
    return value_ > 0;
  }
  float fill() const { return value_; }

 private:
  float value_ = 1.0f;
};

// A back release quits only when another came less than three seconds of game time before it; the
// first release of a run never quits.
class BackPressWindow {
 public:
  static constexpr double kWindowSeconds = 3.0;
  bool Release(double gameTime) {
    if (hasPress_ && gameTime - lastPress_ < kWindowSeconds) return true;
    hasPress_ = true;
    lastPress_ = gameTime;
    return false;
  }

 private:
  bool hasPress_ = false;
  double lastPress_ = 0;
};

}  // namespace twelve::knife
