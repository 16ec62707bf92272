// Sends the log to the data folder.
#include "platform/store/Storage.h"

#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"

namespace twelve {

std::string Storage::InitLogFile() {
  std::string path = DataFolder::Path() + "/twelve.log";
  Log::SetFile(path);
  return path;
}

}  // namespace twelve
