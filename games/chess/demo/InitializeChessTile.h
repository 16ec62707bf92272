// Lays out the demo board: 64 tiles from the dark and light templates, then the start position from one
// template per piece. The board is seen from behind White, a1 at the lower left.
#pragma once

#include <map>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace twelve::chess::demo {

class ChessGame;

class InitializeChessTile : public Component {
 public:
  // The side of a tile in world units.
  static constexpr float kTileSize = 0.25f;

  Prefab blackTile, whiteTile;
  Prefab wPawn, wKnight, wBishop, wRook, wQueen, wKing;
  Prefab bPawn, bKnight, bBishop, bRook, bQueen, bKing;
  Ref<ChessGame> game;  // the board the tiles report to

  // Makes the tiles under this object (each named by its index, with a ChessTile) and the start position
  // on them; `tiles` gets each square's world position and `pieces` the piece standing on it.
  void Init(std::map<int, Vec3>& tiles, std::map<int, Ref<GameObject>>& pieces);

  // A square's place on the board, relative to the board's centre: the file runs left to right from the
  // a-file and the rank bottom to top from White's first rank.
  static Vec3 TilePosition(int square);
  // a1 is dark: a square is dark where file + rank is even.
  static bool IsDark(int square) { return (square % 8 + square / 8) % 2 == 0; }

 private:
  const Prefab* StartPiece(int square) const;
};

}  // namespace twelve::chess::demo
