// Finds the asset folder and reads files from it.
#include "platform/store/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/store/PathRules.h"

namespace twelve {
namespace {

// Chooses the asset folder afresh on each call and passes names through PathRules before a file is
// touched. The last resort follows the /proc/self/exe link to the running program's folder; if
// that fails, it is "assets" under the working folder.
std::string BesideExecutable() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "assets";
  return (exe.parent_path() / "assets").string();
}

}  // namespace

std::string Assets::Root() {
  if (const char* env = std::getenv("TWELVE_ASSET_DIR"); env && *env) return env;
#ifdef TWELVE_ASSET_DIR
  // The size of a literal includes its closing zero, so an empty one has size 1 and is passed
  // over.
  if (sizeof(TWELVE_ASSET_DIR) > 1) return TWELVE_ASSET_DIR;
#endif
  return BesideExecutable();
}

std::optional<std::string> Assets::FullPath(const std::string& relativePath) {
  return PathRules::Join(Root(), relativePath, "asset");
}

bool Assets::ReadText(const std::string& relativePath, std::string& out) {
  return PathRules::ReadInside(Root(), relativePath, "asset", out);
}

}  // namespace twelve
