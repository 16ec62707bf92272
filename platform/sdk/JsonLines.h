// Appends one JSON object as a line to a file of the data folder: how the stand-ins of outside
// services record what they would have sent.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace twelve {

class JsonLines {
 public:
  // False (with a log line) when the file cannot be written; the name must stay inside the data folder.
  static bool Append(const std::string& fileName, const nlohmann::json& record);
  // The time stamp a record carries: milliseconds since the epoch.
  static long long NowMs();
  // Every line of the file that parses, in order (for tests and tools).
  static std::vector<nlohmann::json> ReadAll(const std::string& fileName);
};

}  // namespace twelve
