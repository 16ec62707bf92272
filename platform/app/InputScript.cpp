/*
 * Parses the text of an input script into steps, one line at a time. The first word of a line
 * picks the branch that reads its arguments, and a shared check afterwards refuses leftover words.
 * The first bad line ends the parse, so a caller gets the whole script or nothing.
 */
#include "platform/app/InputScript.h"

#include <sstream>
#include <string_view>

namespace twelve {

std::optional<std::vector<ScriptStep>> ParseInputScript(const std::string& text, std::string& error) {
  std::vector<ScriptStep> steps;
  // An editor's byte-order mark is not part of the first step.
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  std::istringstream in(text.compare(0, kBom.size(), kBom) == 0 ? text.substr(kBom.size()) : text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // The cut comes before the step is read, so a '#' inside typed text or a file name also starts
    // a comment: "text a#b" types "a".
    if (auto hash = raw.find('#'); hash != std::string::npos) raw = raw.substr(0, hash);
    std::istringstream line(raw);
    std::string verb;
    // Blank and comment-only lines give no step but still count in lineNo, so error messages match
    // the file.
    if (!(line >> verb)) continue;
    ScriptStep s;
    s.line = lineNo;
    bool ok = true;
    // Only records the error; the branch runs on, and the test of ok further down ends the parse.
    auto fail = [&](const std::string& why) {
      error = "script line " + std::to_string(lineNo) + ": " + why;
      ok = false;
    };
    using K = ScriptStep::Kind;
    if (verb == "wait") {
      s.kind = K::Wait;
      if (!(line >> s.seconds) || s.seconds < 0) fail("wait needs seconds");
    } else if (verb == "frames") {
      s.kind = K::Frames;
      if (!(line >> s.count) || s.count < 0) fail("frames needs a count");
    } else if (verb == "tap") {
      s.kind = K::Tap;
      if (!(line >> s.x1 >> s.y1)) fail("tap needs X Y");
    } else if (verb == "drag") {
      s.kind = K::Drag;
      s.seconds = 0.3;
      if (!(line >> s.x1 >> s.y1 >> s.x2 >> s.y2)) fail("drag needs X1 Y1 X2 Y2");
      double sec;
      // Nothing but spaces after the four coordinates keeps the default of 0.3; anything else has
      // to read as a number.
      if (ok && !(line >> std::ws).eof()) {
        if (line >> sec) s.seconds = sec;
        else fail("drag takes seconds after X1 Y1 X2 Y2");
      }
    } else if (verb == "down" || verb == "move" || verb == "up") {
      s.kind = verb == "down" ? K::Down : verb == "move" ? K::Move : K::Up;
      if (!(line >> s.pointer >> s.x1 >> s.y1)) fail(verb + " needs ID X Y");
    } else if (verb == "key") {
      s.kind = K::Key;
      if (!(line >> s.text)) fail("key needs a name");
    } else if (verb == "text") {
      s.kind = K::Text;
      // Takes the rest of the line with its inner spaces, which is why text steps are left out of
      // the leftover check.
      std::getline(line >> std::ws, s.text);
    } else if (verb == "screenshot") {
      s.kind = K::Screenshot;
      if (!(line >> s.text)) fail("screenshot needs a file");
    } else if (verb == "focus" || verb == "pause") {
      s.kind = verb == "focus" ? K::Focus : K::Pause;
      if (!(line >> s.count) || (s.count != 0 && s.count != 1)) fail(verb + " needs 0 or 1");
    } else {
      fail("unknown step \"" + verb + "\"");
    }
    // "wait 1abc" or "tap 360 266 extra" is a mistake, not a wait of 1 or a tap.
    if (ok && s.kind != K::Text) {
      std::string extra;
      if (line.clear(), line >> extra) fail("unexpected \"" + extra + "\" after the " + verb + " step");
    }
    if (!ok) return std::nullopt;
    steps.push_back(s);
  }
  return steps;
}

}  // namespace twelve
