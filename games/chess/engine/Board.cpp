// Loading, making and unmaking moves with incremental Zobrist keys.
#include "games/chess/engine/Board.h"

#include "games/chess/engine/EngineTrace.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/PrecomputedMoveData.h"
#include "games/chess/engine/Zobrist.h"

namespace twelve::chess {

namespace {
// Holds a position in parallel forms (squares, piece lists, bitboards, king squares and a hash
// key) and changes them together. LoadPosition parses and checks a FEN in a separate struct first,
// and only then resets the board and fills it. MakeMove patches each form by the difference and
// pushes a state word with what the move destroys; UnmakeMove reads that word to patch them back,
// then pops it. Moves are therefore undone in reverse order, with the same inSearch flag they were
// made with, on a board that was loaded first.
constexpr int pawnCapacity = 8, knightCapacity = 10, bishopCapacity = 10, rookCapacity = 10, queenCapacity = 9;

// Whether `square` is attacked by a piece of `colour` on the given squares (load-time check only).
bool AttackedBy(const std::array<int, 64>& squares, int square, int colour) {
  const auto& pre = PrecomputedMoveData::Get();
  // Walks each ray outwards to its first piece, which settles the ray: it either attacks or
  // shields whatever stands behind it. Directions 0 to 3 are tested for rooks and queens, 4 to 7
  // for bishops and queens.
  for (int dir = 0; dir < 8; dir++) {
    for (int n = 0; n < pre.numSquaresToEdge[square][dir]; n++) {
      int target = square + PrecomputedMoveData::directionOffsets[dir] * (n + 1);
      int piece = squares[target];
      if (piece == 0) continue;
      if (Piece::IsColour(piece, colour)) {
        bool slides = dir < 4 ? Piece::IsRookOrQueen(piece) : Piece::IsBishopOrQueen(piece);
        if (slides && Piece::PieceType(piece) != Piece::Pawn && Piece::PieceType(piece) != Piece::King) return true;
        // A king reaches one step only, so it counts just on the ray's first square. This also
        // catches two kings standing side by side.
        if (n == 0 && Piece::PieceType(piece) == Piece::King) return true;
      }
      break;
    }
  }
  for (int target : pre.knightMoves[square]) {
    if (squares[target] == (Piece::Knight | colour)) return true;
  }
  // A pawn of `colour` attacks `square` from the squares the other side's pawn would attack from it.
  const auto& from = colour == Piece::White ? pre.pawnAttacksBlack[square] : pre.pawnAttacksWhite[square];
  for (int target : from) {
    if (squares[target] == (Piece::Pawn | colour)) return true;
  }
  return false;
}

// Checks what the piece lists and the move generator rely on. Returns an empty text when the position is fine.
std::string ImpossiblePosition(const FenUtility::LoadedPositionInfo& info) {
  const char* sideNames[2] = {"white", "black"};
  for (int c = 0; c < 2; c++) {
    int colour = c == 0 ? Piece::White : Piece::Black;
    int count[8] = {};
    for (int sq = 0; sq < 64; sq++) {
      if (info.squares[sq] != 0 && Piece::IsColour(info.squares[sq], colour)) count[Piece::PieceType(info.squares[sq])]++;
    }
    std::string side = sideNames[c];
    if (count[Piece::King] != 1) return side + " has " + std::to_string(count[Piece::King]) + " kings, not one";
    if (count[Piece::Pawn] > pawnCapacity) return side + " has more than 8 pawns";
    // Each capacity is the starting count plus eight promotions: 2 + 8 for knights, bishops and
    // rooks, 1 + 8 for queens.
    if (count[Piece::Knight] > knightCapacity || count[Piece::Bishop] > bishopCapacity ||
        count[Piece::Rook] > rookCapacity || count[Piece::Queen] > queenCapacity) {
      return side + " has more pieces of one kind than the piece lists hold";
    }
    // Pieces beyond the starting set can only come from promotions, one per missing pawn; this also keeps
    // every later promotion within the list capacities.
    auto extra = [](int n, int start) { return n > start ? n - start : 0; };
    int promoted = extra(count[Piece::Queen], 1) + extra(count[Piece::Rook], 2) + extra(count[Piece::Bishop], 2) +
                   extra(count[Piece::Knight], 2);
    // With 7 pawns one is missing, so two queens pass (one extra) and three are refused (two
    // extra). The pawn count was limited to 8 above, so the right side is not negative.
    if (promoted > 8 - count[Piece::Pawn]) return side + " has more promoted pieces than missing pawns";
  }
  for (int file = 0; file < 8; file++) {
    if (Piece::PieceType(info.squares[file]) == Piece::Pawn || Piece::PieceType(info.squares[56 + file]) == Piece::Pawn) {
      return "a pawn stands on the first or last rank";
    }
  }
  // The mover could otherwise take the king, and MakeMove would then look for it in the shared
  // empty list, since kings have no piece list.
  int opponent = info.whiteToMove ? Piece::Black : Piece::White;
  int mover = info.whiteToMove ? Piece::White : Piece::Black;
  for (int sq = 0; sq < 64; sq++) {
    if (info.squares[sq] == (Piece::King | opponent) && AttackedBy(info.squares, sq, mover)) {
      return "the side not to move is in check";
    }
  }
  return "";
}

// Rights and en-passant files that the position cannot back are dropped: castling would move a rook that is
// not there, and en passant would take a pawn that is not there.
void DropUnbackedRights(FenUtility::LoadedPositionInfo& info) {
  auto has = [&](int sq, int piece) { return info.squares[sq] == piece; };
  bool whiteKing = has(4, Piece::King | Piece::White), blackKing = has(60, Piece::King | Piece::Black);
  auto drop = [](bool& right, bool keep, const char* name) {
    if (right && !keep) {
      right = false;
      EngineTrace::Log(std::string("FEN castling right ") + name + " dropped: king or rook not on its square");
    }
  };
  drop(info.whiteCastleKingside, whiteKing && has(7, Piece::Rook | Piece::White), "K");
  drop(info.whiteCastleQueenside, whiteKing && has(0, Piece::Rook | Piece::White), "Q");
  drop(info.blackCastleKingside, blackKing && has(63, Piece::Rook | Piece::Black), "k");
  drop(info.blackCastleQueenside, blackKing && has(56, Piece::Rook | Piece::Black), "q");
  if (info.epFile != 0) {
    // epFile is the file plus one, with 0 for none. For e6 with White to move, file is 4, target
    // is 40 + 4 = 44, and the black pawn must stand on 44 - 8 = 36, which is e5.
    int file = info.epFile - 1;
    // The side that just moved pushed a pawn two squares: it stands in front of the empty passed square.
    int target = info.whiteToMove ? 40 + file : 16 + file;
    int pawnSquare = info.whiteToMove ? target - 8 : target + 8;
    int pawn = Piece::Pawn | (info.whiteToMove ? Piece::Black : Piece::White);
    if (info.squares[target] != 0 || info.squares[pawnSquare] != pawn) {
      info.epFile = 0;
      EngineTrace::Log("FEN en-passant square dropped: no pawn has just passed it");
    }
  }
}
}  // namespace

Board::Board() { Initialize(); }

// Declaring the copy operations leaves the class without implicit moves, so a temporary Board that
// is passed on also gets list pointers of its own.
Board::Board(const Board& other) { *this = other; }

Board& Board::operator=(const Board& other) {
  if (this == &other) return *this;
  Square = other.Square;
  WhiteToMove = other.WhiteToMove;
  ColourToMove = other.ColourToMove;
  OpponentColour = other.OpponentColour;
  ColourToMoveIndex = other.ColourToMoveIndex;
  gameStateHistory = other.gameStateHistory;
  currentGameState = other.currentGameState;
  plyCount = other.plyCount;
  fiftyMoveCounter = other.fiftyMoveCounter;
  ZobristKey = other.ZobristKey;
  RepetitionPositionHistory = other.RepetitionPositionHistory;
  KingSquare = other.KingSquare;
  rooks = other.rooks;
  bishops = other.bishops;
  queens = other.queens;
  knights = other.knights;
  pawns = other.pawns;
  pieceBitboards = other.pieceBitboards;
  colourBitboards = other.colourBitboards;
  allPiecesBitboard = other.allPiecesBitboard;
  // The pointers in allPieceLists are rebuilt, not copied: copied ones would still lead into the
  // other board's lists, and a move made here would edit that board.
  LinkPieceLists();
  return *this;
}

void Board::LinkPieceLists() {
  // Slots not set below, among them both kings', keep the empty list, so looking up a king still
  // gives a valid pointer. That list has no room for a piece, which is why kings are tracked in
  // KingSquare instead.
  allPieceLists.fill(&emptyList_);
  for (int c = 0; c < 2; c++) {
    allPieceLists[Piece::Pawn + c * 8] = &pawns[c];
    allPieceLists[Piece::Knight + c * 8] = &knights[c];
    allPieceLists[Piece::Bishop + c * 8] = &bishops[c];
    allPieceLists[Piece::Rook + c * 8] = &rooks[c];
    allPieceLists[Piece::Queen + c * 8] = &queens[c];
  }
}

void Board::Initialize() {
  Square.fill(0);
  KingSquare = {0, 0};
  gameStateHistory.clear();
  RepetitionPositionHistory.clear();
  currentGameState = 0;
  ZobristKey = 0;
  plyCount = 0;
  fiftyMoveCounter = 0;
  WhiteToMove = true;
  ColourToMove = Piece::White;
  OpponentColour = Piece::Black;
  ColourToMoveIndex = WhiteIndex;
  pieceBitboards.fill(0);
  colourBitboards = {0, 0};
  allPiecesBitboard = 0;
  for (int c = 0; c < 2; c++) {
    knights[c] = PieceList(knightCapacity);
    pawns[c] = PieceList(pawnCapacity);
    rooks[c] = PieceList(rookCapacity);
    bishops[c] = PieceList(bishopCapacity);
    queens[c] = PieceList(queenCapacity);
  }
  LinkPieceLists();
}

void Board::LoadStartPosition() { LoadPosition(FenUtility::startFen); }

bool Board::LoadPosition(const std::string& fen, std::string* error) {
  FenUtility::LoadedPositionInfo loadedPosition;
  std::string why;
  if (!FenUtility::PositionFromFen(fen, loadedPosition, &why) ||
      !(why = ImpossiblePosition(loadedPosition)).empty()) {
    if (why.rfind("Malformed", 0) != 0) why = "Impossible position: " + why;
    EngineTrace::Log(why + " (" + fen + ")");
    if (error) *error = why;
    return false;
  }
  DropUnbackedRights(loadedPosition);

  Initialize();
  EngineTrace::Append("init");
  EngineTrace::Append("loaded pos");

  for (int squareIndex = 0; squareIndex < 64; squareIndex++) {
    int piece = loadedPosition.squares[squareIndex];
    Square[squareIndex] = piece;
    if (piece != Piece::None) {
      int pieceType = Piece::PieceType(piece);
      int pieceColourIndex = Piece::IsColour(piece, Piece::White) ? WhiteIndex : BlackIndex;
      if (pieceType == Piece::King) {
        KingSquare[pieceColourIndex] = squareIndex;
      } else {
        List(pieceType, pieceColourIndex).AddPieceAtSquare(squareIndex);
      }
      pieceBitboards[pieceType + pieceColourIndex * 8] |= 1ULL << squareIndex;
      colourBitboards[pieceColourIndex] |= 1ULL << squareIndex;
    }
  }
  allPiecesBitboard = colourBitboards[0] | colourBitboards[1];
  EngineTrace::Append("init pos");

  WhiteToMove = loadedPosition.whiteToMove;
  ColourToMove = WhiteToMove ? Piece::White : Piece::Black;
  OpponentColour = WhiteToMove ? Piece::Black : Piece::White;
  ColourToMoveIndex = WhiteToMove ? WhiteIndex : BlackIndex;
  EngineTrace::Append("color");
  EngineTrace::Append("castling\n");

  uint32_t whiteCastle = (loadedPosition.whiteCastleKingside ? 1u << 0 : 0) | (loadedPosition.whiteCastleQueenside ? 1u << 1 : 0);
  uint32_t blackCastle = (loadedPosition.blackCastleKingside ? 1u << 2 : 0) | (loadedPosition.blackCastleQueenside ? 1u << 3 : 0);
  // All four rights together with an en-passant file of e give 15 + (5 << 4) = 95.
  uint32_t epState = static_cast<uint32_t>(loadedPosition.epFile) << 4;
  uint32_t initialGameState = whiteCastle | blackCastle | epState;
  // This base word belongs to no move. It stays under the pushed ones, so undoing the first move
  // still finds a word to go back to.
  gameStateHistory.push_back(initialGameState);
  currentGameState = initialGameState;
  plyCount = loadedPosition.plyCount;
  EngineTrace::Append("history:" + std::to_string(initialGameState) + "\n");

  // The key is worked out from the board itself, so squares, side to move and state word must be
  // set first. Make and unmake only adjust it after this.
  ZobristKey = Zobrist::CalculateZobristKey(*this);
  EngineTrace::Append("zobrist\n");
  return true;
}

void Board::MakeMove(Move move, bool inSearch) {
  // Read before currentGameState is cleared: the old file and rights are needed later to take
  // their numbers out of the key.
  uint32_t oldEnPassantFile = (currentGameState >> 4) & 15;
  uint32_t originalCastleState = currentGameState & 15;
  uint32_t newCastleState = originalCastleState;
  currentGameState = 0;

  int opponentColourIndex = 1 - ColourToMoveIndex;
  int moveFrom = move.StartSquare();
  int moveTo = move.TargetSquare();

  int capturedPieceType = Piece::PieceType(Square[moveTo]);
  int movePiece = Square[moveFrom];
  int movePieceType = Piece::PieceType(movePiece);

  int moveFlag = move.MoveFlag();
  bool isPromotion = move.IsPromotion();
  bool isEnPassant = moveFlag == Move::Flag::EnPassantCapture;

  const uint64_t fromBit = 1ULL << moveFrom, toBit = 1ULL << moveTo;
  const int us8 = ColourToMoveIndex * 8, them8 = opponentColourIndex * 8;

  currentGameState |= static_cast<uint32_t>(capturedPieceType) << 8;
  if (capturedPieceType != 0 && !isEnPassant) {
    ZobristKey ^= Zobrist::piecesArray[capturedPieceType][opponentColourIndex][moveTo];
    List(capturedPieceType, opponentColourIndex).RemovePieceAtSquare(moveTo);
    pieceBitboards[capturedPieceType + them8] ^= toBit;
    colourBitboards[opponentColourIndex] ^= toBit;
  }

  if (movePieceType == Piece::King) {
    KingSquare[ColourToMoveIndex] = moveTo;
    newCastleState &= WhiteToMove ? whiteCastleMask : blackCastleMask;
  } else {
    // For a promotion this takes the pawn to the last rank in its list, which is why it is removed
    // at moveTo further down and not at moveFrom.
    List(movePieceType, ColourToMoveIndex).MovePiece(moveFrom, moveTo);
  }

  // Stays the moving piece unless the move promotes. The shared updates below read it for square,
  // bitboard and key, so they need no promotion case.
  int pieceOnTargetSquare = movePiece;

  if (isPromotion) {
    int promoteType = move.PromotionPieceType();
    List(promoteType, ColourToMoveIndex).AddPieceAtSquare(moveTo);
    pieceOnTargetSquare = promoteType | ColourToMove;
    pawns[ColourToMoveIndex].RemovePieceAtSquare(moveTo);
  } else {
    switch (moveFlag) {
      case Move::Flag::EnPassantCapture: {
        // The captured pawn stands behind the target square. White's e5 to d6 has moveTo 43, so
        // the black pawn is on 43 - 8 = 35, which is d5.
        int epPawnSquare = moveTo + (ColourToMove == Piece::White ? -8 : 8);
        // The whole piece code goes in here, colour included, unlike the bare type stored for
        // other captures. UnmakeMove rebuilds this pawn from the move flag and not from the word.
        currentGameState |= static_cast<uint32_t>(Square[epPawnSquare]) << 8;
        Square[epPawnSquare] = 0;
        pawns[opponentColourIndex].RemovePieceAtSquare(epPawnSquare);
        ZobristKey ^= Zobrist::piecesArray[Piece::Pawn][opponentColourIndex][epPawnSquare];
        pieceBitboards[Piece::Pawn + them8] ^= 1ULL << epPawnSquare;
        colourBitboards[opponentColourIndex] ^= 1ULL << epPawnSquare;
        break;
      }
      case Move::Flag::Castling: {
        // The flag does not tell the wing, so the king's target does. With the king on g1 (6) the
        // rook goes from 7 to 5; with the king on c1 (2) it goes from 0 to 3.
        bool kingside = moveTo == BoardRepresentation::g1 || moveTo == BoardRepresentation::g8;
        int castlingRookFromIndex = kingside ? moveTo + 1 : moveTo - 2;
        int castlingRookToIndex = kingside ? moveTo - 1 : moveTo + 1;
        Square[castlingRookFromIndex] = Piece::None;
        Square[castlingRookToIndex] = Piece::Rook | ColourToMove;
        rooks[ColourToMoveIndex].MovePiece(castlingRookFromIndex, castlingRookToIndex);
        ZobristKey ^= Zobrist::piecesArray[Piece::Rook][ColourToMoveIndex][castlingRookFromIndex];
        ZobristKey ^= Zobrist::piecesArray[Piece::Rook][ColourToMoveIndex][castlingRookToIndex];
        uint64_t rookBits = (1ULL << castlingRookFromIndex) | (1ULL << castlingRookToIndex);
        pieceBitboards[Piece::Rook + us8] ^= rookBits;
        colourBitboards[ColourToMoveIndex] ^= rookBits;
        break;
      }
    }
  }

  Square[moveTo] = pieceOnTargetSquare;
  Square[moveFrom] = 0;
  // The mover leaves as its own type and arrives as the type on the target, so a promotion to a
  // queen clears a pawn bit and sets a queen bit.
  pieceBitboards[movePieceType + us8] ^= fromBit;
  pieceBitboards[Piece::PieceType(pieceOnTargetSquare) + us8] ^= toBit;
  colourBitboards[ColourToMoveIndex] ^= fromBit | toBit;
  allPiecesBitboard = colourBitboards[0] | colourBitboards[1];

  if (moveFlag == Move::Flag::PawnTwoForward) {
    // A pawn going from e2 to e4 starts on 12, file 4, so 5 goes into bits 4 to 7. It is recorded
    // even when no enemy pawn stands ready to capture, and the key then differs too.
    int file = BoardRepresentation::FileIndex(moveFrom) + 1;
    currentGameState |= static_cast<uint32_t>(file) << 4;
    ZobristKey ^= Zobrist::enPassantFile[file];
  }

  if (originalCastleState != 0) {
    // Testing both ends covers a rook that leaves its corner and one that is captured there. The
    // a1 test can be an else: while a white right remains, the king on e1 blocks the way between
    // h1 and a1. Black's corners need a test of their own, since a rook taking from h1 to h8 ends
    // a right on each side.
    if (moveTo == BoardRepresentation::h1 || moveFrom == BoardRepresentation::h1) {
      newCastleState &= whiteCastleKingsideMask;
    } else if (moveTo == BoardRepresentation::a1 || moveFrom == BoardRepresentation::a1) {
      newCastleState &= whiteCastleQueensideMask;
    }
    if (moveTo == BoardRepresentation::h8 || moveFrom == BoardRepresentation::h8) {
      newCastleState &= blackCastleKingsideMask;
    } else if (moveTo == BoardRepresentation::a8 || moveFrom == BoardRepresentation::a8) {
      newCastleState &= blackCastleQueensideMask;
    }
  }

  ZobristKey ^= Zobrist::sideToMove;
  ZobristKey ^= Zobrist::piecesArray[movePieceType][ColourToMoveIndex][moveFrom];
  ZobristKey ^= Zobrist::piecesArray[Piece::PieceType(pieceOnTargetSquare)][ColourToMoveIndex][moveTo];
  if (oldEnPassantFile != 0) ZobristKey ^= Zobrist::enPassantFile[oldEnPassantFile];
  // The table is indexed by all four rights together, so the old combination is taken out and the
  // new one put in. When White's king moves with all rights intact, entry 15 goes out and entry 12
  // comes in.
  if (newCastleState != originalCastleState) {
    ZobristKey ^= Zobrist::castlingRights[originalCastleState];
    ZobristKey ^= Zobrist::castlingRights[newCastleState];
  }

  currentGameState |= newCastleState;
  currentGameState |= static_cast<uint32_t>(fiftyMoveCounter) << 14;
  gameStateHistory.push_back(currentGameState);

  WhiteToMove = !WhiteToMove;
  ColourToMove = WhiteToMove ? Piece::White : Piece::Black;
  OpponentColour = WhiteToMove ? Piece::Black : Piece::White;
  ColourToMoveIndex = 1 - ColourToMoveIndex;
  plyCount++;
  fiftyMoveCounter++;

  if (!inSearch) {
    // An en-passant capture counts through its pawn, although capturedPieceType is 0 for it. No
    // earlier position can recur after a pawn move or capture, so the old keys are dropped.
    if (movePieceType == Piece::Pawn || capturedPieceType != Piece::None) {
      RepetitionPositionHistory.clear();
      fiftyMoveCounter = 0;
    } else {
      RepetitionPositionHistory.push_back(ZobristKey);
    }
  }
}

void Board::UnmakeMove(Move move, bool inSearch) {
  // The side to move is now the opponent of the one that made the move. Flipping the colours first
  // lets the rest be written from the mover's side, as in MakeMove.
  int opponentColourIndex = ColourToMoveIndex;
  bool undoingWhiteMove = OpponentColour == Piece::White;
  ColourToMove = OpponentColour;
  OpponentColour = undoingWhiteMove ? Piece::Black : Piece::White;
  ColourToMoveIndex = 1 - ColourToMoveIndex;
  WhiteToMove = !WhiteToMove;

  uint32_t originalCastleState = currentGameState & 0b1111;

  int capturedPieceType = static_cast<int>((currentGameState >> 8) & 63);
  int capturedPiece = capturedPieceType == 0 ? 0 : capturedPieceType | OpponentColour;

  int movedFrom = move.StartSquare();
  int movedTo = move.TargetSquare();
  int moveFlags = move.MoveFlag();
  bool isEnPassant = moveFlags == Move::Flag::EnPassantCapture;
  bool isPromotion = move.IsPromotion();

  // Read before the squares are restored. After a promotion the target holds the new piece, so the
  // type that left the start square has to be taken as a pawn.
  int toSquarePieceType = Piece::PieceType(Square[movedTo]);
  int movedPieceType = isPromotion ? Piece::Pawn : toSquarePieceType;

  ZobristKey ^= Zobrist::sideToMove;
  ZobristKey ^= Zobrist::piecesArray[movedPieceType][ColourToMoveIndex][movedFrom];
  ZobristKey ^= Zobrist::piecesArray[toSquarePieceType][ColourToMoveIndex][movedTo];

  uint32_t oldEnPassantFile = (currentGameState >> 4) & 15;
  if (oldEnPassantFile != 0) ZobristKey ^= Zobrist::enPassantFile[oldEnPassantFile];

  // An en-passant capture keeps the pawn's whole code in the state; its type is taken out here.
  const uint64_t fromBit = 1ULL << movedFrom, toBit = 1ULL << movedTo;
  const int us8 = ColourToMoveIndex * 8, them8 = opponentColourIndex * 8;
  pieceBitboards[toSquarePieceType + us8] ^= toBit;
  pieceBitboards[movedPieceType + us8] ^= fromBit;
  colourBitboards[ColourToMoveIndex] ^= fromBit | toBit;

  if (capturedPieceType != 0 && !isEnPassant) {
    ZobristKey ^= Zobrist::piecesArray[capturedPieceType][opponentColourIndex][movedTo];
    List(capturedPieceType, opponentColourIndex).AddPieceAtSquare(movedTo);
    pieceBitboards[capturedPieceType + them8] ^= toBit;
    colourBitboards[opponentColourIndex] ^= toBit;
  }

  if (movedPieceType == Piece::King) {
    KingSquare[ColourToMoveIndex] = movedFrom;
  } else if (!isPromotion) {
    // A promotion is left out because the piece on the target is in another list than the pawn;
    // both lists are put right below.
    List(movedPieceType, ColourToMoveIndex).MovePiece(movedTo, movedFrom);
  }

  Square[movedFrom] = movedPieceType | ColourToMove;
  Square[movedTo] = capturedPiece;

  if (isPromotion) {
    pawns[ColourToMoveIndex].AddPieceAtSquare(movedFrom);
    List(move.PromotionPieceType(), ColourToMoveIndex).RemovePieceAtSquare(movedTo);
  } else if (isEnPassant) {
    int epIndex = movedTo + (ColourToMove == Piece::White ? -8 : 8);
    // The square was just filled with the code from the state word, but the captured pawn stood
    // elsewhere; it goes back on epIndex.
    Square[movedTo] = 0;
    Square[epIndex] = Piece::Pawn | OpponentColour;
    pawns[opponentColourIndex].AddPieceAtSquare(epIndex);
    ZobristKey ^= Zobrist::piecesArray[Piece::Pawn][opponentColourIndex][epIndex];
    pieceBitboards[Piece::Pawn + them8] ^= 1ULL << epIndex;
    colourBitboards[opponentColourIndex] ^= 1ULL << epIndex;
  } else if (moveFlags == Move::Flag::Castling) {
    bool kingside = movedTo == BoardRepresentation::g1 || movedTo == BoardRepresentation::g8;
    int castlingRookFromIndex = kingside ? movedTo + 1 : movedTo - 2;
    int castlingRookToIndex = kingside ? movedTo - 1 : movedTo + 1;
    Square[castlingRookToIndex] = 0;
    Square[castlingRookFromIndex] = Piece::Rook | ColourToMove;
    rooks[ColourToMoveIndex].MovePiece(castlingRookToIndex, castlingRookFromIndex);
    ZobristKey ^= Zobrist::piecesArray[Piece::Rook][ColourToMoveIndex][castlingRookFromIndex];
    ZobristKey ^= Zobrist::piecesArray[Piece::Rook][ColourToMoveIndex][castlingRookToIndex];
    uint64_t rookBits = (1ULL << castlingRookFromIndex) | (1ULL << castlingRookToIndex);
    pieceBitboards[Piece::Rook + us8] ^= rookBits;
    colourBitboards[ColourToMoveIndex] ^= rookBits;
  }
  allPiecesBitboard = colourBitboards[0] | colourBitboards[1];

  gameStateHistory.pop_back();
  currentGameState = gameStateHistory.back();

  fiftyMoveCounter = static_cast<int>((currentGameState & 0xFFFFC000u) >> 14);
  uint32_t newEnPassantFile = (currentGameState >> 4) & 15;
  if (newEnPassantFile != 0) ZobristKey ^= Zobrist::enPassantFile[newEnPassantFile];

  uint32_t newCastleState = currentGameState & 0b1111;
  if (newCastleState != originalCastleState) {
    ZobristKey ^= Zobrist::castlingRights[originalCastleState];
    ZobristKey ^= Zobrist::castlingRights[newCastleState];
  }

  plyCount--;
  // A pawn move or capture left the list empty, so it has no key of its own to take out.
  if (!inSearch && !RepetitionPositionHistory.empty()) RepetitionPositionHistory.pop_back();
}

}  // namespace twelve::chess
