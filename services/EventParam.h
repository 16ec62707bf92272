// One float parameter of an analytics event.
#pragma once

#include <string>

namespace twelve {

struct EventParam {
  std::string ParamName;
  float Value = 0;
  EventParam(std::string paramName, float value) : ParamName(std::move(paramName)), Value(value) {}
};

}  // namespace twelve
