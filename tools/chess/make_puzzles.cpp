// chess-make-puzzles ASSET_DIR [COUNT]: finds mate-in-2, -3 and -4 puzzles and writes them to
// ASSET_DIR/chess/puzzles/matein<N>.txt, one FEN a line (White to move, the solver's side).
// Positions come from fast games of the native engine against itself at its weakest (they blunder into
// mating nets); a candidate is kept only when the engine, searching for mate, proves a forced mate in
// exactly N against its best defence and finds none in N - 1.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/chess/rules/ChessRules.h"
#include "games/chess/rules/ChessTable.h"
#include "games/chess/rules/ExecutedMove.h"
#include "platform/sdk/UciChessEngine.h"

namespace {

using twelve::ChessSearch;
using twelve::UciChessEngine;
using namespace twelve::chess;

// A forced mate in exactly `n` for the side to move, as the engine proves it.
bool MateInExactly(UciChessEngine& engine, const std::string& fen, int n) {
  auto found = engine.Search(ChessSearch{fen, {}, 20, 2000, n});
  if (!found || !found->mateInMoves || *found->mateInMoves != n) return false;
  if (n == 1) return true;
  auto shorter = engine.Search(ChessSearch{fen, {}, 20, 1000, n - 1});
  return shorter && (!shorter->mateInMoves || *shorter->mateInMoves > n - 1 || *shorter->mateInMoves < 0);
}

bool Play(ChessTable& t, const std::string& move) {
  int from = ChessTable::SquareFromName(move.substr(0, 2)), to = ChessTable::SquareFromName(move.substr(2, 2));
  if (!ChessRules::IsLegal(t, from, to)) return false;
  int promotion = move.size() == 5 ? static_cast<int>(std::string("..nbrq").find(move[4])) : 5;
  ExecuteMove(t, from, to, promotion);
  ChangeTurn(t);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s ASSET_DIR [COUNT]\n", argv[0]);
    return 2;
  }
  int wanted = argc > 2 ? std::atoi(argv[2]) : 100;
  UciChessEngine engine;
  if (!engine.Available()) {
    std::fprintf(stderr, "no engine at %s\n", UciChessEngine::defaultPath);
    return 1;
  }
  std::vector<std::vector<std::string>> sets(5);
  std::set<std::string> seen;
  std::mt19937 rng(20261226);
  auto done = [&] {
    for (int n = 2; n <= 4; n++)
      if (static_cast<int>(sets[n].size()) < wanted) return false;
    return true;
  };
  for (int game = 0; game < 4000 && !done(); game++) {
    ChessTable t = *ChessTable::FromFen(kStartFen);
    std::vector<std::string> moves;
    for (int ply = 0; ply < 160; ply++) {
      std::string fen = t.Fen();
      int skill = static_cast<int>(rng() % 4);
      auto reply = engine.Search(ChessSearch{kStartFen, moves, skill, 5, 0});
      if (!reply || reply->bestMove.empty()) break;
      // White to move with a short mate in view: a candidate.
      if (!t.isBlack && reply->mateInMoves && *reply->mateInMoves >= 2 && *reply->mateInMoves <= 4) {
        int n = *reply->mateInMoves;
        std::string key = fen.substr(0, fen.find(' '));
        if (static_cast<int>(sets[n].size()) < wanted && !seen.count(key) && MateInExactly(engine, fen, n)) {
          seen.insert(key);
          std::string trimmed = fen.substr(0, fen.find_last_not_of(' ') + 1);
          sets[n].push_back(trimmed);
          std::fprintf(stderr, "mate in %d #%zu: %s\n", n, sets[n].size(), trimmed.c_str());
        }
        break;  // a lost game: start another
      }
      if (!Play(t, reply->bestMove)) break;
      moves.push_back(reply->bestMove);
    }
  }
  std::filesystem::path dir = std::filesystem::path(argv[1]) / "chess" / "puzzles";
  std::filesystem::create_directories(dir);
  for (int n = 2; n <= 4; n++) {
    std::ofstream out(dir / ("matein" + std::to_string(n) + ".txt"));
    for (const auto& fen : sets[n]) out << fen << "\n";
    std::fprintf(stderr, "mate in %d: %zu puzzles\n", n, sets[n].size());
  }
  return done() ? 0 : 1;
}
