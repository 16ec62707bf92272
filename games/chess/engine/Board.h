// The position model: squares, side to move, state-word stack, Zobrist key, piece lists; make and unmake.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/chess/engine/Move.h"
#include "games/chess/engine/Piece.h"
#include "games/chess/engine/PieceList.h"

namespace twelve::chess {

class Board {
 public:
  static constexpr int WhiteIndex = 0;
  static constexpr int BlackIndex = 1;

  // Castling masks over the state word's low bits (bit 0 white kingside .. bit 3 black queenside).
  static constexpr uint32_t whiteCastleKingsideMask = 0b1111111111111110;
  static constexpr uint32_t whiteCastleQueensideMask = 0b1111111111111101;
  static constexpr uint32_t blackCastleKingsideMask = 0b1111111111111011;
  static constexpr uint32_t blackCastleQueensideMask = 0b1111111111110111;
  static constexpr uint32_t whiteCastleMask = whiteCastleKingsideMask & whiteCastleQueensideMask;
  static constexpr uint32_t blackCastleMask = blackCastleKingsideMask & blackCastleQueensideMask;

  std::array<int, 64> Square{};
  bool WhiteToMove = true;
  int ColourToMove = Piece::White;
  int OpponentColour = Piece::Black;
  int ColourToMoveIndex = WhiteIndex;

  // State words: castling bits 0-3, en-passant file + 1 in bits 4-7, captured piece in bits 8-13,
  // fifty-move counter before the move in bits 14-31. The top is the current position's.
  std::vector<uint32_t> gameStateHistory;
  uint32_t currentGameState = 0;

  int plyCount = 0;
  int fiftyMoveCounter = 0;
  uint64_t ZobristKey = 0;
  // Keys of positions reached by game moves since the last pawn move or capture.
  std::vector<uint64_t> RepetitionPositionHistory;

  std::array<int, 2> KingSquare{};

  std::array<PieceList, 2> rooks;
  std::array<PieceList, 2> bishops;
  std::array<PieceList, 2> queens;
  std::array<PieceList, 2> knights;
  std::array<PieceList, 2> pawns;
  // Indexed by piece type + 8 x colour index; unused slots share one empty list.
  std::array<PieceList*, 16> allPieceLists{};

  // Occupancy kept in step with `Square` by load, make and unmake, so the move generator finds blockers
  // with a bit scan instead of walking squares: per piece (type + 8 x colour index, kings included), per
  // colour index, and all pieces.
  std::array<uint64_t, 16> pieceBitboards{};
  std::array<uint64_t, 2> colourBitboards{};
  uint64_t allPiecesBitboard = 0;

  Board();
  Board(const Board& other);
  Board& operator=(const Board& other);

  const PieceList& GetPieceList(int pieceType, int colourIndex) const {
    return *allPieceLists[pieceType + colourIndex * 8];
  }

  void Initialize();
  void LoadStartPosition();
  // Sets the board from FEN text. A malformed FEN, or a position the engine cannot hold (not exactly one king
  // a side, more pieces of a kind than a real game can have, a pawn on the first or last rank, the side not to
  // move in check), is refused: false, `error` says why, and the board is unchanged.
  bool LoadPosition(const std::string& fen, std::string* error = nullptr);

  void MakeMove(Move move, bool inSearch = false);
  void UnmakeMove(Move move, bool inSearch = false);

 private:
  void LinkPieceLists();
  PieceList& List(int pieceType, int colourIndex) { return *allPieceLists[pieceType + colourIndex * 8]; }
  PieceList emptyList_{0};
};

}  // namespace twelve::chess
