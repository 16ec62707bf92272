// Asset paths of the engine driver.
#include "games/chess/engine/EngineAssets.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#include "games/chess/engine/Zobrist.h"
#include "platform/core/Log.h"

#ifndef TWELVE_ASSET_DIR
// Builds the paths of the engine's content under one root folder and loads the opening book's text
// for sharing. A non-empty environment variable sets the root at run time; otherwise this macro
// does, with a relative folder as the default when the build defines none.
#define TWELVE_ASSET_DIR "assets"
#endif

namespace twelve::chess {

std::string EngineAssets::AssetRoot() {
  const char* env = std::getenv("TWELVE_ASSET_DIR");
  return (env && *env) ? std::string(env) : std::string(TWELVE_ASSET_DIR);
}

std::string EngineAssets::RandomNumbersPath() {
  return AssetRoot() + "/streaming/" + Zobrist::randomNumbersFileName;
}

std::string EngineAssets::BookPath() { return AssetRoot() + "/chess/book.txt"; }

std::shared_ptr<const std::string> EngineAssets::BookText() {
  static std::mutex mutex;
  static std::shared_ptr<const std::string> cached;
  // The lock covers both the check and the read, so threads asking at the same moment read the
  // file once. A failed open is cached too, as an empty string, so later calls neither retry nor
  // log again.
  std::lock_guard<std::mutex> lock(mutex);
  if (!cached) {
    std::ifstream in(BookPath(), std::ios::binary);
    std::stringstream text;
    if (in) {
      text << in.rdbuf();
    } else {
      Log::Warning("Chess opening book not found: " + BookPath());
    }
    cached = std::make_shared<const std::string>(text.str());
  }
  return cached;
}

}  // namespace twelve::chess
