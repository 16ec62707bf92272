// Appending to a log label and dropping its oldest lines.
#include "games/chess/devtools/LogLabel.h"

namespace twelve::chess::devtools {

void AppendLogLine(Text& label, const std::string& line, int maxLines) {
  std::string& text = label.text;
  text += line + "\n";
  int count = 0;
  for (size_t i = text.size(); i-- > 0;) {
    if (text[i] == '\n' && ++count > maxLines) {
      text.erase(0, i + 1);
      return;
    }
  }
}

}  // namespace twelve::chess::devtools
