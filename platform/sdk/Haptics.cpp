// The vibration stand-in.
#include "platform/sdk/Haptics.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/sdk/Sdk.h"

namespace twelve {

// A length of zero or less returns before the service is looked up, so it leaves no log line.
void Haptics::Pulse(int milliseconds) {
  if (milliseconds <= 0) return;
  try {
    // The lookup is inside the try as well, so a throw from it is also logged.
    Sdk::Haptic().Vibrate(milliseconds);
  } catch (const std::exception& e) {
    Log::Warning(std::string("Haptic: ") + e.what());
  } catch (...) {
    Log::Warning("Haptic: the vibration service failed");
  }
}

void LogHaptics::Vibrate(int milliseconds) {
  // Counts calls, not duration: 50 ms and 400 ms each add one.
  ++pulses_;
  Log::Info(Log::Cat("Haptic: vibrate ", milliseconds, " ms"));
}

}  // namespace twelve
