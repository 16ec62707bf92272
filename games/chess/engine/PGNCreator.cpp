// Algebraic notation: castling, disambiguation by file then rank, captures, promotions, check and mate.
#include "games/chess/engine/PGNCreator.h"

#include "games/chess/engine/BoardRepresentation.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/MoveGenerator.h"

namespace twelve::chess {

// Turns moves into algebraic text by replaying them on a board. CreatePGN starts at the standard
// position and asks for the notation of each move before making it, because the text depends on
// what stands on the start and target squares beforehand. The FEN overload loads a board of its
// own and hands over to the board overload. That one makes the move briefly to look for check or
// mate, then takes it back. A move number precedes even plies, so ply 0 gives "1. " and ply 2
// gives "2. ".
std::string PGNCreator::CreatePGN(const std::vector<Move>& moves) {
  std::string pgn;
  Board board;
  board.LoadPosition(FenUtility::startFen);
  for (size_t plyCount = 0; plyCount < moves.size(); plyCount++) {
    std::string moveString = NotationFromMove(board, moves[plyCount]);
    board.MakeMove(moves[plyCount]);
    if (plyCount % 2 == 0) pgn += std::to_string(plyCount / 2 + 1) + ". ";
    pgn += moveString + " ";
  }
  return pgn;
}

std::string PGNCreator::NotationFromMove(const std::string& currentFen, Move move) {
  Board board;
  if (!board.LoadPosition(currentFen)) return "";
  return NotationFromMove(board, move);
}

std::string PGNCreator::NotationFromMove(Board& board, Move move) {
  MoveGenerator moveGen;
  int movePieceType = Piece::PieceType(board.Square[move.StartSquare()]);
  int capturedPieceType = Piece::PieceType(board.Square[move.TargetSquare()]);

  // Castling shows as a king step of two squares: from 4 to 6 the delta is 2, which is "O-O", and
  // from 4 to 2 it is -2.
  if (move.MoveFlag() == Move::Flag::Castling) {
    int delta = move.TargetSquare() - move.StartSquare();
    if (delta == 2) return "O-O";
    if (delta == -2) return "O-O-O";
  }

  std::string moveNotation = GetSymbolFromPieceType(movePieceType);

  // Pawns and kings need no search for rivals: a capturing pawn gets its file below, and a side
  // has one king.
  if (movePieceType != Piece::Pawn && movePieceType != Piece::King) {
    MoveList allMoves = moveGen.GenerateMoves(board);
    for (const Move& altMove : allMoves) {
      if (altMove.StartSquare() != move.StartSquare() && altMove.TargetSquare() == move.TargetSquare()) {
        if (Piece::PieceType(board.Square[altMove.StartSquare()]) == movePieceType) {
          int fromFileIndex = BoardRepresentation::FileIndex(move.StartSquare());
          int alternateFromFileIndex = BoardRepresentation::FileIndex(altMove.StartSquare());
          int fromRankIndex = BoardRepresentation::RankIndex(move.StartSquare());
          int alternateFromRankIndex = BoardRepresentation::RankIndex(altMove.StartSquare());
          // The file is preferred because it tells the two pieces apart whenever it differs. The
          // rank is used when both stand on one file, as with rooks on a1 and a5 that can both
          // reach a3, giving "R1a3".
          if (fromFileIndex != alternateFromFileIndex) {
            moveNotation += BoardRepresentation::fileNames[fromFileIndex];
            break;
          } else if (fromRankIndex != alternateFromRankIndex) {
            moveNotation += BoardRepresentation::rankNames[fromRankIndex];
            break;
          }
        }
      }
    }
  }

  if (capturedPieceType != 0) {
    if (movePieceType == Piece::Pawn) moveNotation += BoardRepresentation::fileNames[BoardRepresentation::FileIndex(move.StartSquare())];
    moveNotation += "x";
  } else if (move.MoveFlag() == Move::Flag::EnPassantCapture) {
    // The target square is empty in an en passant capture, so the piece test above can't see it
    // and the flag has to.
    moveNotation += BoardRepresentation::fileNames[BoardRepresentation::FileIndex(move.StartSquare())];
    moveNotation += "x";
  }

  moveNotation += BoardRepresentation::SquareNameFromIndex(move.TargetSquare());

  if (move.IsPromotion()) {
    moveNotation += '=';
    moveNotation += GetSymbolFromPieceType(move.PromotionPieceType());
  }

  // GenerateMoves must run on the position after the move, since InCheck takes no board and
  // reports on the last one generated. No replies without check is stalemate and gets no suffix.
  board.MakeMove(move, true);
  MoveList legalResponses = moveGen.GenerateMoves(board);
  if (moveGen.InCheck()) moveNotation += legalResponses.empty() ? "#" : "+";
  board.UnmakeMove(move, true);
  return moveNotation;
}

std::string PGNCreator::GetSymbolFromPieceType(int pieceType) {
  switch (pieceType) {
    case Piece::Rook: return "R";
    case Piece::Knight: return "N";
    case Piece::Bishop: return "B";
    case Piece::Queen: return "Q";
    case Piece::King: return "K";
    default: return "";
  }
}

}  // namespace twelve::chess
