// Arrays out of JSON nodes (see JSONUtils.h).
#include "games/tilematch/scene/JSONUtils.h"

#include "platform/core/Log.h"

namespace twelve::tilematch {
namespace {

// Visits the elements of an array node. The raw value is inspected first, so that a wrong type is only
// logged and skipped instead of failing the reader's whole document.
template <class T, class Take>
std::vector<T> ReadArray(const JsonNode& node, const char* kind, Take take) {
  std::vector<T> out;
  const nlohmann::json* value = node.value();
  if (!value) return out;
  if (!value->is_array()) {
    Log::Warning(Log::Cat("JSON ", node.path(), ": expected an array of ", kind, ", found ", value->type_name()));
    return out;
  }
  for (size_t i = 0; i < value->size(); ++i) {
    const JsonNode element = node[i];
    if (!take(element, out))
      Log::Warning(Log::Cat("JSON ", node.path(), "[", i, "]: skipped, not ", kind, " (",
                            element.value()->type_name(), ")"));
  }
  return out;
}

}  // namespace

std::vector<int> JSONUtils::GetIntArray(const JsonNode& node) {
  return ReadArray<int>(node, "integers", [](const JsonNode& e, std::vector<int>& out) {
    int v;
    if (!e.TryInt(v)) return false;
    out.push_back(v);
    return true;
  });
}

std::vector<std::string> JSONUtils::GetStringArray(const JsonNode& node) {
  return ReadArray<std::string>(node, "strings", [](const JsonNode& e, std::vector<std::string>& out) {
    if (!e.value()->is_string()) return false;
    out.push_back(e.value()->get<std::string>());
    return true;
  });
}

}  // namespace twelve::tilematch
