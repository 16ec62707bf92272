// A text label used as a scrolling log: lines are appended and only the latest ones kept.
#pragma once

#include <string>

#include "platform/ui/Text.h"

namespace twelve::chess::devtools {

void AppendLogLine(Text& label, const std::string& line, int maxLines);

}  // namespace twelve::chess::devtools
