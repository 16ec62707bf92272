// Finds and creates the data folder.
#include "platform/store/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/store/PathRules.h"

namespace twelve {
namespace {

std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
std::string& Override() {
  static std::string s;
  return s;
}

// The folder whose creation failed last, so the failure is logged once and not at every file access.
std::string& FailedFolder() {
  static std::string s;
  return s;
}

std::string FromEnv(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string Lookup() {
  if (!Override().empty()) return Override();
  if (auto dir = FromEnv("TWELVE_DATA_DIR"); !dir.empty()) return dir;
  if (auto xdg = FromEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/twelve";
  if (auto home = FromEnv("HOME"); !home.empty()) return home + "/.local/share/twelve";
  // No home at all (a bare service account): the working folder is the only place left.
  return ".local/share/twelve";
}

}  // namespace

void DataFolder::SetOverride(const std::string& path) {
  std::lock_guard<std::mutex> lock(Mutex());
  Override() = path;
}

std::string DataFolder::Path() {
  std::string path;
  {
    std::lock_guard<std::mutex> lock(Mutex());
    path = Lookup();
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(path, ec)) {
    std::filesystem::create_directories(path, ec);
    bool first = false;
    {
      std::lock_guard<std::mutex> lock(Mutex());
      first = ec && FailedFolder() != path;
      if (ec) FailedFolder() = path;
    }
    if (first) Log::Error(Log::Cat("Cannot create the data folder ", path, ": ", ec.message()));
  }
  return path;
}

std::optional<std::string> DataFolder::Resolve(const std::string& name) {
  return PathRules::Join(Path(), name, "data file");
}

}  // namespace twelve
