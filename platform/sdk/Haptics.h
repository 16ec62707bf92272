// Device vibration.
#pragma once

namespace twelve {

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Vibrate(int milliseconds) = 0;
};

// The stand-in: a desktop has no vibration motor, so a pulse is a log line.
class LogHaptics : public Haptics {
 public:
  void Vibrate(int milliseconds) override;
  int pulses() const { return pulses_; }

 private:
  int pulses_ = 0;
};

}  // namespace twelve
