// UTF-16 unit counts over UTF-8 text (see Utf16Units.h).
#include "services/Utf16Units.h"

namespace twelve::Utf16Units {

namespace {
// One character at byte i: its byte length and its UTF-16 unit count.
void Step(const std::string& s, size_t i, size_t& bytes, size_t& units) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  bool ok = len > 0 && i + len <= s.size();
  for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
  if (!ok) {
    bytes = 1;
    units = 1;
    return;
  }
  bytes = len;
  units = len == 4 ? 2 : 1;
}
}  // namespace

size_t Count(const std::string& utf8) {
  size_t total = 0;
  for (size_t i = 0; i < utf8.size();) {
    size_t b, u;
    Step(utf8, i, b, u);
    i += b;
    total += u;
  }
  return total;
}

std::optional<size_t> BytesFor(const std::string& utf8, size_t start, size_t units) {
  size_t i = start, taken = 0;
  while (taken < units) {
    if (i >= utf8.size()) return std::nullopt;
    size_t b, u;
    Step(utf8, i, b, u);
    if (taken + u > units) return std::nullopt;
    i += b;
    taken += u;
  }
  return i - start;
}

}  // namespace twelve::Utf16Units
