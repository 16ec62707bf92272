/*
 * Turns the command-line words into an AppOptions value. Parse walks the list once, lets a flag
 * that takes a value consume the next word, and stops at the first mistake with a message in
 * error. The output size is checked after the loop, when both dimensions are final.
 */
#include "platform/app/AppOptions.h"

#include <cstdlib>

namespace twelve {

namespace {
// The number must fill the whole text: "12x" leaves end at the x and is refused. Empty text needs
// its own test, because there end already points at the terminator.
bool ParseNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0';
}
}  // namespace

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i past the word it takes, whatever that word looks like: "--scene --headless" asks for
    // a scene called "--headless".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    double n = 0;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--frames" || a == "--dt" || a == "--seed" || a == "--width" || a == "--height") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, n) || n < 0) {
        error = a + " needs a non-negative number, not \"" + v + "\"";
        return std::nullopt;
      }
      // The casts cut fractions off, so --frames 2.9 gives 2.
      if (a == "--frames") o.frames = static_cast<long long>(n);
      if (a == "--dt") {
        if (n <= 0 || n > 1) {
          error = "--dt must be in (0, 1] seconds";
          return std::nullopt;
        }
        o.fixedDt = static_cast<float>(n);
      }
      if (a == "--seed") o.seed = static_cast<unsigned long long>(n);
      if (a == "--width") o.width = static_cast<int>(n);
      if (a == "--height") o.height = static_cast<int>(n);
    } else if (a == "--help" || a == "-h") {
      error = Usage();
      return std::nullopt;
    } else {
      error = "unknown flag " + a + "\n" + Usage();
      return std::nullopt;
    }
  }
  // --width 0 passes the non-negative test above and is refused here.
  if (o.width < 90 || o.height < 160) {
    error = "--width/--height too small";
    return std::nullopt;
  }
  return o;
}

std::string AppOptions::Usage() {
  return "usage: twelve [--headless] [--data-dir DIR] [--scene NAME] [--frames N] [--dt S] [--seed N]\n"
         "              [--script FILE] [--screenshot FILE.png] [--width W --height H]\n";
}

}  // namespace twelve
