// The match on the chess table (see ChessMatch.h).
#include "games/chess/rules/ChessMatch.h"

#include <algorithm>
#include <cctype>

#include "games/chess/rules/ChessRules.h"

namespace twelve::chess {

// Runs a match as a record of positions: fens_ and eated_ hold one entry per position and notes_
// one per ply, so notes_ is always one shorter once a match is set up. Start or Resume creates the
// record, Play checks a move, appends its results and decides whether the game ends. LoadPastMove
// only shifts current_ within the record, while Undo, or Play from an earlier position, cuts off
// what follows. In playerColor_, 1 is Black and 0 is White.
void ChessMatch::Reset(ChessGameMode mode, int playerColor) {
  mode_ = mode;
  playerColor_ = mode == ChessGameMode::PVP ? 0 : (playerColor == 1 ? 1 : 0);
  started_ = mode == ChessGameMode::PVE || mode == ChessGameMode::PVP || mode == ChessGameMode::PUZZLE;
  over_ = false;
  resultStr_ = "*";
  playerMoves_ = 0;
  trays_ = {};
  fens_.clear();
  eated_.clear();
  notes_.clear();
}

bool ChessMatch::Start(ChessGameMode mode, const std::string& fen, int playerColor, int puzzleMoveLimit) {
  auto table = ChessTable::FromFen(fen);
  // The position is parsed before Reset, so a bad FEN leaves the current match untouched.
  if (!table) return false;
  Reset(mode, playerColor);
  table_ = *table;
  if (mode == ChessGameMode::PUZZLE) {
    // A puzzle counts from its own start, whatever clocks its FEN carries.
    table_.halfMoveClock = 0;
    table_.fullMove = 1;
  }
  startBlack_ = table_.isBlack;
  startFullMove_ = std::max(1, table_.fullMove);
  puzzleMoveLimit_ = puzzleMoveLimit;
  // Taken from the table, not from the argument, so the reset puzzle clocks are in the record.
  fens_ = {table_.Fen()};
  eated_ = {kEmptyEated};
  current_ = 0;
  return true;
}

bool ChessMatch::Resume(ChessGameMode mode, int playerColor, const std::vector<std::string>& fens,
                        const std::vector<std::string>& eated, const std::vector<std::string>& notes) {
  // There is one captured-pieces text per position and one note per move between positions; other
  // sizes are refused before anything changes.
  if (fens.empty() || eated.size() != fens.size() || notes.size() + 1 != fens.size()) return false;
  auto first = ChessTable::FromFen(fens.front());
  // Only the two ends are parsed here. A damaged position in between shows up later, when
  // LoadPastMove returns false.
  auto last = ChessTable::FromFen(fens.back());
  if (!first || !last) return false;
  Reset(mode, playerColor);
  startBlack_ = first->isBlack;
  startFullMove_ = std::max(1, first->fullMove);
  fens_ = fens;
  eated_ = eated;
  notes_ = notes;
  table_ = *last;
  current_ = static_cast<int>(fens_.size()) - 1;
  trays_ = ParseEated(eated_.back());
  playerMoves_ = PlayerPlies(current_);
  return true;
}

int ChessMatch::PlayerPlies(int plies) const {
  int n = 0;
  for (int i = 0; i < plies; i++) {
    // The side alternates from the starting side. If Black starts and the player is White, three
    // plies run black, white, black and count as 1.
    bool blackToMove = startBlack_ != (i % 2 == 1);
    n += blackToMove == (playerColor_ == 1);
  }
  return n;
}

std::optional<PlyOutcome> ChessMatch::Play(int from, int to, int promotion) {
  if (!started_ || over_) return std::nullopt;
  char piece = table_.At(from);
  if (piece == kEmpty || ChessTable::IsBlackPiece(piece) != table_.isBlack) return std::nullopt;
  if (!ChessRules::IsLegal(table_, from, to)) return std::nullopt;
  // Read before the turn changes, because the tray and the move count below belong to the side
  // that moved.
  bool player = PlayerTurn();
  // A move made from an earlier position replaces the rest of the game.
  if (current_ + 1 < static_cast<int>(fens_.size())) {
    // With 6 positions recorded and position 2 on show, 3 positions and 2 notes remain.
    fens_.resize(current_ + 1);
    eated_.resize(current_ + 1);
    notes_.resize(current_);
    playerMoves_ = PlayerPlies(current_);
  }
  PlyOutcome out;
  out.move = ExecuteMove(table_, from, to, promotion);
  int id = ChessTable::PieceTypeToId(out.move.captured);
  // Tray 0 holds the player's captures and tray 1 the other side's. Ids outside 0 to 4 have no
  // field and are not counted.
  if (id >= 0 && id < 5) trays_[player ? 0 : 1][id]++;
  ChangeTurn(table_);
  notes_.push_back(out.move.note);
  fens_.push_back(table_.Fen());
  eated_.push_back(EatedString(trays_));
  current_ = static_cast<int>(fens_.size()) - 1;
  if (player) playerMoves_++;

  bool mover = out.move.moverIsBlack;
  if (out.move.end == MoveEnd::Checkmate) {
    out.result = GameOver(mover, true);
  } else if (out.move.end != MoveEnd::None) {
    out.result = GameOver(mover, false);
  } else if (mode_ == ChessGameMode::PUZZLE && player && playerMoves_ >= puzzleMoveLimit_) {
    // Reached only if the move itself did not end the game, so a mate on the last allowed move
    // still wins. No GameResult is made and the result text stays "*".
    out.puzzleLimitFailed = true;
    over_ = true;
    started_ = false;
  }
  table_.halfMoveClock++;
  // GameOver and the puzzle limit both clear started_, so this draw can't replace an ending
  // already decided above.
  if (table_.halfMoveClock >= 50 && started_) {
    out.fiftyMoveDraw = true;
    out.result = GameOver(mover, false);
  }
  return out;
}

std::optional<GameResult> ChessMatch::GameOver(bool moverIsBlack, bool mate) {
  // The first ending stands; later calls change nothing.
  if (over_) return std::nullopt;
  over_ = true;
  started_ = false;
  GameResult r;
  if (!mate) {
    r.resultText = "Stale";
    r.resultStr = "1/2-1/2";
  } else {
    r.resultText = moverIsBlack ? "Black win" : "White win";
    r.resultStr = moverIsBlack ? "0-1" : "1-0";
    r.historyCode = moverIsBlack ? 2 : 1;
    r.popupCode = r.historyCode;
    // Against the engine the popup tells whether the player won, not which colour: a player who
    // mates as Black gets history code 2 but popup code 1.
    if (mode_ == ChessGameMode::PVE) r.popupCode = (moverIsBlack == (playerColor_ == 1)) ? 1 : 2;
  }
  resultStr_ = r.resultStr;
  return r;
}

// Leaves the record whole, so one can step back and forth. playerMoves_ still counts the full
// record until Play or Undo shortens it.
bool ChessMatch::LoadPastMove(int index) {
  if (index < 0 || index >= static_cast<int>(fens_.size())) return false;
  auto table = ChessTable::FromFen(fens_[index]);
  if (!table) return false;
  table_ = *table;
  if (table_.fullMove <= 0) table_.fullMove = 1;
  current_ = index;
  trays_ = ParseEated(eated_[index]);
  return true;
}

int ChessMatch::UndoTarget() const {
  if (!started_) return -1;
  // Two players take back one ply. Otherwise two plies go, the reply and the player's own move,
  // and only on the player's turn, so it is the player's turn again. With just one ply played that
  // gives -1, nothing to undo.
  int target = mode_ == ChessGameMode::PVP ? current_ - 1 : (PlayerTurn() ? current_ - 2 : -1);
  return target >= 0 ? target : -1;
}

bool ChessMatch::Undo() {
  int target = UndoTarget();
  // The position is loaded before the record is cut, so a failed load loses nothing.
  if (target < 0 || !LoadPastMove(target)) return false;
  fens_.resize(target + 1);
  eated_.resize(target + 1);
  notes_.resize(target);
  playerMoves_ = PlayerPlies(target);
  return true;
}

// Writes ten counts, each followed by a bar, the player's tray first: "1|0|0|0|0|0|2|0|0|0|".
std::string ChessMatch::EatedString(const std::array<std::array<int, 5>, 2>& trays) {
  std::string s;
  for (const auto& tray : trays)
    for (int n : tray) s += std::to_string(n) + "|";
  return s;
}

std::array<std::array<int, 5>, 2> ChessMatch::ParseEated(const std::string& text) {
  std::array<std::array<int, 5>, 2> trays{};
  size_t start = 0;
  for (int i = 0; i < 10 && start <= text.size(); i++) {
    size_t bar = text.find('|', start);
    std::string field = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    // At most two digits are accepted, which keeps stoi from throwing on a huge number. "3|x|99"
    // yields 3, 0 and 16, and missing fields stay 0.
    bool digits = !field.empty() && field.size() <= 2 &&
                  std::all_of(field.begin(), field.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    trays[i / 5][i % 5] = digits ? std::min(16, std::stoi(field)) : 0;
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return trays;
}

// Gives row and column. When Black starts, everything shifts by one cell, so ply 0 lands in row 0,
// column 1.
std::pair<int, int> ChessMatch::NotationCell(int ply) const {
  int k = ply + (startBlack_ ? 1 : 0);
  return {k / 2, k % 2};
}

std::string ChessMatch::Pgn(const std::string& whiteName, const std::string& blackName, const std::string& date) const {
  auto tag = [](const std::string& name, const std::string& value) { return "[" + name + " \"" + value + "\"]\n"; };
  std::string pgn = tag("Event", "Brisko Chess") + tag("Site", "Brisko Chess") + tag("Date", date) +
                    tag("White", whiteName) + tag("Black", blackName) + tag("Result", resultStr_);
  for (size_t i = 0; i < notes_.size(); i++) {
    int k = static_cast<int>(i) + (startBlack_ ? 1 : 0);
    // If Black starts at move 12, the first note gets "12... " and White's reply, with k = 2, gets
    // "13. ".
    int number = startFullMove_ + k / 2;
    if (i == 0 && startBlack_) pgn += std::to_string(number) + "... ";
    else if (k % 2 == 0) pgn += std::to_string(number) + ". ";
    pgn += notes_[i] + " ";
  }
  return pgn + resultStr_;
}

}  // namespace twelve::chess
