// Counts legal-move-tree leaves, to check the move generator against known counts.
// Usage: chess-perft --fen FEN --depth N [--divide] [--expected FILE]
//        chess-perft --suite FILE [--repeat N] [--timing]
// The suite file holds "depth,count,fen" lines between "{" and "}" (see perft-suite.txt).
#include <fstream>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "games/chess/engine/EngineTrace.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/PerftCounter.h"
#include "games/chess/engine/Zobrist.h"

using namespace twelve::chess;

namespace {
bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}
// A whole number, or 0 (refused by the caller) for anything else.
int ParseCount(const std::string& text) {
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || v < 0 || v > 100) return 0;
  return static_cast<int>(v);
}

}  // namespace

int main(int argc, char** argv) {
  std::string fen = FenUtility::startFen, suiteFile, expectedFile;
  int depth = 1, repeat = 1;
  bool divide = false, timing = false;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--fen") fen = next();
    else if (a == "--depth") depth = ParseCount(next());
    else if (a == "--divide") divide = true;
    else if (a == "--expected") expectedFile = next();
    else if (a == "--suite") suiteFile = next();
    else if (a == "--repeat") repeat = ParseCount(next());
    else if (a == "--timing") timing = true;
    else {
      std::cerr << "unknown argument " << a << "\n";
      return 2;
    }
  }
  if (depth < 1 || repeat < 1) {
    std::cerr << "--depth and --repeat take whole numbers of at least 1\n";
    return 2;
  }

  EngineTrace::SetEnabled(false);
  Zobrist::InitZobrist();
  PerftCounter perft;
  perft.log = [](const std::string& line) { std::cout << line << "\n"; };
  perft.enableTimingStats = timing;
  perft.repetitionPauseSeconds = 0;  // a terminal run has no frame to rest

  if (!suiteFile.empty()) {
    std::string text;
    if (!ReadFile(suiteFile, text)) {
      std::cerr << "cannot read " << suiteFile << "\n";
      return 1;
    }
    return perft.RunSuite(PerftCounter::GetSuiteTests(text), repeat) ? 0 : 1;
  }
  std::string expected;
  if (!expectedFile.empty() && !ReadFile(expectedFile, expected)) {
    std::cerr << "cannot read " << expectedFile << "\n";
    return 1;
  }
  uint64_t nodes = perft.RunSingleTest(fen, depth, divide, expected);
  if (divide) {
    for (const auto& [name, count] : perft.perftDivideResults) std::cout << name << ": " << count << "\n";
  }
  return nodes == 0 ? 1 : 0;
}
