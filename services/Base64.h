// Standard Base64 (RFC 4648 alphabet, "=" padding), as the stored arrays use it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace twelve::Base64 {

std::string Encode(const std::vector<uint8_t>& bytes);
// Empty when the text is not strict Base64 (a character outside the alphabet, a length that is not a
// multiple of 4, misplaced padding, or padding bits that are not zero).
std::optional<std::vector<uint8_t>> Decode(const std::string& text);

}  // namespace twelve::Base64
