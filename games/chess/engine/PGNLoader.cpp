// Move-text reading.
#include "games/chess/engine/PGNLoader.h"

#include <sstream>

#include "games/chess/engine/BoardRepresentation.h"
#include "games/chess/engine/EngineTrace.h"
#include "games/chess/engine/TextUtility.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/MoveGenerator.h"

namespace twelve::chess {

namespace {

// Reads move text by comparing it with the legal moves of the current position rather than by
// computing squares from it. MovesFromPGN splits the text into words and passes the move words to
// MovesFromAlgebraic, which replays them from the start position. There, MoveFromAlgebraic
// generates the legal moves and returns the first that fits. A match has to be made on the board
// before the next word is read, as that word describes the following position. FileOf gives the
// index of a file letter or -1, which separates pawn moves from piece moves.
int FileOf(char c) {
  std::string files = BoardRepresentation::fileNames;
  size_t at = files.find(c);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}
}  // namespace

std::vector<Move> PGNLoader::MovesFromPGN(const std::string& pgn, int maxPlyCount) {
  std::string text = pgn;
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  std::vector<std::string> algebraicMoves;
  size_t pos = 0;
  // The limit counts accepted move words, so move numbers and results don't use it up. With a
  // trailing space pos ends up equal to the text size; substr then gives an empty word, which is
  // skipped, and the loop ends.
  while (pos <= text.size() && static_cast<int>(algebraicMoves.size()) < maxPlyCount) {
    size_t space = text.find(' ', pos);
    std::string entry = Trim(text.substr(pos, space == std::string::npos ? std::string::npos : space - pos));
    if (!entry.empty() && entry.find('.') == std::string::npos && entry != "1/2-1/2" && entry != "1-0" && entry != "0-1") {
      algebraicMoves.push_back(entry);
    }
    if (space == std::string::npos) break;
    pos = space + 1;
  }
  return MovesFromAlgebraic(algebraicMoves);
}

std::vector<Move> PGNLoader::MovesFromAlgebraic(const std::vector<std::string>& algebraicMoves) {
  Board board;
  board.LoadPosition(FenUtility::startFen);
  std::vector<Move> moves;
  for (size_t i = 0; i < algebraicMoves.size(); i++) {
    Move move = MoveFromAlgebraic(board, Trim(algebraicMoves[i]));
    // The moves matched so far are returned, so a result shorter than the input tells the caller
    // that reading stopped early.
    if (move.IsInvalid()) {
      std::string pgn;
      for (const std::string& s : algebraicMoves) pgn += s + " ";
      EngineTrace::Log("illegal move in supplied pgn: " + algebraicMoves[i] + " move index: " + std::to_string(i));
      EngineTrace::Log("problematic pgn: " + pgn);
      return moves;
    }
    moves.push_back(move);
    board.MakeMove(move);
  }
  return moves;
}

Move PGNLoader::MoveFromAlgebraic(const Board& board, std::string algebraicMove) {
  MoveGenerator moveGenerator;
  std::string stripped;
  for (char c : algebraicMove) {
    // Dropping these marks leaves fewer shapes to match: "O-O" becomes "OO", "exd5" becomes "ed5"
    // and "Nbxd7+" becomes "Nbd7".
    if (c != '+' && c != '#' && c != 'x' && c != '-') stripped += c;
  }
  algebraicMove = stripped;
  // Text made up of nothing but dropped marks ends here, so the n - 1 and n - 2 indexes below
  // don't start from a length of zero.
  if (algebraicMove.empty()) return Move::InvalidMove();

  MoveList allMoves = moveGenerator.GenerateMoves(board);
  for (const Move& moveToTest : allMoves) {
    int moveFromIndex = moveToTest.StartSquare();
    int moveToIndex = moveToTest.TargetSquare();
    int movePieceType = Piece::PieceType(board.Square[moveFromIndex]);
    Coord fromCoord = BoardRepresentation::CoordFromIndex(moveFromIndex);
    Coord toCoord = BoardRepresentation::CoordFromIndex(moveToIndex);
    const size_t n = algebraicMove.size();

    if (algebraicMove == "OO") {
      // A king step of two squares is what marks castling in the generated list; the sign of the
      // difference gives the side.
      if (movePieceType == Piece::King && moveToIndex - moveFromIndex == 2) return moveToTest;
    } else if (algebraicMove == "OOO") {
      if (movePieceType == Piece::King && moveToIndex - moveFromIndex == -2) return moveToTest;
    } else if (FileOf(algebraicMove[0]) != -1) {
      // Case matters here: "b" is a file and so a pawn move, while "B" is a bishop and goes to the
      // last branch.
      if (movePieceType != Piece::Pawn) continue;
      if (FileOf(algebraicMove[0]) != fromCoord.fileIndex) continue;
      if (algebraicMove.find('=') != std::string::npos) {
        if (toCoord.rankIndex == 0 || toCoord.rankIndex == 7) {
          // Five characters mean a capture, as in "exd8=Q" stripped to "ed8=Q", where the second
          // character is the target file. "e8=Q" has four and skips this test.
          if (n == 5) {
            if (FileOf(algebraicMove[1]) != toCoord.fileIndex) continue;
          }
          int promotionPieceType = GetPieceTypeFromSymbol(algebraicMove[n - 1]);
          // The generator lists one move per promotion piece, so the last letter picks among moves
          // with the same squares.
          if (moveToTest.PromotionPieceType() != promotionPieceType) continue;
          return moveToTest;
        }
      } else if (n >= 2) {
        // The target is read from the end, so "e4" and "ed5" work alike; the first character has
        // already fixed the start file.
        char targetFile = algebraicMove[n - 2];
        char targetRank = algebraicMove[n - 1];
        if (BoardRepresentation::fileNames[toCoord.fileIndex] == targetFile &&
            BoardRepresentation::rankNames[toCoord.rankIndex] == targetRank) {
          return moveToTest;
        }
      }
    } else {
      int movePieceTypeFromText = GetPieceTypeFromSymbol(algebraicMove[0]);
      // A piece move needs at least its letter and a two-character square, which also keeps the
      // indexes below in range.
      if (movePieceTypeFromText != movePieceType || n < 3) continue;
      char targetFile = algebraicMove[n - 2];
      char targetRank = algebraicMove[n - 1];
      if (BoardRepresentation::fileNames[toCoord.fileIndex] == targetFile &&
          BoardRepresentation::rankNames[toCoord.rankIndex] == targetRank) {
        // With four characters the second one is a start file or a start rank, as in "Nbd7" or
        // "N1f3". A candidate starting elsewhere is passed over and the search goes on.
        if (n == 4) {
          char disambiguationChar = algebraicMove[1];
          if (FileOf(disambiguationChar) != -1) {
            if (FileOf(disambiguationChar) != fromCoord.fileIndex) continue;
          } else if (BoardRepresentation::rankNames[fromCoord.rankIndex] != disambiguationChar) {
            continue;
          }
        }
        return moveToTest;
      }
    }
  }
  return Move::InvalidMove();
}

int PGNLoader::GetPieceTypeFromSymbol(char symbol) {
  switch (symbol) {
    case 'R': return Piece::Rook;
    case 'N': return Piece::Knight;
    case 'B': return Piece::Bishop;
    case 'Q': return Piece::Queen;
    case 'K': return Piece::King;
    default: return Piece::None;
  }
}

}  // namespace twelve::chess
