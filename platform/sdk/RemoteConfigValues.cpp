// Typed reads of remote-configuration values and the names of dependency states.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/sdk/RemoteConfigService.h"

namespace twelve {

// Reads stored configuration text as a number or a flag, and gives each dependency state its name.
// Both reads ask HasValue first, so a Static value yields nothing whatever its text holds.
const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "Unknown";
}

std::optional<double> ConfigValue::DoubleValue() const {
  // strtod skips leading white space by itself, so a text such as " 5" has to be turned away
  // before the call.
  if (!HasValue() || text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // The number must use up the whole text: "12" gives 12, but "12px" stops after two characters
  // and gives nothing.
  if (end != text.c_str() + text.size()) return std::nullopt;
  return v;
}

std::optional<bool> ConfigValue::BooleanValue() const {
  if (!HasValue()) return std::nullopt;
  std::string t = text;
  // The parameter is unsigned because tolower is undefined for negative char values.
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
  if (t == "true" || t == "1" || t == "yes" || t == "on") return true;
  if (t == "false" || t == "0" || t == "no" || t == "off") return false;
  return std::nullopt;
}

}  // namespace twelve
