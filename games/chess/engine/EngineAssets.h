// Where the engine driver finds its content: the Zobrist numbers in the streaming folder and the opening book.
#pragma once

#include <memory>
#include <string>

namespace twelve::chess {

class EngineAssets {
 public:
  // $TWELVE_ASSET_DIR, else the source tree's assets folder named at build time.
  static std::string AssetRoot();
  // <root>/streaming/RandomNumbers.txt
  static std::string RandomNumbersPath();
  // <root>/chess/book.txt
  static std::string BookPath();
  // The book text, read once and shared; empty (with a log line) when it cannot be read.
  static std::shared_ptr<const std::string> BookText();
};

}  // namespace twelve::chess
