/*
 * Reads and sets the clocks and pacing values kept in the engine state, without advancing any of
 * them. Inside a fixed step the general delta and time switch to the fixed clock, so the same code
 * can run in either kind of update.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/detail/EngineState.h"

namespace twelve {

float Time::deltaTime() { auto& s = Engine::I(); return s.inFixedStep ? s.fixedDelta : s.deltaTime; }
float Time::unscaledDeltaTime() { return Engine::I().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Engine::I().fixedDelta; }
// The floor keeps the step above zero: a request for 0 becomes 0.0005, or 2000 steps per scaled
// second.
void Time::SetFixedDeltaTime(float seconds) { Engine::I().fixedDelta = std::max(seconds, 0.0005f); }
// Narrowing costs precision in long sessions: near 100000 seconds, neighbouring floats are about
// 0.008 apart, so use the double version for fine differences.
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { auto& s = Engine::I(); return s.inFixedStep ? s.fixedTime : s.scaledTime; }
float Time::unscaledTime() { return static_cast<float>(Engine::I().realTime); }
double Time::unscaledTimeAsDouble() { return Engine::I().realTime; }
float Time::fixedTime() { return static_cast<float>(Engine::I().fixedTime); }
float Time::timeSinceLastFixedStep() {
  auto& s = Engine::I();
  // Scaled time 1.05 and fixed time 1.04 give 0.01; if the fixed clock is ahead, the result is 0.
  return static_cast<float>(std::max(0.0, s.scaledTime - s.fixedTime));
}
long long Time::frameCount() { return Engine::I().frame; }
float Time::timeScale() { return Engine::I().timeScale; }
void Time::SetTimeScale(float scale) { Engine::I().timeScale = std::max(scale, 0.0f); }
bool Time::inFixedTimeStep() { return Engine::I().inFixedStep; }
int Time::targetFrameRate() { return Engine::I().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { Engine::I().targetFrameRate = fps; }
int Time::vSyncCount() { return Engine::I().vSyncCount; }
void Time::SetVSyncCount(int count) { Engine::I().vSyncCount = std::max(0, count); }

}  // namespace twelve
