// A timed list of input for scripted runs: taps, drags, touches, keys, waits and screenshots.
//
// One step a line; '#' starts a comment. Positions are pixels of a 720x1280 frame, origin top-left
// (as on a screenshot), scaled to the real output size.
//   wait S                      let S seconds of frames pass
//   frames N                    let N frames pass
//   tap X Y                     press and release at a point (one frame apart)
//   drag X1 Y1 X2 Y2 [S]        press, move in steps over S seconds (default 0.3), release
//   down ID X Y | move ID X Y | up ID X Y     one finger of a multi-touch
//   key NAME                    press and release a key (escape, back, space, return, ...)
//   text STRING                 typed text
//   screenshot FILE             save the current frame
//   focus 0|1, pause 0|1        the app losing or regaining focus, going to or back from the background
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace twelve {

struct ScriptStep {
  enum class Kind { Wait, Frames, Tap, Drag, Down, Move, Up, Key, Text, Screenshot, Focus, Pause };
  Kind kind = Kind::Wait;
  double seconds = 0;
  long long count = 0;
  int pointer = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;  // key name, typed text or file
  int line = 0;
};

// Parses a script; a malformed line gives nothing and an error naming the line.
std::optional<std::vector<ScriptStep>> ParseInputScript(const std::string& text, std::string& error);

}  // namespace twelve
