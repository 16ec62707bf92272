// Frame and fixed-step clocks. Scaled clocks stop at time scale 0 while frames still run.
#pragma once

namespace twelve {

class Time {
 public:
  // The current delta: the fixed delta inside a fixed step, the scaled frame delta elsewhere.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float time();           // scaled seconds since start (the fixed clock inside a fixed step)
  static float unscaledTime();   // real seconds since start
  static float fixedTime();      // scaled time of the last fixed step
  static float timeSinceLastFixedStep();  // scaled seconds since the last fixed step ran (for drawing)
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static long long frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are clamped to 0
  static bool inFixedTimeStep();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);  // <= 0 means as fast as the loop runs
  // Presents wait for the display's refresh while this is above 0 (the default, 1); 0 turns that off,
  // leaving the pace to the target frame rate. Process-wide, like the frame rate.
  static int vSyncCount();
  static void SetVSyncCount(int count);
  // Upper bound of one frame's scaled delta, so a stall does not run hundreds of fixed steps.
  static constexpr float maximumDeltaTime = 0.3333f;
};

}  // namespace twelve
