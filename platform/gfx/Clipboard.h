// The system clipboard: text the player copies (a game's position or record) to paste elsewhere.
// With no window (headless runs, tests) the text is kept here and written as a log line instead.
#pragma once

#include <string>

namespace twelve {

class Clipboard {
 public:
  // Puts `text` on the clipboard. Returns false when the window system refused it (logged).
  static bool SetText(const std::string& text);
  // The clipboard's text: the system's with a window, else the last text set in this run.
  static std::string GetText();
};

}  // namespace twelve
