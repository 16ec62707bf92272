/*
 * Builds the 64 tiles and the 32 starting pieces as children of its own object, and records them
 * by square in the two maps ChessGame hands to Init. The templates and game must be set before
 * that call, because Init instantiates the former and copies the latter into each tile.
 */
#include "games/chess/demo/InitializeChessTile.h"

#include <string>

#include "games/chess/demo/ChessGame.h"
#include "games/chess/demo/ChessTile.h"
#include "platform/core/Transform.h"

namespace twelve::chess::demo {

// Centres the board on its object: a1 lies 3.5 tiles left and below, h8 as far right and above.
// Square 12 is file 4, rank 1, so it lies at 0.5 and -2.5 tiles.
Vec3 InitializeChessTile::TilePosition(int square) {
  const float half = 3.5f * kTileSize;
  return {kTileSize * (square % 8) - half, kTileSize * (square / 8) - half, 0};
}

const Prefab* InitializeChessTile::StartPiece(int square) const {
  if (square >= 8 && square <= 15) return &wPawn;
  if (square >= 48 && square <= 55) return &bPawn;
  const Prefab* whiteBack[8] = {&wRook, &wKnight, &wBishop, &wQueen, &wKing, &wBishop, &wKnight, &wRook};
  const Prefab* blackBack[8] = {&bRook, &bKnight, &bBishop, &bQueen, &bKing, &bBishop, &bKnight, &bRook};
  // On the first rank the square is the file itself; the last rank starts at 56, so 60 gives index
  // 4, the king.
  if (square >= 0 && square <= 7) return whiteBack[square];
  if (square >= 56 && square <= 63) return blackBack[square - 56];
  return nullptr;
}

void InitializeChessTile::Init(std::map<int, Vec3>& tiles, std::map<int, Ref<GameObject>>& pieces) {
  Transform* board = transform();
  for (int i = 0; i < 64; i++) {
    GameObject* tile = GameObject::Instantiate(IsDark(i) ? blackTile : whiteTile, gameObject());
    if (!tile) continue;
    tile->name = std::to_string(i);
    tile->transform()->localPosition = TilePosition(i);
    ChessTile* square = tile->GetComponent<ChessTile>();
    if (!square) square = tile->AddComponent<ChessTile>();
    square->index = i;
    square->game = game;
    // Stored in world space because ChessGame moves pieces by world position. Moving the board
    // afterwards would leave these values behind.
    tiles[i] = board->TransformPoint(TilePosition(i));
  }
  for (int i = 0; i < 64; i++) {
    const Prefab* kind = StartPiece(i);
    if (!kind) continue;
    GameObject* piece = GameObject::Instantiate(*kind, gameObject());
    if (!piece) continue;
    piece->transform()->localPosition = TilePosition(i);
    pieces[i] = Ref<GameObject>(piece);
  }
}

}  // namespace twelve::chess::demo
