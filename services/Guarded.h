// Calls into outside services go through here: a failure is written to the log and swallowed, so it
// never reaches the caller or the service's own callback dispatch.
#pragma once

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace twelve {

template <class F>
void Guarded(const char* what, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + ": " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + ": unknown failure");
  }
}

}  // namespace twelve
