// FEN grammar check, reader and writer.
#include "games/chess/engine/FenUtility.h"

#include <sstream>
#include <vector>

#include "games/chess/engine/Board.h"
#include "games/chess/engine/BoardRepresentation.h"
#include "games/chess/engine/Piece.h"

namespace twelve::chess {

namespace {
// Checks FEN text against the grammar, reads it into a LoadedPositionInfo and writes a board back
// as FEN. PositionFromFen runs IsWellFormed first and then reads the fields without repeating its
// checks, so its array indexes and number conversion rely on them; a rule loosened in the check
// needs a guard in the reader. Both split the text with SplitFields, and the fields after the
// second are optional. CurrentFen works separately, from a board's squares, packed state bits and
// counters.
std::vector<std::string> SplitFields(const std::string& fen) {
  std::vector<std::string> fields;
  std::istringstream in(fen);
  std::string f;
  while (in >> f) fields.push_back(f);
  return fields;
}

bool AllDigits(const std::string& s) {
  // Six digits keep the value at 999999 or less, so the std::stoi in PositionFromFen can neither
  // overflow nor throw.
  if (s.empty() || s.size() > 6) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Returns false in each case, so a check can report and leave in one statement; a null error drops
// the message.
bool Fail(std::string* error, const std::string& why) {
  if (error) *error = "Malformed FEN: " + why;
  return false;
}
}  // namespace

int FenUtility::PieceTypeFromSymbol(char c) {
  switch (c) {
    case 'k': return Piece::King;
    case 'p': return Piece::Pawn;
    case 'n': return Piece::Knight;
    case 'b': return Piece::Bishop;
    case 'r': return Piece::Rook;
    case 'q': return Piece::Queen;
    default: return Piece::None;
  }
}

bool FenUtility::IsWellFormed(const std::string& fen, std::string* error) {
  for (char c : fen) {
    // Tabs and line breaks are refused here because SplitFields would otherwise take them as
    // separators. Where char is signed, bytes above 127 are negative and fail the first
    // comparison.
    if (c != ' ' && (c < 33 || c > 126)) return Fail(error, "unexpected character");
  }
  std::vector<std::string> fields = SplitFields(fen);
  if (fields.size() < 2) return Fail(error, "needs at least the placement and the side to move");
  if (fields.size() > 6) return Fail(error, "more than six fields");

  // Ranks are counted from the top in text order, so 0 is the eighth rank and the messages print 8
  // - rank.
  int rank = 0, file = 0;
  for (char c : fields[0]) {
    if (c == '/') {
      if (file != 8) return Fail(error, "rank " + std::to_string(8 - rank) + " does not hold eight squares");
      rank++;
      file = 0;
      if (rank > 7) return Fail(error, "more than eight ranks");
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
    } else if (PieceTypeFromSymbol(static_cast<char>(c | 0x20)) != Piece::None) {
      file++;
    } else {
      return Fail(error, std::string("unknown piece letter '") + c + "'");
    }
    // Tested after each symbol, so "ppppp4" fails at the 4, where the count reaches 9.
    if (file > 8) return Fail(error, "rank " + std::to_string(8 - rank) + " holds more than eight squares");
  }
  // No slash follows the last rank, so its width is checked here. Seven slashes leave rank at 7.
  if (rank != 7 || file != 8) return Fail(error, "the placement does not describe eight ranks of eight squares");

  if (fields[1] != "w" && fields[1] != "b") return Fail(error, "the side to move must be w or b");

  if (fields.size() > 2 && fields[2] != "-") {
    const std::string order = "KQkq";
    size_t last = 0;
    bool first = true;
    for (char c : fields[2]) {
      size_t at = order.find(c);
      if (at == std::string::npos) return Fail(error, "castling must be - or letters of KQkq");
      // Each letter must stand later in KQkq than the one before, which rules out repeats as well
      // as disorder: "Kk" passes, "KK" and "kK" fail. The first flag is needed because last starts
      // at 0, which is K's own place.
      if (!first && at <= last) return Fail(error, "castling letters repeat or are out of order");
      last = at;
      first = false;
    }
  }
  if (fields.size() > 3 && fields[3] != "-") {
    const std::string& ep = fields[3];
    if (ep.size() != 2 || ep[0] < 'a' || ep[0] > 'h' || (ep[1] != '3' && ep[1] != '6')) {
      return Fail(error, "en passant must be - or a square on rank 3 or 6");
    }
  }
  if (fields.size() > 4 && !AllDigits(fields[4])) return Fail(error, "the half-move clock must be a number");
  if (fields.size() > 5 && !AllDigits(fields[5])) return Fail(error, "the move number must be a number");
  return true;
}

bool FenUtility::PositionFromFen(const std::string& fen, LoadedPositionInfo& info, std::string* error) {
  if (!IsWellFormed(fen, error)) return false;
  LoadedPositionInfo loaded;
  std::vector<std::string> fields = SplitFields(fen);

  int file = 0, rank = 7;
  for (char symbol : fields[0]) {
    if (symbol == '/') {
      file = 0;
      rank--;
    } else if (symbol >= '1' && symbol <= '8') {
      file += symbol - '0';
    } else {
      int pieceColour = (symbol >= 'A' && symbol <= 'Z') ? Piece::White : Piece::Black;
      // 0x20 is the ASCII case bit: 'N' (0x4E) becomes 'n' (0x6E), so one switch serves both
      // colours.
      int pieceType = PieceTypeFromSymbol(static_cast<char>(symbol | 0x20));
      // FEN starts with the eighth rank, so a piece on a8 goes to index 56 and one on h1 to index
      // 7.
      loaded.squares[rank * 8 + file] = pieceType | pieceColour;
      file++;
    }
  }

  loaded.whiteToMove = fields[1] == "w";

  // A missing castling field grants all four rights, while "-" grants none.
  std::string castlingRights = fields.size() > 2 ? fields[2] : "KQkq";
  loaded.whiteCastleKingside = castlingRights.find('K') != std::string::npos;
  loaded.whiteCastleQueenside = castlingRights.find('Q') != std::string::npos;
  loaded.blackCastleKingside = castlingRights.find('k') != std::string::npos;
  loaded.blackCastleQueenside = castlingRights.find('q') != std::string::npos;

  if (fields.size() > 3) {
    std::string files = BoardRepresentation::fileNames;
    size_t at = files.find(fields[3][0]);
    // "e3" is found at 4 and stored as 5; "-" is not a file name and gives 0. The rank digit is
    // not kept.
    loaded.epFile = at == std::string::npos ? 0 : static_cast<int>(at) + 1;
  }
  if (fields.size() > 4) loaded.plyCount = std::stoi(fields[4]);

  info = loaded;
  return true;
}

std::string FenUtility::CurrentFen(const Board& board) {
  std::string fen;
  for (int rank = 7; rank >= 0; rank--) {
    // Restarts on each rank because a run of empty squares cannot cross a '/'. Two empty squares,
    // a white rook and five more empty ones become "2R5".
    int numEmptyFiles = 0;
    for (int file = 0; file < 8; file++) {
      int piece = board.Square[rank * 8 + file];
      if (piece != 0) {
        if (numEmptyFiles != 0) {
          fen += std::to_string(numEmptyFiles);
          numEmptyFiles = 0;
        }
        bool isBlack = Piece::IsColour(piece, Piece::Black);
        char c = '?';
        switch (Piece::PieceType(piece)) {
          case Piece::Rook: c = 'R'; break;
          case Piece::Knight: c = 'N'; break;
          case Piece::Bishop: c = 'B'; break;
          case Piece::Queen: c = 'Q'; break;
          case Piece::King: c = 'K'; break;
          case Piece::Pawn: c = 'P'; break;
        }
        fen += isBlack ? static_cast<char>(c | 0x20) : c;
      } else {
        numEmptyFiles++;
      }
    }
    if (numEmptyFiles != 0) fen += std::to_string(numEmptyFiles);
    if (rank != 0) fen += '/';
  }

  fen += ' ';
  fen += board.WhiteToMove ? 'w' : 'b';

  // Bits 0 to 3 hold the castling rights in KQkq order and bits 4 to 7 the en passant file, from
  // 1, or 0 for none. A low byte of 0x5F means all four rights and file e.
  uint32_t state = board.currentGameState;
  bool whiteKingside = (state & 1) == 1;
  bool whiteQueenside = ((state >> 1) & 1) == 1;
  bool blackKingside = ((state >> 2) & 1) == 1;
  bool blackQueenside = ((state >> 3) & 1) == 1;
  fen += ' ';
  if (whiteKingside) fen += 'K';
  if (whiteQueenside) fen += 'Q';
  if (blackKingside) fen += 'k';
  if (blackQueenside) fen += 'q';
  if ((state & 15) == 0) fen += '-';

  fen += ' ';
  int epFile = static_cast<int>((state >> 4) & 15);
  if (epFile == 0) {
    fen += '-';
  } else {
    fen += BoardRepresentation::fileNames[epFile - 1];
    // The target square lies behind the pawn that just advanced two squares. With White to move
    // that pawn is black, so the rank is 6.
    fen += board.WhiteToMove ? '6' : '3';
  }

  fen += ' ';
  fen += std::to_string(board.fiftyMoveCounter);
  fen += ' ';
  // The move number rises after Black's move: plies 0 and 1 give 1, plies 2 and 3 give 2.
  fen += std::to_string(board.plyCount / 2 + 1);
  return fen;
}

}  // namespace twelve::chess
