// Appending JSON lines to a data-folder file (see JsonLines.h).
#include "platform/sdk/JsonLines.h"

#include <chrono>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"

namespace twelve {

namespace {
// A file that cannot be written fails at every record; saying so once is enough.
bool FirstFailure(const std::string& path) {
  static std::mutex mutex;
  static std::set<std::string> failed;
  std::lock_guard lock(mutex);
  return failed.insert(path).second;
}
}  // namespace

long long JsonLines::NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool JsonLines::Append(const std::string& fileName, const nlohmann::json& record) {
  auto path = DataFolder::Resolve(fileName);
  if (!path) {
    Log::Error("JsonLines: refused file name " + fileName);
    return false;
  }
  std::ofstream out(*path, std::ios::app | std::ios::binary);
  // Invalid UTF-8 in a value is replaced rather than thrown on.
  out << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  out.flush();
  if (!out) {
    if (FirstFailure(*path)) Log::Error("JsonLines: cannot append to " + *path + " (further failures not logged)");
    return false;
  }
  return true;
}

std::vector<nlohmann::json> JsonLines::ReadAll(const std::string& fileName) {
  std::vector<nlohmann::json> out;
  auto path = DataFolder::Resolve(fileName);
  if (!path) return out;
  std::ifstream in(*path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_discarded()) out.push_back(std::move(j));
  }
  return out;
}

}  // namespace twelve
