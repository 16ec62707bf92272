// Integer and string arrays read out of a JSON node, for content and saved data that carry lists.
#pragma once

#include <string>
#include <vector>

#include "platform/store/JsonDocument.h"

namespace twelve::tilematch {

class JSONUtils {
 public:
  // The node's whole numbers that fit an int, in order. A missing node gives an empty list; a node that
  // is not an array gives an empty list and a log line; each element of another type is skipped with a
  // log line naming its place. Nothing is recorded as an error in the node's document.
  static std::vector<int> GetIntArray(const JsonNode& node);
  // The same for strings.
  static std::vector<std::string> GetStringArray(const JsonNode& node);
};

}  // namespace twelve::tilematch
