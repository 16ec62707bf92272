// Appending to a log label and dropping its oldest lines.
#include "games/chess/devtools/LogLabel.h"

#include "platform/ui/RectTransform.h"

namespace twelve::chess::devtools {

void AppendLogLine(Text& label, const std::string& line, int maxLines) {
  std::string& text = label.text;
  text += line + "\n";
  int count = 0;
  for (size_t i = text.size(); i-- > 0;) {
    if (text[i] == '\n' && ++count > maxLines) {
      text.erase(0, i + 1);
      break;
    }
  }
  // Long lines wrap, so a count alone would let the text run past the label over whatever lies below.
  RectTransform* rt = label.rectTransform();
  float height = rt ? rt->rect().height : 0;
  if (height <= 0) return;
  while (label.PreferredSize().y > height) {
    size_t first = text.find('\n');
    if (first == std::string::npos || first + 1 >= text.size()) return;  // only the newest line is left
    text.erase(0, first + 1);
  }
}

}  // namespace twelve::chess::devtools
