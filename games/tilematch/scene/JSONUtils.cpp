// Arrays out of JSON nodes (see JSONUtils.h).
#include "games/tilematch/scene/JSONUtils.h"

#include <cmath>
#include <limits>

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
    const nlohmann::json& element = (*value)[i];
    if (!take(element, out))
      Log::Warning(Log::Cat("JSON ", node.path(), "[", i, "]: skipped, not ", kind, " (", element.type_name(), ")"));
  }
  return out;
}

}  // namespace

std::vector<int> JSONUtils::GetIntArray(const JsonNode& node) {
  return ReadArray<int>(node, "integers", [](const nlohmann::json& e, std::vector<int>& out) {
    if (!e.is_number()) return false;
    const double d = e.get<double>();
    if (e.is_number_float() && (!std::isfinite(d) || d != std::floor(d))) return false;
    if (e.is_number_unsigned()) {
      const auto u = e.get<unsigned long long>();
      if (u > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return false;
      out.push_back(static_cast<int>(u));
      return true;
    }
    if (e.is_number_integer()) {
      const auto v = e.get<long long>();
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
      out.push_back(static_cast<int>(v));
      return true;
    }
    if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return false;
    out.push_back(static_cast<int>(d));
    return true;
  });
}

std::vector<std::string> JSONUtils::GetStringArray(const JsonNode& node) {
  return ReadArray<std::string>(node, "strings", [](const nlohmann::json& e, std::vector<std::string>& out) {
    if (!e.is_string()) return false;
    out.push_back(e.get<std::string>());
    return true;
  });
}

}  // namespace twelve::tilematch
