// Match rules: turns, moves, end, timer and undo.
#include "games/tictactoe/rules/Match.h"

#include "games/tictactoe/rules/Computer.h"
#include "games/tictactoe/rules/Computer5.h"

namespace twelve::tictactoe {

// Runs one match as a small state machine whose state is the side to move, the input gate, the
// result and the timer. A set-up call only stores settings; ShowBoard must follow to apply them to
// the board and win length. Moves that are accepted pass through Play, which updates the cell
// grid, the board model and the undo list together, and moves that can end the match then go to
// Finish. The constructor sizes both boards from setup_, which is declared before them and so is
// initialised first.
Match::Match() : cells_(setup_.cellNumber), BoardData_(setup_.cellNumber) {}

// TurnGame_ is left alone, so the opening side keeps alternating from one free game to the next.
void Match::SetUpFreeGame(int page, bool isCom) {
  setup_ = FreeGameSetup(page);
  IsCom_ = isCom;
  IsCampain_ = false;
}

int Match::SetUpCampaignLevel(const Campaign& campaign) {
  const CampaignLevel level = campaign.CurrentLevel();
  setup_ = level.board;
  // ShowBoard flips this to 3 - 2 = 1, so the human's O opens.
  TurnGame_ = 2;
  IsCom_ = true;
  IsCampain_ = true;
  levelCampain_ = campaign.LevelCampain();
  return level.mode;
}

Opening Match::ShowBoard() {
  CanTouch_ = true;
  Result_ = 0;
  const int side = setup_.cellNumber < 1 ? 1 : setup_.cellNumber;
  toWin_ = setup_.numberToWin;
  undoMove_.clear();
  cells_ = CellGrid(side);
  BoardData_ = Board(side);
  if (Timed()) {
    TimeCampain_ = kTimerStart;
    timerText_ = static_cast<int>(kTimerStart);
    timerShown_ = true;
    firstClick_ = false;
  } else {
    timerShown_ = false;
  }
  const int t = TurnGame_;
  // TurnGame_ remembers who opened this match, so the next ShowBoard gives the opening to the
  // other side.
  Turn_ = TurnGame_ = 3 - t;
  Opening opening;
  opening.Turn = Turn_;
  if (t == 2) {
    EffectChanceTurnO();
  } else {
    opening.computerOpens = IsCom_;
  }
  return opening;
}

MoveReport Match::HumanRelease(Point cell) {
  MoveReport report = onButtonTouched(cell);
  // Set even when the touch was refused; until then UpdateTimer does not count down.
  if (IsCampain_) firstClick_ = true;
  return report;
}

MoveReport Match::onButtonTouched(Point cell) {
  MoveReport report;
  if (!CanTouch_ || !cells_.IsEmpty(cell)) return report;
  report.haptic = true;
  if (IsCom_) {
    // Input can be open while the computer's opening is pending, so the turn needs its own test;
    // such a touch still reports haptic.
    if (Turn_ != 1) return report;
    Turn_ = 2;
    report.badges = 2;
    // Input stays closed until ComputerPlay has answered, and stays closed for good if this move
    // ends the match.
    CanTouch_ = false;
    Play(report, cell, MARK_O);
    Finish(report);
    report.computerAnswers = !report.end.has_value();
    return report;
  }
  const int mark = Turn_ == 2 ? MARK_X : MARK_O;
  // Marks and turns share the numbers 1 and 2: with Turn_ 2 the mark is X (2) and other is 1,
  // which also becomes the next Turn_.
  const int other = 3 - mark;
  report.badges = other;  // the other side's badges come first, even when this move ends the match
  if (other == MARK_O) EffectChanceTurnO();
  Play(report, cell, mark);
  Finish(report);
  if (!report.end) {
    CanTouch_ = true;
    Turn_ = other;
  }
  return report;
}

MoveReport Match::ComputePlay(common::RandomSource& random) {
  MoveReport report;
  if (!IsCom_ || Turn_ != 2 || Ended() || cells_.StoneCount() != 0) return report;
  const int side = cells_.Side();
  Point point;
  if (toWin_ == 4 || toWin_ == 5) {
    point.x = random.Between(side / 2 - 1, side / 2);
    point.y = random.Between(side / 2 - 1, side / 2);
  } else {
    // Below(2) gives 0 or 1, so each coordinate is 0 or 2.
    point.x = random.Below(2) * 2;
    point.y = random.Below(2) * 2;
  }
  if (!cells_.IsEmpty(point)) return report;  // a board smaller than the opening area
  Play(report, point, MARK_X);                // a lone mark ends nothing: no win test
  EffectChanceTurnO();
  Turn_ = 1;
  report.badges = 1;
  return report;
}

MoveReport Match::ComputerPlay(int difficulty, common::RandomSource& random) {
  MoveReport report;
  if (!IsCom_ || Turn_ != 2 || Ended()) return report;
  std::optional<Point> choice;
  if (toWin_ < 5) {
    choice = Computer(cells_, toWin_, difficulty).FindingAway(random);
  } else {
    // The temporary Computer5 keeps a pointer to BoardData_, a member that outlives the call.
    const std::array<int, 2> move = Computer5(BoardData_, toWin_).calculateNextMove(MinimaxDepth(difficulty));
    choice = Point(move[0], move[1]);
  }
  // Both opponents only name empty cells on a board that is neither empty nor full; the first empty cell
  // stands in should that ever fail, rather than writing over a mark.
  if (!choice || !cells_.IsEmpty(*choice)) {
    const std::vector<Point> empty = cells_.EmptyCells();
    if (empty.empty()) return report;
    choice = empty.front();
  }
  Play(report, *choice, MARK_X);
  Finish(report);
  if (!report.end) {
    EffectChanceTurnO();
    report.badges = 1;
    CanTouch_ = true;
    Turn_ = 1;
  }
  return report;
}

// Against the computer, moves go back in pairs so that the human is to move again. If the computer
// opened and three moves are recorded, one undo leaves its opening; the next undo removes that too
// and asks for a new opening.
UndoReport Match::Undo() {
  UndoReport report;
  if (undoMove_.empty()) return report;
  auto takeBack = [&] {
    const Point p = undoMove_.back();
    undoMove_.pop_back();
    ClearCell(p);
    report.cleared.push_back(p);
  };
  if (!IsCom_) {
    const int oldTurn = Turn_;
    takeBack();
    Turn_ = 3 - Turn_;
    report.badges = oldTurn == 1 ? 2 : 1;
    if (report.badges == 1) EffectChanceTurnO();
    return report;
  }
  if (undoMove_.size() == 1) {
    takeBack();
    Turn_ = 3 - Turn_;
    if (Turn_ == 2) {
      report.badges = 2;
      report.computerOpens = true;
    } else {
      report.badges = 1;
      EffectChanceTurnO();
    }
    return report;
  }
  // Two moves back leave the side to move unchanged, so Turn_ and the badges stay as they are.
  takeBack();  // the computer's answer
  takeBack();  // the human's move
  return report;
}

std::optional<MoveReport> Match::UpdateTimer(float deltaTime, common::RandomSource& random) {
  // The clock stands still and is hidden while the computer is to move; EffectChanceTurnO shows it
  // again.
  if (IsCom_ && Turn_ == 2) {
    timerShown_ = false;
    return std::nullopt;
  }
  if (!firstClick_ || !Timed()) return std::nullopt;
  TimeCampain_ -= deltaTime;
  timerText_ = static_cast<int>(TimeCampain_);
  if (TimeCampain_ > 0) return std::nullopt;
  const std::vector<Point> empty = cells_.EmptyCells();
  TimeCampain_ = kTimerStart;
  if (empty.empty()) return std::nullopt;
  // The forced move passes the same checks as a touch, so the returned report may be unaccepted.
  return onButtonTouched(empty[random.Below(static_cast<int>(empty.size()))]);
}

void Match::Play(MoveReport& report, Point point, int mark) {
  placeMove(point, mark);
  undoMove_.push_back(point);
  report.accepted = true;
  report.point = point;
  report.mark = mark;
}

// Both models must receive each mark: the emptiness and win tests read cells_, while Computer5
// searches BoardData_.
void Match::placeMove(Point point, int mark) {
  cells_.SetOwner(point, mark);
  BoardData_.addStone(point.y, point.x, mark == MARK_O);  // element [column, row], O black
}

void Match::ClearCell(Point point) {
  cells_.SetOwner(point, 0);
  BoardData_.removeStone(point.x, point.y);
}

void Match::EffectChanceTurnO() {
  if (!Timed()) {
    timerShown_ = false;
    return;
  }
  timerShown_ = true;
  TimeCampain_ = kTimerAfterTurn;
}

// Call after Play, which fills in the point and mark read here. Without a result CanTouch_ is
// untouched, and the caller decides whether to reopen input.
void Match::Finish(MoveReport& report) {
  report.end = IsEndGame(cells_, report.point, report.mark, toWin_);
  if (!report.end) return;
  Result_ = report.end->Result;
  CanTouch_ = false;
}

}  // namespace twelve::tictactoe
