// Start-up wiring of the data folder: the log file.
#pragma once

#include <string>

namespace twelve {

class Storage {
 public:
  // Points the log at twelve.log in the data folder (appending); returns that path.
  static std::string InitLogFile();
};

}  // namespace twelve
