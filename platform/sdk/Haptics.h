// Device vibration.
#pragma once

namespace twelve {

class Haptics {
 public:
  // The pulse of a plain "vibrate" with no length of its own: the device's usual one.
  static constexpr int kDeviceDefault = 400;

  virtual ~Haptics() = default;
  virtual void Vibrate(int milliseconds) = 0;

  // The one call scenes make for a pulse, whatever their own on/off switch (the shell's
  // `SettingController::Haptic()` is the pulse gated by the shared vibration setting): it goes to the
  // installed service, and a failing service is logged, never thrown into the caller's input handling.
  static void Pulse(int milliseconds = kDeviceDefault);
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
