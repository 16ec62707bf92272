// The squares of one piece type of one colour, with O(1) add, remove (swap with the last) and move.
#pragma once

#include <array>

namespace twelve::chess {

class PieceList {
 public:
  // The largest capacity any list needs (knights, bishops, rooks); queens 9, pawns 8, the shared king list 0.
  static constexpr int maxCapacity = 10;

  explicit PieceList(int capacity = 0) : capacity_(capacity) { map.fill(0); }

  std::array<int, maxCapacity> occupiedSquares{};
  std::array<int, 64> map{};
  int numPieces = 0;

  int Count() const { return numPieces; }
  int Capacity() const { return capacity_; }
  int operator[](int index) const { return occupiedSquares[index]; }

  void AddPieceAtSquare(int square) {
    occupiedSquares[numPieces] = square;
    map[square] = numPieces;
    numPieces++;
  }
  void RemovePieceAtSquare(int square) {
    int pieceIndex = map[square];
    occupiedSquares[pieceIndex] = occupiedSquares[numPieces - 1];
    map[occupiedSquares[pieceIndex]] = pieceIndex;
    numPieces--;
  }
  void MovePiece(int startSquare, int targetSquare) {
    int pieceIndex = map[startSquare];
    occupiedSquares[pieceIndex] = targetSquare;
    map[targetSquare] = pieceIndex;
  }

 private:
  int capacity_;
};

}  // namespace twelve::chess
