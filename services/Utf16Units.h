// Lengths of UTF-8 text counted in UTF-16 code units, the unit in which stored string arrays give
// each string's length.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace twelve::Utf16Units {

// The number of UTF-16 code units of the text (a character above U+FFFF counts 2). A byte that does
// not start a valid UTF-8 sequence counts as one unit, as its replacement character would.
size_t Count(const std::string& utf8);
// The byte length of the first `units` code units of text starting at byte `start`; empty when the
// text ends first or the count would split a character in two.
std::optional<size_t> BytesFor(const std::string& utf8, size_t start, size_t units);

}  // namespace twelve::Utf16Units
