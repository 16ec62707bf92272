// The vibration stand-in.
#include "platform/sdk/Haptics.h"

#include "platform/core/Log.h"

namespace twelve {

void LogHaptics::Vibrate(int milliseconds) {
  ++pulses_;
  Log::Info(Log::Cat("Haptic: vibrate ", milliseconds, " ms"));
}

}  // namespace twelve
