// The chess table as the game keeps it: a piece letter a square (tile = rank * 8 + file, a1 = 0, h8 = 63;
// "PNBRQK" white, "pnbrqk" black, '.' empty), the side to move, the castling rights, the en-passant marker
// with its life counter, and the move counters; read from and written as FEN.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace twelve::chess {

inline constexpr char kEmpty = '.';
inline constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

struct ChessTable {
  std::array<char, 64> squares{};
  bool isBlack = false;  // black is to move
  bool wCastleKS = false, wCastleQS = false, bCastleKS = false, bCastleQS = false;
  int enPassantPos = -1;  // the square a pawn's double step passed over
  int enPassantEat = -1;  // the square of the pawn that may be taken there
  int enPassantDur = -1;  // plies the marker still lives: 2 after the double step, 1 read from a FEN
  int halfMoveClock = 0;
  int fullMove = 1;
  int whiteKing = -1, blackKing = -1;

  ChessTable() { squares.fill(kEmpty); }

  char At(int square) const { return square >= 0 && square < 64 ? squares[square] : kEmpty; }
  static bool IsBlackPiece(char piece) { return piece >= 'a' && piece <= 'z'; }
  static int File(int square) { return square % 8; }
  static int Rank(int square) { return square / 8; }
  static std::string SquareName(int square);
  // -1 for a text that is not a square name.
  static int SquareFromName(const std::string& name);
  // Piece ids of the trays and templates: pawn 0, knight 1, bishop 2, rook 3, queen 4, king 5; -1 else.
  static int PieceTypeToId(char piece);

  // The FEN reader: nothing for a text without six well-formed fields (ranks of eight squares, "w" or "b",
  // castling letters, an en-passant square or "-", two counters).
  static std::optional<ChessTable> FromFen(const std::string& fen);
  // The FEN writer: the en-passant square whenever the marker is set, and one blank at the end.
  std::string Fen() const;

  // The en-passant marker as a FEN reads it (it serves the side to move only): the square passed over,
  // the pawn beside it (a square on rank 3 has it above, any other below) and a life of one ply; -1
  // clears it.
  void SetEnPassant(int pos);
  void RemoveEnpassant();
};

}  // namespace twelve::chess
