// The level makers' text appender (see WriteText.h).
#include "games/watersort/scene/WriteText.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/store/DataFolder.h"

namespace twelve::watersort {
namespace {

// A name that stays a single file inside the Resources folder, whatever it holds.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
         name.find("..") == std::string::npos;
}

}  // namespace

bool WriteText::WriteTextFile(const std::string& text, const std::string& FileWritterName) {
  if (!IsPlainFileName(FileWritterName)) {
    Log::Warning(Log::Cat("text file not written: refused name \"", FileWritterName, "\""));
    return false;
  }
  const std::filesystem::path folder = std::filesystem::path(DataFolder::Path()) / "Resources";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / (FileWritterName + ".txt");
  std::ofstream out(file, std::ios::binary | std::ios::app);
  out << text;
  out.flush();
  if (!out) {
    Log::Warning(Log::Cat("text file not written: ", file.string(), (ec ? ": " + ec.message() : std::string())));
    return false;
  }
  return true;
}

}  // namespace twelve::watersort
