// Where the engine driver finds its content: the Zobrist numbers in the streaming folder and the opening book.
#pragma once

#include <memory>
#include <string>

namespace twelve::chess {

class EngineAssets {
 public:
  // The platform's asset folder ($TWELVE_ASSET_DIR, else the one named at build time).
  static std::string AssetRoot();
  // <root>/streaming/RandomNumbers.txt
  static std::string RandomNumbersPath();
  // Fills the Zobrist tables from the streaming folder's numbers file, read through the asset loader; from
  // the same numbers generated in memory when it is missing or damaged (nothing is written).
  static void InitZobrist();
  // <root>/chess/book.txt
  static std::string BookPath();
  // The book text, read once and shared; empty (with a log line) when it cannot be read.
  static std::shared_ptr<const std::string> BookText();
};

}  // namespace twelve::chess
