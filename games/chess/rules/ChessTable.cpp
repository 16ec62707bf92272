// FEN reading and writing of the chess table.
#include "games/chess/rules/ChessTable.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace twelve::chess {

// Turns a FEN text into a table and back, with the square names used on the way. Reading fills a
// local table field by field and hands it out only when all six fields pass, so a bad text never
// yields a half-filled position. It checks form, not chess sense: missing kings, or castling
// rights without a rook, are accepted.
std::string ChessTable::SquareName(int square) {
  if (square < 0 || square > 63) return "-";
  return std::string(1, static_cast<char>('a' + File(square))) + static_cast<char>('1' + Rank(square));
}

int ChessTable::SquareFromName(const std::string& name) {
  if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8') return -1;
  return (name[0] - 'a') + 8 * (name[1] - '1');
}

int ChessTable::PieceTypeToId(char piece) {
  switch (std::tolower(static_cast<unsigned char>(piece))) {
    case 'p': return 0;
    case 'n': return 1;
    case 'b': return 2;
    case 'r': return 3;
    case 'q': return 4;
    case 'k': return 5;
    default: return -1;
  }
}

namespace {
// The six-digit cap keeps std::stoi within int range, so it cannot throw; `out` stays as it was on
// failure.
bool ReadCounter(const std::string& text, int& out) {
  if (text.empty() || text.size() > 6) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  out = std::stoi(text);
  return true;
}
}  // namespace

std::optional<ChessTable> ChessTable::FromFen(const std::string& fen) {
  std::istringstream in(fen);
  std::vector<std::string> f;
  for (std::string word; in >> word;) f.push_back(word);
  // Splitting on blanks drops the one Fen puts at the end, so its output can be read back.
  if (f.size() != 6) return std::nullopt;
  ChessTable t;
  int rank = 7, file = 0;
  for (char c : f[0]) {
    if (c == '/') {
      // A slash is accepted only after eight files, and not after the lowest rank, so a ninth rank
      // is refused.
      if (file != 8 || rank == 0) return std::nullopt;
      rank--;
      file = 0;
    } else if (c >= '1' && c <= '8') {
      // A digit skips empty squares: "4P3" runs the file through 0, 4, 5 and 8 and puts the pawn
      // on file 4.
      file += c - '0';
      if (file > 8) return std::nullopt;
    } else if (PieceTypeToId(c) >= 0) {
      if (file >= 8) return std::nullopt;
      int square = rank * 8 + file;
      t.squares[square] = c;
      if (c == 'K') t.whiteKing = square;
      if (c == 'k') t.blackKing = square;
      file++;
    } else {
      return std::nullopt;
    }
  }
  if (rank != 0 || file != 8) return std::nullopt;
  if (f[1] != "w" && f[1] != "b") return std::nullopt;
  t.isBlack = f[1] == "b";
  if (f[2] != "-") {
    for (char c : f[2])
      if (std::string("KQkq").find(c) == std::string::npos) return std::nullopt;
  }
  t.wCastleKS = f[2].find('K') != std::string::npos;
  t.wCastleQS = f[2].find('Q') != std::string::npos;
  t.bCastleKS = f[2].find('k') != std::string::npos;
  t.bCastleQS = f[2].find('q') != std::string::npos;
  if (f[3] != "-") {
    int square = SquareFromName(f[3]);
    if (square < 0) return std::nullopt;
    t.SetEnPassant(square);
  }
  if (!ReadCounter(f[4], t.halfMoveClock) || !ReadCounter(f[5], t.fullMove)) return std::nullopt;
  return t;
}

void ChessTable::SetEnPassant(int pos) {
  if (pos < 0 || pos > 63) {
    enPassantPos = enPassantEat = enPassantDur = -1;
    return;
  }
  enPassantPos = pos;
  enPassantDur = 1;
  // The square 20 (e3) gives the pawn on 28, and 44 (e6) gives the one on 36.
  enPassantEat = Rank(pos) == 2 ? pos + 8 : pos - 8;
}

void ChessTable::RemoveEnpassant() {
  enPassantDur = 0;
  enPassantPos = enPassantEat = -1;
}

std::string ChessTable::Fen() const {
  std::string s;
  for (int rank = 7; rank >= 0; rank--) {
    int empty = 0;
    for (int file = 0; file < 8; file++) {
      char c = squares[rank * 8 + file];
      if (c == kEmpty) {
        empty++;
        continue;
      }
      // The run of empties is flushed before each piece and again at the rank's end, where a
      // trailing run would otherwise be lost.
      if (empty) s += static_cast<char>('0' + empty);
      empty = 0;
      s += c;
    }
    if (empty) s += static_cast<char>('0' + empty);
    if (rank) s += '/';
  }
  s += isBlack ? " b " : " w ";
  std::string rights;
  if (wCastleKS) rights += 'K';
  if (wCastleQS) rights += 'Q';
  if (bCastleKS) rights += 'k';
  if (bCastleQS) rights += 'q';
  s += rights.empty() ? "-" : rights;
  s += " ";
  s += enPassantPos < 0 ? "-" : SquareName(enPassantPos);
  s += " " + std::to_string(halfMoveClock) + " " + std::to_string(fullMove) + " ";
  return s;
}

}  // namespace twelve::chess
