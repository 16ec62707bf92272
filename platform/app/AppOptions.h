// The app's command line: headless runs, the data folder, the first scene, deterministic frames, scripts.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace twelve {

struct AppOptions {
  bool headless = false;
  std::string dataDir;            // empty: the usual data folder
  std::string scene;              // empty: the first scene of the list
  long long frames = -1;          // quit after this many frames; -1 runs until closed
  std::optional<float> fixedDt;   // a fixed frame time instead of the real clock
  std::optional<unsigned long long> seed;
  std::string script;             // a timed input script
  std::string screenshot;         // the last frame as PNG
  int width = 720, height = 1280; // output size (the window is scaled down to fit the screen)

  // Parses argv; on a bad flag returns nothing and sets `error`.
  static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
  static std::string Usage();
};

}  // namespace twelve
