// A fresh, empty data folder for one test, removed afterwards.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/store/DataFolder.h"

namespace twelve::test {

// Makes a uniquely named folder under the system's temporary directory and points DataFolder at it
// for as long as the object lives. Paths are built with the slash operator, and the destructor
// drops the override before deleting the folder and all it holds.
class TempDataFolder {
 public:
  TempDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "twelve-store-XXXXXX").string();
    // mkdtemp replaces the six X letters in place, so it needs the string's own writable buffer.
    const char* made = mkdtemp(pattern.data());
    if (!made) throw std::runtime_error("cannot create a temporary data folder");
    path_ = made;
    DataFolder::SetOverride(path_);
  }
  ~TempDataFolder() {
    DataFolder::SetOverride("");
    std::error_code ec;
    // The overload with an error code does not throw on a failed removal, which inside a
    // destructor would end the program.
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the same folder a second time, while the other object still uses it.
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  // Every file name in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(path_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  std::string path_;
};

}  // namespace twelve::test
