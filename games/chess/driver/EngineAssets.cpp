// Asset paths and reads of the engine driver, through the platform's asset loader.
#include "games/chess/driver/EngineAssets.h"

#include <mutex>

#include "games/chess/engine/Zobrist.h"
#include "platform/core/Log.h"
#include "platform/store/Assets.h"
#include "platform/store/StreamingAssets.h"

namespace twelve::chess {

namespace {
constexpr const char* bookAsset = "chess/book.txt";
}  // namespace

std::string EngineAssets::AssetRoot() { return Assets::Root(); }

std::string EngineAssets::RandomNumbersPath() {
  // When the lookup finds nothing, the path is put together from the root, so a returned path does
  // not prove that the file exists.
  return StreamingAssets::Path(Zobrist::randomNumbersFileName).value_or(StreamingAssets::Root() + "/" +
                                                                         Zobrist::randomNumbersFileName);
}

std::string EngineAssets::BookPath() { return Assets::FullPath(bookAsset).value_or(AssetRoot() + "/" + bookAsset); }

void EngineAssets::InitZobrist() {
  std::string text;
  bool found = StreamingAssets::Read(Zobrist::randomNumbersFileName, text);
  // A null pointer marks a missing file, which keeps it distinct from one that was read but is
  // empty.
  Zobrist::InitZobristFromText(found ? &text : nullptr, RandomNumbersPath());
}

std::shared_ptr<const std::string> EngineAssets::BookText() {
  static std::mutex mutex;
  static std::shared_ptr<const std::string> cached;
  std::lock_guard<std::mutex> lock(mutex);
  // A failed read is cached too, as an empty text, so the warning appears once and the file is not
  // tried again. Returning the same pointer each time also lets AIPlayer's book cache, keyed by
  // address, find its entry.
  if (!cached) {
    std::string text;
    if (!Assets::ReadText(bookAsset, text)) Log::Warning("Chess opening book not found: " + BookPath());
    cached = std::make_shared<const std::string>(std::move(text));
  }
  return cached;
}

}  // namespace twelve::chess
