// Writes the engine's 1050 Zobrist numbers (fixed seed) as "RandomNumbers.txt".
// Usage: chess-make-random-numbers [output path]   (default: assets/streaming/RandomNumbers.txt)
#include <iostream>
#include <string>

#include "games/chess/engine/Zobrist.h"

int main(int argc, char** argv) {
  std::string path = argc > 1 ? argv[1] : "assets/streaming/RandomNumbers.txt";
  if (!twelve::chess::Zobrist::WriteRandomNumbers(path)) {
    std::cerr << "cannot write " << path << "\n";
    return 1;
  }
  std::cout << "wrote " << twelve::chess::Zobrist::numRandomNumbers << " numbers to " << path << "\n";
  return 0;
}
