// Builds the opening-book text from a games file (one game of move text a line) with the engine's numbers.
// Usage: chess-make-book GAMES NUMBERS OUTPUT [maxPlyToRecord=16] [minMovePlayCount=1]
// Fails when a game holds an illegal move, so the games file stays exact.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "games/chess/engine/BookCreator.h"
#include "games/chess/engine/EngineTrace.h"
#include "games/chess/engine/Zobrist.h"

using namespace twelve::chess;

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: chess-make-book GAMES NUMBERS OUTPUT [maxPlyToRecord] [minMovePlayCount]\n";
    return 2;
  }
  std::ifstream games(argv[1], std::ios::binary);
  if (!games) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  std::stringstream text;
  text << games.rdbuf();

  std::vector<uint64_t> numbers;
  if (!Zobrist::ReadRandomNumbers(argv[2], numbers)) {
    std::cerr << "cannot read the numbers file " << argv[2] << "\n";
    return 1;
  }
  Zobrist::InitZobrist(argv[2]);

  BookCreator creator;
  creator.maxPlyToRecord = argc > 4 ? std::stoi(argv[4]) : 16;
  creator.minMovePlayCount = argc > 5 ? std::stoi(argv[5]) : 1;
  EngineTrace::Clear();
  int illegal = 0;
  std::string book = creator.CreateBook(text.str(), &illegal);
  for (const auto& line : EngineTrace::Drain()) {
    if (line.isLog) std::cerr << line.text << "\n";
  }
  if (illegal > 0) {
    std::cerr << illegal << " games hold an illegal move; no book written\n";
    return 1;
  }
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out << book;
  if (!out) {
    std::cerr << "cannot write " << argv[3] << "\n";
    return 1;
  }
  std::cout << "wrote the book to " << argv[3] << "\n";
  return 0;
}
