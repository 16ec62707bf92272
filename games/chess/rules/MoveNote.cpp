// The game's move text (see MoveNote.h).
#include "games/chess/rules/MoveNote.h"

#include <cctype>

#include "games/chess/rules/ChessRules.h"

namespace twelve::chess {

// Builds the text from the position before the move, looking for other pieces of the same letter
// that pass the movement check to the target; a rival pinned to its king counts too.
std::string GetMoveNote(const ChessTable& t, int from, int to) {
  if (ChessRules::IsCastling(t, from, to)) return to > from ? "0-0" : "0-0-0";
  char piece = t.At(from);
  std::string note;
  if (std::tolower(static_cast<unsigned char>(piece)) != 'p')
    note += static_cast<char>(std::toupper(static_cast<unsigned char>(piece)));
  bool rival = false;
  for (int s = 0; s < 64; s++) {
    if (s == from || t.squares[s] != piece || !ChessRules::CheckPieceTypeValidMove(t, s, to)) continue;
    if (ChessTable::File(s) == ChessTable::File(from)) {
      // A rival on the same file makes the file letter useless, so the full square is written and
      // the search ends.
      note += ChessTable::SquareName(from);
      rival = false;
      break;
    }
    rival = true;
  }
  if (rival) note += static_cast<char>('a' + ChessTable::File(from));
  if (t.At(to) != kEmpty) note += "x";
  return note + ChessTable::SquareName(to);
}

}  // namespace twelve::chess
