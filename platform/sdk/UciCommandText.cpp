// Strict checks of the FEN and moves sent to a UCI engine (see UciCommandText.h).
#include "platform/sdk/UciCommandText.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace twelve::UciCommandText {

namespace {
using Squares = std::array<char, 64>;  // index file + 8 * rank, a1 = 0; '.' for an empty square

// Turns a FEN and a list of moves into one engine command, or into nothing when a check fails.
// Position puts the FEN through IsLegalFen, which limits its characters, splits it with Fields and
// judges the fields in turn. ReadPlacement fills the board that the castling, material and check
// tests read, so it has to succeed before they run. The command is rebuilt from the split fields
// rather than copied from the input, and a move is added only after IsMove accepts it.
bool Digits(const std::string& s, size_t maxLength) {
  if (s.empty() || s.size() > maxLength) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Only the outer blanks are dropped. An empty field from a doubled blank inside either breaks the
// caller's count of six or fails that field's own test, since none of them accepts empty text.
std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> fields;
  size_t begin = text.find_first_not_of(' ');
  size_t end = text.find_last_not_of(' ');
  if (begin == std::string::npos) return fields;
  std::string body = text.substr(begin, end - begin + 1);
  size_t start = 0;
  while (true) {
    size_t space = body.find(' ', start);
    fields.push_back(body.substr(start, space - start));  // two blanks in a row give an empty field
    if (space == std::string::npos) break;
    start = space + 1;
  }
  return fields;
}

// A FEN lists the eighth rank first, so reading starts at rank 7 and counts down. For "4P3" the
// digit moves file to 4, the pawn lands there and makes it 5, and the last digit brings it to the
// required 8.
bool ReadPlacement(const std::string& placement, Squares& board) {
  board.fill('.');
  int rank = 7, file = 0;
  for (char c : placement) {
    if (c == '/') {
      // A rank must be exactly full before the slash, and no slash may follow the last rank;
      // otherwise rank would go below 0 and the board index with it.
      if (file != 8 || rank == 0) return false;
      rank--;
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 8) return false;
    } else if (std::string("pnbrqkPNBRQK").find(c) != std::string::npos) {
      if (file >= 8) return false;
      board[file + 8 * rank] = c;
      file++;
    } else {
      return false;
    }
  }
  return rank == 0 && file == 8;
}

bool MaterialPossible(const Squares& board, bool white) {
  auto count = [&](char piece) {
    char p = white ? static_cast<char>(std::toupper(piece)) : piece;
    int n = 0;
    for (char c : board) n += c == p;
    return n;
  };
  int pawns = count('p'), total = 0;
  for (char c : board)
    if (c != '.' && (std::isupper(static_cast<unsigned char>(c)) != 0) == white) total++;
  // Pieces beyond the starting set can only be promoted pawns, so each one uses up a pawn. Two
  // queens and three rooks count as 1 + 1 = 2 promotions, which leaves room for at most 6 pawns.
  int promoted = std::max(0, count('q') - 1) + std::max(0, count('r') - 2) + std::max(0, count('b') - 2) +
                 std::max(0, count('n') - 2);
  return count('k') == 1 && pawns <= 8 && total <= 16 && promoted <= 8 - pawns;
}

// Is `square` attacked by a piece of the given colour?
bool Attacked(const Squares& board, int square, bool byWhite) {
  auto at = [&](int file, int rank) -> char {
    // The 0 for a square off the board differs from the '.' of an empty one, so callers can probe
    // past the edge and the line scan below knows where to stop.
    if (file < 0 || file > 7 || rank < 0 || rank > 7) return 0;
    return board[file + 8 * rank];
  };
  auto own = [&](char c, char piece) { return c == (byWhite ? static_cast<char>(std::toupper(piece)) : piece); };
  int f = square % 8, r = square / 8;
  // Pawns capture forwards, so a white attacker stands one rank below the square and a black one
  // above. For e4 (28: file 4, rank 3) white pawns are looked for on d3 and f3.
  int pawnRank = byWhite ? r - 1 : r + 1;
  if (own(at(f - 1, pawnRank), 'p') || own(at(f + 1, pawnRank), 'p')) return true;
  static const int knight[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
  for (auto& d : knight)
    if (own(at(f + d[0], r + d[1]), 'n')) return true;
  for (int df = -1; df <= 1; df++)
    for (int dr = -1; dr <= 1; dr++) {
      if (df == 0 && dr == 0) continue;
      if (own(at(f + df, r + dr), 'k')) return true;
      bool diagonal = df != 0 && dr != 0;
      // Walks outwards until the first piece or the edge. That first piece either attacks along
      // this line or blocks whatever stands behind it.
      for (int step = 1; step < 8; step++) {
        char c = at(f + df * step, r + dr * step);
        if (c == 0) break;
        if (c == '.') continue;
        if (own(c, 'q') || own(c, diagonal ? 'b' : 'r')) return true;
        break;
      }
    }
  return false;
}

bool CastlingPossible(const std::string& rights, const Squares& board) {
  if (rights == "-") return true;
  if (rights.empty() || rights.size() > 4) return false;
  std::string seen;
  for (char c : rights) {
    // A repeated letter is refused, so "KK" fails even with king and rook at home.
    if (seen.find(c) != std::string::npos) return false;
    seen += c;
    switch (c) {
      case 'K': if (board[4] != 'K' || board[7] != 'R') return false; break;
      case 'Q': if (board[4] != 'K' || board[0] != 'R') return false; break;
      case 'k': if (board[60] != 'k' || board[63] != 'r') return false; break;
      case 'q': if (board[60] != 'k' || board[56] != 'r') return false; break;
      default: return false;
    }
  }
  return true;
}
}  // namespace

bool IsLegalFen(const std::string& fen) {
  if (fen.size() > 120) return false;
  // Runs before the split, so tabs, line breaks and other control characters are refused wherever
  // they stand, even at the ends where blanks are allowed.
  for (char c : fen)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '/' && c != '-' && c != ' ') return false;
  std::vector<std::string> f = Fields(fen);
  if (f.size() != 6) return false;
  Squares board;
  if (!ReadPlacement(f[0], board)) return false;
  if (f[1] != "w" && f[1] != "b") return false;
  bool whiteToMove = f[1] == "w";
  if (!CastlingPossible(f[2], board)) return false;
  if (f[3] != "-") {
    if (f[3].size() != 2 || f[3][0] < 'a' || f[3][0] > 'h') return false;
    // The square lies behind a pawn that has just moved two steps, so with white to move it is on
    // rank 6 and with black to move on rank 3.
    if (f[3][1] != (whiteToMove ? '6' : '3')) return false;
  }
  if (!Digits(f[4], 4) || !Digits(f[5], 4)) return false;
  for (int file = 0; file < 8; file++)
    if (std::tolower(board[file]) == 'p' || std::tolower(board[56 + file]) == 'p') return false;
  if (!MaterialPossible(board, true) || !MaterialPossible(board, false)) return false;
  // The -1 never reaches Attacked: the material check above has already made sure that each side
  // has exactly one king.
  int waitingKing = -1;
  for (int s = 0; s < 64; s++)
    if (board[s] == (whiteToMove ? 'k' : 'K')) waitingKing = s;
  return !Attacked(board, waitingKing, whiteToMove);
}

bool IsMove(const std::string& move) {
  if (move.size() != 4 && move.size() != 5) return false;
  for (int i = 0; i < 4; i += 2)
    if (move[i] < 'a' || move[i] > 'h' || move[i + 1] < '1' || move[i + 1] > '8') return false;
  return move.size() == 4 || std::string("qrbn").find(move[4]) != std::string::npos;
}

std::optional<std::string> Position(const std::string& fen, const std::vector<std::string>& moves) {
  if (!IsLegalFen(fen)) return std::nullopt;
  std::vector<std::string> f = Fields(fen);
  std::string text = "position fen " + f[0];
  for (size_t i = 1; i < f.size(); i++) text += " " + f[i];
  if (!moves.empty()) {
    text += " moves";
    for (const std::string& m : moves) {
      // One bad move discards the whole command, so the engine is not given a shortened game.
      if (!IsMove(m)) return std::nullopt;
      text += " " + m;
    }
  }
  return text;
}

}  // namespace twelve::UciCommandText
