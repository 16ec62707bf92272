// The match on the chess table: the mode, the colour the player plays, the position with its three
// histories (the FEN of every position, the captured-piece counts after it, the move texts), the side to
// move, undo and jumps to earlier positions, the puzzle move limit, the game's end and its result codes,
// and the PGN text. Turns, undo and move numbers are counted from the plies actually played, so games that
// start with black to move work like any other.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "games/chess/rules/ChessTable.h"
#include "games/chess/rules/ExecutedMove.h"

namespace twelve::chess {

enum class ChessGameMode { PVE = 0, PVP = 1, PUZZLE = 2, CREATE_PUZZLE = 3, WATCH = 4, NONE = 5 };

struct GameResult {
  int historyCode = 0;  // 0 draw, 1 white won, 2 black won
  int popupCode = 0;    // against the computer: 0 draw, 1 the player won, 2 the player lost; else as history
  std::string resultStr = "*";
  std::string resultText;  // "Stale", "White win", "Black win"
};

struct PlyOutcome {
  ExecutedMove move;
  bool fiftyMoveDraw = false;    // the half-move clock reached 50 with this ply
  bool puzzleLimitFailed = false;  // the player's last allowed puzzle move did not mate
  std::optional<GameResult> result;  // the game ended with this ply
};

class ChessMatch {
 public:
  static constexpr const char* kEmptyEated = "0|0|0|0|0|0|0|0|0|0|";

  // A new match from `fen`; false (and the match unchanged) when the FEN cannot be read. The player plays
  // `playerColor` (0 white, 1 black; in two-player mode player 1 is white).
  bool Start(ChessGameMode mode, const std::string& fen, int playerColor, int puzzleMoveLimit = 0);
  // Resumes from stored histories (positions, captured counts, move texts); false when they do not fit
  // together or the last position cannot be read.
  bool Resume(ChessGameMode mode, int playerColor, const std::vector<std::string>& fens,
              const std::vector<std::string>& eated, const std::vector<std::string>& notes);

  // Plays a legal move of the side to move (promotion code 2..5 for a pawn reaching the last rank).
  std::optional<PlyOutcome> Play(int from, int to, int promotion = 5);

  // The position `index` of the history, shown and continued from (a later move replaces what follows).
  bool LoadPastMove(int index);
  // The position an undo returns to (two plies back against the computer on the player's turn, one ply in
  // two-player mode), or -1.
  int UndoTarget() const;
  // Takes the plies back and shortens the histories; false when there is nothing to take back.
  bool Undo();
  // Ends the match (idempotent): `moverIsBlack` made the last move, `mate` or a draw.
  std::optional<GameResult> GameOver(bool moverIsBlack, bool mate);

  const ChessTable& Table() const { return table_; }
  ChessGameMode Mode() const { return mode_; }
  bool Started() const { return started_; }
  // The game has ended (mate, a draw or the puzzle's limit): its moves can still be looked through.
  bool Over() const { return over_; }
  void Stop() { started_ = false; }
  // Back to the menu: nothing is played any more and no mode applies until the next start.
  void Leave() {
    started_ = false;
    mode_ = ChessGameMode::NONE;
  }
  int PlayerColor() const { return playerColor_; }
  // Player 1 (the human, or white's player in two-player mode) is to move.
  bool PlayerTurn() const { return table_.isBlack == (playerColor_ == 1); }
  int CurrentIndex() const { return current_; }
  int PlyCount() const { return static_cast<int>(fens_.size()) - 1; }
  const std::vector<std::string>& FENHistoryList() const { return fens_; }
  const std::vector<std::string>& ListEatedHistory() const { return eated_; }
  const std::vector<std::string>& Notations() const { return notes_; }
  const std::string& ResultStr() const { return resultStr_; }
  // Captured counts by piece id (pawn..queen): tray 0 holds player 1's captures, tray 1 the other side's.
  const std::array<std::array<int, 5>, 2>& Trays() const { return trays_; }
  // The half-move clock as the rules count it (one ahead of the FEN's after every ply).
  int HalfMoveClock() const { return table_.halfMoveClock; }

  // Ten counts, each followed by "|": tray 0, then tray 1.
  static std::string EatedString(const std::array<std::array<int, 5>, 2>& trays);
  // A damaged or short count string gives zeros where it cannot be read.
  static std::array<std::array<int, 5>, 2> ParseEated(const std::string& text);
  // Row and column of ply `i` in the move list (two cells a row, white's first; a game starting with black
  // to move leaves the first white cell empty).
  std::pair<int, int> NotationCell(int ply) const;

  // Tags (Event, Site, Date, White, Black, Result), then the moves numbered from the first position's side
  // to move and move number, then the result.
  std::string Pgn(const std::string& whiteName, const std::string& blackName, const std::string& date) const;

 private:
  void Reset(ChessGameMode mode, int playerColor);
  // The plies among the first `plies` that player 1 made.
  int PlayerPlies(int plies) const;

  ChessGameMode mode_ = ChessGameMode::NONE;
  ChessTable table_;
  int playerColor_ = 0;
  bool started_ = false;
  bool over_ = false;
  int current_ = 0;
  bool startBlack_ = false;
  int startFullMove_ = 1;
  int puzzleMoveLimit_ = 0;
  int playerMoves_ = 0;
  std::string resultStr_ = "*";
  std::vector<std::string> fens_, eated_, notes_;
  std::array<std::array<int, 5>, 2> trays_{};
};

}  // namespace twelve::chess
