// Reading positions from FEN text (after a grammar check) and writing a board back as FEN.
#pragma once

#include <array>
#include <string>

namespace twelve::chess {

class Board;

class FenUtility {
 public:
  static constexpr const char* startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

  struct LoadedPositionInfo {
    std::array<int, 64> squares{};
    bool whiteCastleKingside = false;
    bool whiteCastleQueenside = false;
    bool blackCastleKingside = false;
    bool blackCastleQueenside = false;
    int epFile = 0;  // 0 none, 1..8 files a..h
    bool whiteToMove = true;
    int plyCount = 0;  // the FEN's fifth field (its half-move clock); the sixth is not read
  };

  // True when the text follows the FEN grammar: placement of eight ranks of eight squares, side "w" or "b",
  // then optionally castling ("-" or letters of "KQkq"), en passant ("-" or a square on rank 3 or 6), and
  // two counters. `error` says what is wrong otherwise.
  static bool IsWellFormed(const std::string& fen, std::string* error = nullptr);
  // Reads a well-formed FEN; false (and `error`) for a malformed one, leaving `info` untouched.
  static bool PositionFromFen(const std::string& fen, LoadedPositionInfo& info, std::string* error = nullptr);
  static std::string CurrentFen(const Board& board);
  static int PieceTypeFromSymbol(char lowerCaseSymbol);
};

}  // namespace twelve::chess
