/*
 * Logs an error and aborts when a Ref without a live target is dereferenced.
 */
#include "platform/core/Object.h"

#include <cstdlib>

#include "platform/core/Log.h"

namespace twelve {

void FailEmptyRef() {
  Log::Error("dereferenced an empty or destroyed object handle");
  std::abort();
}

}  // namespace twelve
