// A text label used as a scrolling log: lines are appended and only the latest ones kept, as many as the
// label holds.
#pragma once

#include <string>

#include "platform/ui/Text.h"

namespace twelve::chess::devtools {

// Appends a line, then drops the oldest ones beyond maxLines and while the wrapped text is taller than the
// label's rect (the newest line always stays).
void AppendLogLine(Text& label, const std::string& line, int maxLines);

}  // namespace twelve::chess::devtools
