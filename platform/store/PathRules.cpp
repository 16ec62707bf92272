// Checks relative names before they are joined onto the data, asset or streaming folder.
#include "platform/store/PathRules.h"

#include "platform/core/Log.h"
#include "platform/store/Files.h"

namespace twelve::PathRules {

// Checks names as text, part by part, and joins or reads only those that pass. "saves/slot1.bytes"
// is accepted, while "../x", "/x" and "a//b" are refused.
bool IsSafeRelative(const std::string& name) {
  if (name.empty() || name.front() == '/') return false;
  // A zero byte would end the path early in the C calls that open it.
  if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
  size_t start = 0;
  // Going on at start == size gives a trailing slash its empty last part: "a/" is refused on the
  // second pass, with start at 2.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    const std::string_view part(name.data() + start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> Join(const std::string& folder, const std::string& name, const char* what) {
  if (!IsSafeRelative(name)) {
    Log::Warning(Log::Cat("Refused ", what, " name \"", name, "\": it must be a relative path inside the folder"));
    return std::nullopt;
  }
  return folder + "/" + name;
}

bool ReadInside(const std::string& folder, const std::string& name, const char* what, std::string& out) {
  // Cleared first, so a refused name does not leave old text behind.
  out.clear();
  auto full = Join(folder, name, what);
  if (!full) return false;
  if (!Files::ReadAll(*full, out)) {
    Log::Warning(Log::Cat("Cannot read ", what, " ", *full));
    return false;
  }
  return true;
}

}  // namespace twelve::PathRules
