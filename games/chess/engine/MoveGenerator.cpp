// Legal move generation with pins and check rays; no make-and-test.
#include "games/chess/engine/MoveGenerator.h"

#include "games/chess/engine/BitBoardUtility.h"
#include "games/chess/engine/PrecomputedMoveData.h"

namespace twelve::chess {

namespace {
// Finds the legal moves of the side to move from one picture of the enemy's attacks. Init copies
// the side's basics from the board and clears the check and pin state; CalculateAttackData then
// fills the attack maps, the check and pin rays and legalTargets_; the king, slider, knight and
// pawn generators read these and write moves through one running pointer. The steps hand results
// on through members, so their order is fixed and one generator object can serve one call at a
// time. En passant gets its own king test, because it empties two squares at once.
constexpr const auto& directionOffsets = PrecomputedMoveData::directionOffsets;
}  // namespace

namespace {
// A step toward the h-file that lands on file a has wrapped round the board edge, and likewise a
// step toward the a-file that lands on file h; these masks drop such landings.
constexpr uint64_t notFileA = ~0x0101010101010101ULL, notFileH = ~0x8080808080808080ULL;

// A negative shift count is undefined in C++, so the sign of the step picks the shift direction,
// at compile time.
template <int step>
constexpr uint64_t Shift(uint64_t b) {
  if constexpr (step > 0) {
    return b << step;
  } else {
    return b >> -step;
  }
}

// The squares the pieces on `from` reach stepping by `step` over `empty` squares, the first piece met
// included. `wrapMask` drops steps that would leave the board at a side edge (0 for none).
template <int step, uint64_t wrapMask>
constexpr uint64_t SlidingReach(uint64_t from, uint64_t empty) {
  constexpr uint64_t keep = wrapMask == 0 ? ~0ULL : wrapMask;
  // The open squares double as the edge guard: a wrapped landing square counts as not empty, so
  // the fill cannot pass it.
  uint64_t open = empty & keep;
  // The fill doubles its stride, 1, 2, then 4 steps, which covers the seven squares a line can
  // have. Before each longer stride `open` is narrowed to squares whose skipped predecessors are
  // open too, so no stride jumps over a piece.
  from |= open & Shift<step>(from);
  open &= Shift<step>(open);
  from |= open & Shift<2 * step>(from);
  open &= Shift<2 * step>(open);
  from |= open & Shift<4 * step>(from);
  // The last single step adds the blocker and drops the origin. With a rook on a1, step 1 and a
  // piece on d1, the fill holds a1, b1, c1 and the result is b1, c1, d1.
  return Shift<step>(from) & keep;
}
}  // namespace

// Both scans need at least one bit set; the builtins are undefined for 0, so callers test for
// empty or add a sentinel bit first.
int MoveGenerator::LowestSquare(uint64_t squares) { return __builtin_ctzll(squares); }
int MoveGenerator::HighestSquare(uint64_t squares) { return 63 - __builtin_clzll(squares); }

MoveGenerator::MoveGenerator() : pre_(&PrecomputedMoveData::Get()) {}

MoveList MoveGenerator::GenerateMoves(const Board& b, bool includeQuietMoves) {
  MoveList list;
  GenerateMoves(b, list, includeQuietMoves);
  return list;
}

void MoveGenerator::GenerateMoves(const Board& b, MoveList& out, bool includeQuietMoves) {
  // The board is kept by pointer for the length of the call, so it must not change while moves are
  // being generated.
  board = &b;
  genQuiets = includeQuietMoves;
  out.Clear();
  // Init must come first: the attack step reads the king square and colour indices it sets, and
  // ORs into the ray masks it clears.
  Init();
  CalculateAttackData();
  Move* const first = out.begin();
  // The per-piece loops stop taking up further pieces once the write pointer reaches this end of
  // the list's storage.
  outLimit_ = first + MoveList::capacity;
  Move* end = GenerateKingMoves(first);
  // Against two checkers no single block or capture helps, so only the king may move.
  if (!inDoubleCheck) {
    end = GenerateSlidingMoves(end);
    end = GenerateKnightMoves(end);
    end = GeneratePawnMoves(end);
  }
  // Moves are written through a raw pointer, so the list learns its length only here.
  out.SetCount(static_cast<int>(end - first));
}

void MoveGenerator::Init() {
  inCheck = false;
  inDoubleCheck = false;
  pinsExistInPosition = false;
  checkRayBitmask = 0;
  pinRayBitmask = 0;
  isWhiteToMove = board->ColourToMove == Piece::White;
  friendlyColour = board->ColourToMove;
  opponentColour = board->OpponentColour;
  friendlyKingSquare = board->KingSquare[board->ColourToMoveIndex];
  friendlyColourIndex = board->WhiteToMove ? Board::WhiteIndex : Board::BlackIndex;
  opponentColourIndex = 1 - friendlyColourIndex;
}

bool MoveGenerator::HasKingsideCastleRight() const {
  // Castling bits in the state word: white kingside 1, white queenside 2, black kingside 4, black
  // queenside 8.
  int mask = board->WhiteToMove ? 1 : 4;
  return (board->currentGameState & mask) != 0;
}

bool MoveGenerator::HasQueensideCastleRight() const {
  int mask = board->WhiteToMove ? 2 : 8;
  return (board->currentGameState & mask) != 0;
}

bool MoveGenerator::IsMovingAlongRay(int rayDir, int startSquare, int targetSquare) {
  static const PrecomputedMoveData& pre = PrecomputedMoveData::Get();
  // Square differences run from -63 to 63, so adding 63 gives an index from 0 to 126. Both signs
  // of the direction are accepted, because a pinned piece may move toward the king as well as away
  // from it, and callers may pass the two squares in either order.
  int moveDir = pre.directionLookup[targetSquare - startSquare + 63];
  return rayDir == moveDir || -rayDir == moveDir;
}

Move* MoveGenerator::GenerateKingMoves(Move* out) {
  const uint64_t friendly = board->colourBitboards[friendlyColourIndex];
  const uint64_t enemy = board->colourBitboards[opponentColourIndex];
  const uint64_t occupied = board->allPiecesBitboard;
  const int numSteps = pre_->numKingSteps[friendlyKingSquare];
  const auto& steps = pre_->kingSteps[friendlyKingSquare];
  for (int i = 0; i < numSteps; i++) {
    int targetSquare = steps[i];
    if (BitBoardUtility::ContainsSquare(friendly, targetSquare)) continue;
    bool isCapture = BitBoardUtility::ContainsSquare(enemy, targetSquare);
    if (!isCapture) {
      // A quiet step cannot be on the check ray: that ray is attacked through the king.
      if (!genQuiets || SquareIsInCheckRay(targetSquare)) continue;
    }
    // The attack maps also mark enemy pieces that are defended, since slider reach includes the
    // first piece met, so this one test also refuses to capture a protected piece.
    if (BitBoardUtility::ContainsSquare(opponentAttackMap, targetSquare)) continue;
    *out++ = Move(friendlyKingSquare, targetSquare);

    // Castling hangs on the king's step to f or d: getting this far proves that square empty and
    // not attacked, which is the condition for the king to pass over it. With quiet moves off, the
    // step was skipped above and castling with it.
    if (!inCheck && !isCapture) {
      if ((targetSquare == BoardRepresentation::f1 || targetSquare == BoardRepresentation::f8) &&
          HasKingsideCastleRight()) {
        int castleKingsideSquare = targetSquare + 1;
        if (!BitBoardUtility::ContainsSquare(occupied | opponentAttackMap, castleKingsideSquare)) {
          *out++ = Move(friendlyKingSquare, castleKingsideSquare, Move::Flag::Castling);
        }
      } else if ((targetSquare == BoardRepresentation::d1 || targetSquare == BoardRepresentation::d8) &&
                 HasQueensideCastleRight()) {
        int castleQueensideSquare = targetSquare - 1;
        // The king's landing square must be empty and not attacked. The b-file square is crossed
        // by the rook alone, so it only has to be empty.
        if (!BitBoardUtility::ContainsSquare(occupied | opponentAttackMap, castleQueensideSquare) &&
            !BitBoardUtility::ContainsSquare(occupied, castleQueensideSquare - 1)) {
          *out++ = Move(friendlyKingSquare, castleQueensideSquare, Move::Flag::Castling);
        }
      }
    }
  }
  return out;
}

// Directions 0 to 3 are the rook lines and 4 to 7 the bishop lines, so a queen takes the whole
// range 0 to 8.
Move* MoveGenerator::GenerateSlidingMoves(Move* out) {
  const PieceList& rooks = board->rooks[friendlyColourIndex];
  for (int i = 0; i < rooks.Count() && out < outLimit_; i++) out = GenerateSlidingPieceMoves(out, rooks[i], 0, 4);
  const PieceList& bishops = board->bishops[friendlyColourIndex];
  for (int i = 0; i < bishops.Count() && out < outLimit_; i++) out = GenerateSlidingPieceMoves(out, bishops[i], 4, 8);
  const PieceList& queens = board->queens[friendlyColourIndex];
  for (int i = 0; i < queens.Count() && out < outLimit_; i++) out = GenerateSlidingPieceMoves(out, queens[i], 0, 8);
  return out;
}

Move* MoveGenerator::GenerateSlidingPieceMoves(Move* out, int startSquare, int startDirIndex, int endDirIndex) {
  // Walled in by its own pieces on every neighbouring square it could step to: nothing to generate.
  const uint64_t lines = startDirIndex == 4 ? pre_->bishopMoves[startSquare]
                         : endDirIndex == 4 ? pre_->rookMoves[startSquare]
                                            : pre_->queenMoves[startSquare];
  // Enemy pieces are not masked out here, so a piece hemmed in by enemies still goes on to its
  // captures.
  if ((pre_->kingAttackBitboards[startSquare] & lines & ~board->colourBitboards[friendlyColourIndex]) == 0) return out;
  bool isPinned = IsPinned(startSquare);
  // A pinned piece cannot block or capture a checker.
  if (inCheck && isPinned) return out;
  const uint64_t occupied = board->allPiecesBitboard;
  for (int directionIndex = startDirIndex; directionIndex < endDirIndex; directionIndex++) {
    // A pinned slider keeps only the directions on the line through its king, which includes
    // capturing the pinning piece.
    if (isPinned && !IsMovingAlongRay(directionOffsets[directionIndex], friendlyKingSquare, startSquare)) continue;
    // Up to the first piece in this direction; in check a line crosses the check ray at most once, so the
    // mask leaves exactly the one square that blocks or captures.
    uint64_t targets = RayAttacks(startSquare, directionIndex, occupied) & legalTargets_;
    // Both branches list squares from the nearest outward: in a positive direction the nearest is
    // the lowest bit, in a negative one the highest.
    if (PrecomputedMoveData::directionIsPositive[directionIndex]) {
      for (; targets != 0; targets &= targets - 1) *out++ = Move(startSquare, LowestSquare(targets));
    } else {
      for (; targets != 0; targets ^= 1ULL << HighestSquare(targets)) {
        *out++ = Move(startSquare, HighestSquare(targets));
      }
    }
  }
  return out;
}

Move* MoveGenerator::GenerateKnightMoves(Move* out) {
  const PieceList& myKnights = board->knights[friendlyColourIndex];
  for (int i = 0; i < myKnights.Count() && out < outLimit_; i++) {
    int startSquare = myKnights[i];
    // A knight jump leaves the line it stands on, so a pinned knight has no legal move.
    if (IsPinned(startSquare)) continue;
    uint64_t targets = pre_->knightAttackBitboards[startSquare] & legalTargets_;
    if (targets == 0) continue;
    const auto& jumps = pre_->knightJumps[startSquare];
    const int numJumps = pre_->numKnightJumps[startSquare];
    // The move is written first and the pointer advances only when the target bit is set, so a
    // rejected move is overwritten by the next. Walking the jump table rather than the bits keeps
    // the table's move order.
    for (int j = 0; j < numJumps; j++) {
      *out = Move(startSquare, jumps[j]);
      out += BitBoardUtility::ContainsSquare(targets, jumps[j]);
    }
  }
  return out;
}

Move* MoveGenerator::GeneratePawnMoves(Move* out) {
  const PieceList& myPawns = board->pawns[friendlyColourIndex];
  const bool white = board->WhiteToMove;
  const int pawnOffset = white ? 8 : -8;
  const uint64_t pawnBits = board->pieceBitboards[Piece::Pawn + friendlyColourIndex * 8];
  const uint64_t empty = ~board->allPiecesBitboard;
  const uint64_t checkMask = inCheck ? checkRayBitmask : ~0ULL;
  const uint64_t captureMask = board->colourBitboards[opponentColourIndex] & checkMask;
  constexpr uint64_t fileA = 0x0101010101010101ULL, fileH = 0x8080808080808080ULL;

  // Every target of the ordinary pawns at once: bit t says the pawn behind t (one or two steps back, or
  // diagonally back) may move there. Pinned pawns, pawns about to promote and pawns that can take en
  // passant go the long way below.
  uint64_t single, twoForward, captureWest, captureEast, slowPawns;
  if (white) {
    single = (pawnBits << 8) & empty;
    // The double step is derived from `single` before the check mask is applied to it. With a
    // checker along rank 4, e2-e3 does not block but e2-e4 does, so masking `single` earlier would
    // lose the legal block. The rank constant keeps only pawns that started on their home rank.
    twoForward = ((single & 0x0000000000FF0000ULL) << 8) & empty & checkMask;
    // Without the file mask a pawn on a2 (8) would shift by 7 to h2 (15).
    captureWest = ((pawnBits & ~fileA) << 7) & captureMask;
    captureEast = ((pawnBits & ~fileH) << 9) & captureMask;
    slowPawns = 0x00FF000000000000ULL;
  } else {
    single = (pawnBits >> 8) & empty;
    twoForward = ((single & 0x0000FF0000000000ULL) >> 8) & empty & checkMask;
    captureWest = ((pawnBits & ~fileA) >> 9) & captureMask;
    captureEast = ((pawnBits & ~fileH) >> 7) & captureMask;
    slowPawns = 0x000000000000FF00ULL;
  }
  single &= checkMask;
  if (!genQuiets) single = twoForward = 0;
  const int westOffset = white ? 7 : -9, eastOffset = white ? 9 : -7;

  // The field holds file + 1, so 0 becomes -1 for none. A field of 5 with white to move gives file
  // 4 and square 8 * 5 + 4 = 44, e6.
  int enPassantFile = static_cast<int>((board->currentGameState >> 4) & 15) - 1;
  int enPassantSquare = -1;
  if (enPassantFile != -1) {
    enPassantSquare = 8 * (white ? 5 : 2) + enPassantFile;
    // Pawn attacks are mirror images: the squares an enemy pawn on the en-passant square would
    // attack are just those from which our pawns can capture onto it.
    slowPawns |= pre_->pawnAttackBitboards[enPassantSquare][opponentColourIndex];
  }
  slowPawns |= pinRayBitmask;

  // Going through the piece list instead of the bitboards keeps the moves grouped by pawn in list
  // order. Each pawn then looks up its own target bits in the sets built above.
  for (int i = 0; i < myPawns.Count() && out < outLimit_; i++) {
    int startSquare = myPawns[i];
    if (BitBoardUtility::ContainsSquare(slowPawns, startSquare)) {
      out = GeneratePawnMovesOneByOne(out, startSquare, enPassantSquare);
      continue;
    }
    int squareOneForward = startSquare + pawnOffset;
    *out = Move(startSquare, squareOneForward);
    out += BitBoardUtility::ContainsSquare(single, squareOneForward);
    int squareTwoForward = squareOneForward + pawnOffset;
    *out = Move(startSquare, squareTwoForward, Move::Flag::PawnTwoForward);
    out += BitBoardUtility::ContainsSquare(twoForward, squareTwoForward);
    // For a pawn on an edge file one of these squares wraps to the other side, but its bit is
    // never set, because the file masks removed that pawn from the shift.
    int west = startSquare + westOffset, east = startSquare + eastOffset;
    *out = Move(startSquare, west);
    out += BitBoardUtility::ContainsSquare(captureWest, west);
    *out = Move(startSquare, east);
    out += BitBoardUtility::ContainsSquare(captureEast, east);
  }
  return out;
}

Move* MoveGenerator::GeneratePawnMovesOneByOne(Move* out, int startSquare, int enPassantSquare) {
  const int pawnOffset = friendlyColour == Piece::White ? 8 : -8;
  const int startRank = board->WhiteToMove ? 1 : 6;
  const int finalRankBeforePromotion = board->WhiteToMove ? 6 : 1;
  const uint64_t occupied = board->allPiecesBitboard;
  const uint64_t enemy = board->colourBitboards[opponentColourIndex];
  const auto& attackDirections = PrecomputedMoveData::pawnAttackDirections[friendlyColourIndex];

  int rank = BoardRepresentation::RankIndex(startSquare);
  bool oneStepFromPromotion = rank == finalRankBeforePromotion;

  if (genQuiets) {
    int squareOneForward = startSquare + pawnOffset;
    if (!BitBoardUtility::ContainsSquare(occupied, squareOneForward)) {
      // Pinned pawns may still push when the king is on the same file.
      if (!IsPinned(startSquare) || IsMovingAlongRay(pawnOffset, startSquare, friendlyKingSquare)) {
        if (!inCheck || SquareIsInCheckRay(squareOneForward)) {
          if (oneStepFromPromotion) {
            out = MakePromotionMoves(out, startSquare, squareOneForward);
          } else {
            *out++ = Move(startSquare, squareOneForward);
          }
        }
        // This stands outside the check test above, so a double step can block a check that the
        // single step does not.
        if (rank == startRank) {
          int squareTwoForward = squareOneForward + pawnOffset;
          if (!BitBoardUtility::ContainsSquare(occupied, squareTwoForward)) {
            if (!inCheck || SquareIsInCheckRay(squareTwoForward)) {
              *out++ = Move(startSquare, squareTwoForward, Move::Flag::PawnTwoForward);
            }
          }
        }
      }
    }
  }

  for (int j = 0; j < 2; j++) {
    int dir = attackDirections[j];
    // Stops a pawn on an edge file from capturing round the side of the board.
    if (pre_->numSquaresToEdge[startSquare][dir] == 0) continue;
    int pawnCaptureDir = directionOffsets[dir];
    int targetSquare = startSquare + pawnCaptureDir;

    if (IsPinned(startSquare) && !IsMovingAlongRay(pawnCaptureDir, friendlyKingSquare, startSquare)) continue;

    if (BitBoardUtility::ContainsSquare(enemy, targetSquare)) {
      if (inCheck && !SquareIsInCheckRay(targetSquare)) continue;
      // Capturing onto the last rank must promote, and unlike quiet promotions this also runs in
      // captures-only mode.
      if (oneStepFromPromotion) {
        out = MakePromotionMoves(out, startSquare, targetSquare);
      } else {
        *out++ = Move(startSquare, targetSquare);
      }
    }

    // The value -1 for "no en passant" never equals a real target. The check ray is not consulted,
    // because the captured pawn is not on the target square; a capture on e6 (44) removes the pawn
    // on e5 (36). InCheckAfterEnPassant decides instead.
    if (targetSquare == enPassantSquare) {
      int epCapturedPawnSquare = targetSquare + (board->WhiteToMove ? -8 : 8);
      if (!InCheckAfterEnPassant(startSquare, targetSquare, epCapturedPawnSquare)) {
        *out++ = Move(startSquare, targetSquare, Move::Flag::EnPassantCapture);
      }
    }
  }
  return out;
}

Move* MoveGenerator::MakePromotionMoves(Move* out, int fromSquare, int toSquare) {
  *out++ = Move(fromSquare, toSquare, Move::Flag::PromoteToQueen);
  // In any mode other than these two, the queen is the sole promotion.
  if (promotionsToGenerate == PromotionMode::All) {
    *out++ = Move(fromSquare, toSquare, Move::Flag::PromoteToKnight);
    *out++ = Move(fromSquare, toSquare, Move::Flag::PromoteToRook);
    *out++ = Move(fromSquare, toSquare, Move::Flag::PromoteToBishop);
  } else if (promotionsToGenerate == PromotionMode::QueenAndKnight) {
    *out++ = Move(fromSquare, toSquare, Move::Flag::PromoteToKnight);
  }
  return out;
}

uint64_t MoveGenerator::RayAttacks(int square, int dir, uint64_t occupied) const {
  // A sentinel on the far corner stands in for "no blocker": the ray from there in this direction is empty,
  // so the whole ray is kept without a branch.
  uint64_t ray = pre_->rayMasks[square][dir];
  uint64_t blockers = ray & occupied;
  int first = PrecomputedMoveData::directionIsPositive[dir] ? LowestSquare(blockers | (1ULL << 63))
                                                            : HighestSquare(blockers | 1ULL);
  // Cutting off the ray beyond the first piece leaves the squares up to and including it, whatever
  // its colour. From a1 upward with a piece on a4, a2..a8 XOR a5..a8 leaves a2..a4; callers mask
  // out their own pieces.
  return ray ^ pre_->rayMasks[first][dir];
}

// Sliders, knights and pawns are examined in that order, each building on the inCheck left by the
// one before, and the maps and legalTargets_ are combined at the end.
void MoveGenerator::CalculateAttackData() {
  const int opp8 = opponentColourIndex * 8;
  const uint64_t occupied = board->allPiecesBitboard;
  const uint64_t friendly = board->colourBitboards[friendlyColourIndex];
  const uint64_t queens = board->pieceBitboards[Piece::Queen + opp8];
  const uint64_t orthogonalSliders = board->pieceBitboards[Piece::Rook + opp8] | queens;
  const uint64_t diagonalSliders = board->pieceBitboards[Piece::Bishop + opp8] | queens;

  // The sliders' reach runs through the friendly king, so it cannot step back along a ray that checks it.
  // All sliders at once, one flood fill per direction.
  const uint64_t empty = ~occupied | (1ULL << friendlyKingSquare);
  opponentSlidingAttackMap = SlidingReach<8, 0>(orthogonalSliders, empty) | SlidingReach<-8, 0>(orthogonalSliders, empty) |
                             SlidingReach<1, notFileA>(orthogonalSliders, empty) |
                             SlidingReach<-1, notFileH>(orthogonalSliders, empty) |
                             SlidingReach<9, notFileA>(diagonalSliders, empty) |
                             SlidingReach<7, notFileH>(diagonalSliders, empty) |
                             SlidingReach<-7, notFileA>(diagonalSliders, empty) |
                             SlidingReach<-9, notFileH>(diagonalSliders, empty);

  // Pins and sliding checks from the enemy sliders on the king's lines: nothing between means check, one
  // friendly piece between means a pin. Two sliders checking at once (rare) go through the king's rays in
  // direction order instead, which stops at the second check and so records only the pins found before it.
  int slidingChecks = 0;
  uint64_t lineSliders = (pre_->rookMoves[friendlyKingSquare] & orthogonalSliders) |
                         (pre_->bishopMoves[friendlyKingSquare] & diagonalSliders);
  for (; lineSliders != 0; lineSliders &= lineSliders - 1) {
    int slider = LowestSquare(lineSliders);
    const uint64_t between = pre_->betweenSquares[friendlyKingSquare][slider];
    const uint64_t inBetween = between & occupied;
    // The ray includes the checker's own square, so capturing it counts as an answer just as
    // blocking does.
    if (inBetween == 0) {
      checkRayBitmask |= between | (1ULL << slider);
      slidingChecks++;
    } else if ((inBetween & (inBetween - 1)) == 0 && (inBetween & friendly) != 0) {
      pinsExistInPosition = true;
      pinRayBitmask |= between | (1ULL << slider);
    }
  }
  // The masks gathered so far are thrown away and rebuilt. inCheck is still false here, since the
  // loop only counted, and the ray walk relies on that to tell a first check from a second.
  if (slidingChecks > 1) {
    checkRayBitmask = pinRayBitmask = 0;
    pinsExistInPosition = false;
    FindPinsAndChecksAlongRays(orthogonalSliders, diagonalSliders, queens != 0);
  } else {
    inCheck = slidingChecks == 1;
  }

  const PieceList& opponentKnights = board->knights[opponentColourIndex];
  const uint64_t knightBits = board->pieceBitboards[Piece::Knight + opp8];
  opponentKnightAttacks = 0;
  for (uint64_t b = knightBits; b != 0; b &= b - 1) opponentKnightAttacks |= pre_->knightAttackBitboards[LowestSquare(b)];
  // Knight attacks are symmetric, so a knight attacks the king exactly when it stands on a square
  // a knight on the king's square would attack.
  uint64_t knightCheckers = pre_->knightAttackBitboards[friendlyKingSquare] & knightBits;
  if (knightCheckers != 0) {
    // An earlier check turns this one into a double check. A double check already found is kept,
    // because inCheck is then true as well.
    inDoubleCheck = inCheck;
    inCheck = true;
    checkRayBitmask |= 1ULL << FirstListedOn(opponentKnights, knightCheckers);
  }

  const PieceList& opponentPawns = board->pawns[opponentColourIndex];
  const uint64_t pawnBits = board->pieceBitboards[Piece::Pawn + opp8];
  constexpr uint64_t fileA = 0x0101010101010101ULL, fileH = 0x8080808080808080ULL;
  if (opponentColourIndex == Board::WhiteIndex) {
    opponentPawnAttackMap = ((pawnBits & ~fileA) << 7) | ((pawnBits & ~fileH) << 9);
  } else {
    opponentPawnAttackMap = ((pawnBits & ~fileA) >> 9) | ((pawnBits & ~fileH) >> 7);
  }
  // An enemy pawn attacks the king from where a friendly pawn on the king's square would attack.
  uint64_t pawnCheckers = pre_->pawnAttackBitboards[friendlyKingSquare][friendlyColourIndex] & pawnBits;
  if (pawnCheckers != 0) {
    inDoubleCheck = inCheck;
    inCheck = true;
    checkRayBitmask |= 1ULL << FirstListedOn(opponentPawns, pawnCheckers);
  }

  int enemyKingSquare = board->KingSquare[opponentColourIndex];
  // The map without pawns is kept apart for the en-passant test, where the captured pawn's attacks
  // disappear.
  opponentAttackMapNoPawns = opponentSlidingAttackMap | opponentKnightAttacks | pre_->kingAttackBitboards[enemyKingSquare];
  opponentAttackMap = opponentAttackMapNoPawns | opponentPawnAttackMap;

  // Slider and knight targets are filtered by this mask: not our own piece, on the check ray when
  // in check, and an enemy piece in captures-only mode. The king and pawns apply their own rules.
  legalTargets_ = ~friendly & (inCheck ? checkRayBitmask : ~0ULL) &
                  (genQuiets ? ~0ULL : board->colourBitboards[opponentColourIndex]);
}

void MoveGenerator::FindPinsAndChecksAlongRays(uint64_t orthogonalSliders, uint64_t diagonalSliders, bool hasQueens) {
  // The first piece out from the king in each direction, and behind a friendly one the next.
  const uint64_t occupied = board->allPiecesBitboard;
  const uint64_t friendly = board->colourBitboards[friendlyColourIndex];
  int startDirIndex = 0;
  int endDirIndex = 8;
  // Without queens, a missing slider kind lets its four directions be skipped.
  if (!hasQueens) {
    startDirIndex = orthogonalSliders != 0 ? 0 : 4;
    endDirIndex = diagonalSliders != 0 ? 8 : 4;
  }
  const auto& kingRays = pre_->rayMasks[friendlyKingSquare];
  for (int dir = startDirIndex; dir < endDirIndex; dir++) {
    uint64_t blockers = kingRays[dir] & occupied;
    if (blockers == 0) continue;
    const bool positive = PrecomputedMoveData::directionIsPositive[dir];
    const uint64_t sliders = dir < 4 ? orthogonalSliders : diagonalSliders;
    int first = positive ? LowestSquare(blockers) : HighestSquare(blockers);
    if (BitBoardUtility::ContainsSquare(friendly, first)) {
      uint64_t behind = blockers & pre_->rayMasks[first][dir];
      if (behind == 0) continue;
      int second = positive ? LowestSquare(behind) : HighestSquare(behind);
      if (BitBoardUtility::ContainsSquare(sliders, second)) {
        pinsExistInPosition = true;
        // XOR with the ray beyond the slider keeps the squares from next to the king up to the
        // slider itself.
        pinRayBitmask |= kingRays[dir] ^ pre_->rayMasks[second][dir];
      }
    } else if (BitBoardUtility::ContainsSquare(sliders, first)) {
      checkRayBitmask |= kingRays[dir] ^ pre_->rayMasks[first][dir];
      inDoubleCheck = inCheck;
      inCheck = true;
    }
    // After a second check only king moves are generated, so further pins would not be used.
    if (inDoubleCheck) break;
  }
}

int MoveGenerator::FirstListedOn(const PieceList& list, uint64_t squares) {
  // Two pieces of one kind giving check only arise from a set-up position; the list decides which counts.
  if ((squares & (squares - 1)) == 0) return LowestSquare(squares);
  for (int i = 0; i < list.Count(); i++) {
    if (BitBoardUtility::ContainsSquare(squares, list[i])) return list[i];
  }
  // Reached when none of the squares is in the list; the lowest one then stands in.
  return LowestSquare(squares);
}

bool MoveGenerator::InCheckAfterEnPassant(int startSquare, int targetSquare, int epCapturedPawnSquare) {
  // Looked at as if the capture were made: start and captured squares empty, the pawn on the target.
  auto pieceAt = [&](int sq) {
    if (sq == startSquare || sq == epCapturedPawnSquare) return static_cast<int>(Piece::None);
    if (sq == targetSquare) return Piece::Pawn | friendlyColour;
    return board->Square[sq];
  };

  // If a slider, knight or king already attacks our king, the capture is refused outright; only a
  // check by a pawn can still be answered this way.
  if (BitBoardUtility::ContainsSquare(opponentAttackMapNoPawns, friendlyKingSquare)) return true;

  // Two pawns leave the rank together, which the pin search misses because it wants exactly one
  // piece between. With king a5, our pawn b5, enemy pawn c5 and rook h5, capturing on c6 bares the
  // whole rank. The scan goes to the side where the captured pawn stood.
  int dirIndex = epCapturedPawnSquare < friendlyKingSquare ? 2 : 3;
  for (int i = 0; i < pre_->numSquaresToEdge[friendlyKingSquare][dirIndex]; i++) {
    int squareIndex = friendlyKingSquare + directionOffsets[dirIndex] * (i + 1);
    int piece = pieceAt(squareIndex);
    if (piece != Piece::None) {
      if (Piece::IsColour(piece, opponentColour) && Piece::IsRookOrQueen(piece)) return true;
      break;
    }
  }

  // Pawn checks are looked up again with the captured pawn gone, so taking the pawn that gives
  // check passes while a check from another pawn still fails.
  for (int i = 0; i < 2; i++) {
    int dir = PrecomputedMoveData::pawnAttackDirections[friendlyColourIndex][i];
    if (pre_->numSquaresToEdge[friendlyKingSquare][dir] > 0) {
      int piece = pieceAt(friendlyKingSquare + directionOffsets[dir]);
      if (piece == (Piece::Pawn | opponentColour)) return true;
    }
  }
  return false;
}

}  // namespace twelve::chess
