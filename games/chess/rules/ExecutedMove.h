// One ply carried out on the chess table: the rights, the en-passant marker, the half-move reset, a
// capture, the rook of a castling and the promoted piece, with the move text and the end-of-move tests on
// the final position. The turn change that follows is a step of its own (ChangeTurn).
#pragma once

#include <string>

#include "games/chess/rules/ChessTable.h"

namespace twelve::chess {

// How the move is mirrored into the engines (the managed driver's move types).
enum class MoveKind { Normal = 0, EnPassant = 1, Castling = 2, Promotion = 3 };
enum class MoveEnd { None, Checkmate, Stalemate, InsufficientMaterial };

struct ExecutedMove {
  int from = -1, to = -1;
  char piece = kEmpty;
  MoveKind kind = MoveKind::Normal;
  int promotion = -1;  // 2 knight, 3 bishop, 4 rook, 5 queen
  char captured = kEmpty;
  int capturedSquare = -1;
  int rookFrom = -1, rookTo = -1;  // castling
  bool moverIsBlack = false;
  bool check = false;  // the side to reply is in check
  MoveEnd end = MoveEnd::None;
  std::string note;
};

// Piece letter of a promotion code (2 knight, 3 bishop, 4 rook, 5 queen; anything else a queen).
char PromotionLetter(int code, bool black);

// Carries out a move already found legal. A promotion with no valid code becomes a queen.
ExecutedMove ExecuteMove(ChessTable& t, int from, int to, int promotion = 5);
// The end-of-ply step on the table: the side to move flips, the en-passant marker ages and the move number
// advances after black's move. (The half-move clock is counted by the match after it writes the FEN.)
void ChangeTurn(ChessTable& t);

}  // namespace twelve::chess
