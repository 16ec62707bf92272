// The app: opens the window (or the headless surface), wires every platform layer, runs the main loop
// at the target frame rate, maps window focus and minimising to focus and pause, plays scripted input,
// and takes the final screenshot.
#pragma once

#include <string>
#include <vector>

#include "platform/app/AppOptions.h"
#include "platform/core/Scene.h"

namespace twelve {

class App {
 public:
  // Runs until the window closes, the frame limit is reached or a scene asks to quit. Returns the exit code.
  static int Run(const AppOptions& options, std::vector<SceneDefinition> scenes);
  static int Main(int argc, char** argv, std::vector<SceneDefinition> scenes);
  // Ends the main loop after the current frame (the knife thrower's double back press, a test).
  static void RequestQuit();
  static bool QuitRequested();

  // Sets up the platform layers without running the loop (the scene test harness uses this).
  static bool Boot(const AppOptions& options, std::vector<SceneDefinition> scenes);
  static void Shutdown();
};

}  // namespace twelve
