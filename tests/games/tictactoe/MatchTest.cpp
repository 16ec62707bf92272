// Match rules: the opening side, the computer's opening, input guards, undo, the move timer, and whole
// matches played through the same calls the board scene makes.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "games/tictactoe/rules/Match.h"
#include "tests/games/tictactoe/Fixtures.h"

namespace twelve::tictactoe {
namespace {

using test::MersenneRandom;
using test::ScriptedRandom;

// The board model must mirror the cells: O black, X white, element [column, row].
void ExpectModelMatchesCells(const Match& match) {
  const CellGrid& cells = match.Cells();
  for (int row = 0; row < cells.Side(); ++row)
    for (int column = 0; column < cells.Side(); ++column) {
      const int owner = cells.Owner({column, row});
      const int expected = owner == MARK_O ? Board::kBlack : owner == MARK_X ? Board::kWhite : 0;
      // A failed ASSERT leaves only this helper, not the test that called it, so the caller
      // carries on with its own checks.
      ASSERT_EQ(match.BoardData().At(column, row), expected) << column << "," << row;
    }
  // Undo works from the recorded moves, so there must be exactly one entry for each stone on the
  // board, the computer's opening included.
  EXPECT_EQ(static_cast<int>(match.undoMove().size()), cells.StoneCount());
}

// Turn 1 is O, the human's side against the computer, and turn 2 is X. The opener carries over
// when a new free game is set up: the calls give 1, 2, then 1 again after the switch to two
// players.
TEST(MatchStart, OpeningSideAlternatesAndTheCampaignLetsTheHumanBegin) {
  Match match;
  match.SetUpFreeGame(0, true);
  EXPECT_EQ(match.ShowBoard().Turn, 1);
  const Opening second = match.ShowBoard();
  EXPECT_EQ(second.Turn, 2);
  EXPECT_TRUE(second.computerOpens);
  match.SetUpFreeGame(0, false);
  const Opening third = match.ShowBoard();
  EXPECT_EQ(third.Turn, 1);
  EXPECT_EQ(match.ShowBoard().computerOpens, false);  // X begins, but no computer between two players
  // Level 4 lies in the band 3 to 5, hence the 6x6 board with win length 4.
  match.SetUpCampaignLevel(Campaign(4, 0));
  EXPECT_EQ(match.ShowBoard().Turn, 1);
  EXPECT_EQ(match.Setup(), (BoardSetup{1, 6, 4}));
  EXPECT_EQ(match.Cells().Side(), 6);
}

TEST(MatchStart, ComputerOpensNearTheCentreOrInACorner) {
  // The sets are keyed by free-game page. On even and odd sides alike the central choices are side
  // / 2 - 1 and side / 2: 2 and 3 for 6, 3 and 4 for 9. Page 3 uses columns and rows 0 and 2 like
  // the 3x3 board, not the far corners of its 11x11 one.
  const std::pair<int, std::set<std::pair<int, int>>> cases[] = {
      {0, {{0, 0}, {2, 0}, {0, 2}, {2, 2}}},
      {1, {{2, 2}, {2, 3}, {3, 2}, {3, 3}}},
      {2, {{3, 3}, {3, 4}, {4, 3}, {4, 4}}},
      {3, {{0, 0}, {2, 0}, {0, 2}, {2, 2}}},  // 11x11, win length 6
  };
  // The generator lives outside the loops, so each new match continues the same sequence of draws
  // instead of repeating the first opening.
  MersenneRandom random(3);
  for (const auto& [page, expected] : cases) {
    std::set<std::pair<int, int>> seen;
    for (int k = 0; k < 200; ++k) {
      Match match;
      match.SetUpFreeGame(page, true);
      // SetTurnGame sets the previous opener and ShowBoard switches from it, so passing 1 makes
      // side 2, the computer, begin.
      match.SetTurnGame(1);
      ASSERT_TRUE(match.ShowBoard().computerOpens);
      const MoveReport opening = match.ComputePlay(random);
      ASSERT_TRUE(opening.accepted);
      EXPECT_EQ(match.Turn(), 1);
      seen.insert({opening.point.x, opening.point.y});
    }
    // Equality checks both directions: no opening falls outside the set, and 200 matches are
    // enough to reach each of its four cells.
    EXPECT_EQ(seen, expected) << page;
  }
}

TEST(MatchMoves, InputIsIgnoredOutOfTurnOnMarksAndAfterTheEnd) {
  Match match;
  match.SetUpFreeGame(0, true);
  match.ShowBoard();
  ScriptedRandom random;
  const MoveReport first = match.HumanRelease({0, 0});
  ASSERT_TRUE(first.accepted);
  EXPECT_TRUE(first.computerAnswers);
  // O was just placed, so badges holds the other side's mark, not the mark of the move reported.
  EXPECT_EQ(first.badges, MARK_X);
  const MoveReport waiting = match.HumanRelease({1, 0});  // the computer is thinking
  EXPECT_FALSE(waiting.accepted);
  // A refused release must also leave the cell unowned, not merely report that it was refused.
  EXPECT_FALSE(match.Cells().Owner({1, 0}));
  EXPECT_FALSE(match.ComputePlay(random).accepted);  // an opening only goes on an empty board
  ASSERT_TRUE(match.ComputerPlay(2, random).accepted);
  EXPECT_FALSE(match.HumanRelease({0, 0}).accepted);     // occupied
  EXPECT_FALSE(match.HumanRelease({7, 7}).accepted);     // off the board
  EXPECT_FALSE(match.ComputerPlay(2, random).accepted);  // not the computer's turn

  Match pvp;
  pvp.SetUpFreeGame(0, false);
  pvp.ShowBoard();
  // O takes (0, 0) and (1, 0) while X takes (0, 1) and (1, 1), so O's next release at (2, 0) fills
  // the top row before X can complete the middle one.
  for (Point p : {Point(0, 0), Point(0, 1), Point(1, 0), Point(1, 1)}) ASSERT_TRUE(pvp.HumanRelease(p).accepted);
  const MoveReport win = pvp.HumanRelease({2, 0});
  ASSERT_TRUE(win.end);
  EXPECT_EQ(*win.end, (GameEnd{1, {0, 0}, {2, 0}}));
  EXPECT_EQ(pvp.Result(), 1);
  EXPECT_FALSE(pvp.CanTouch());
  EXPECT_FALSE(pvp.HumanRelease({2, 2}).accepted);
}

// One undo scenario: play runs on a 3x3 match whose board has already been shown with the human or
// O to begin, and the remaining fields are what a single Undo must leave behind.
struct UndoCase {
  const char* name;
  bool isCom;
  std::function<void(Match&, common::RandomSource&)> play;
  size_t cleared;
  int turnAfter;
  bool computerOpens;
  int stonesLeft;
};

// Against the computer an undo takes back the answer and the human's move together, so the human
// is to move again. A lone opening is the exception: it goes by itself and the computer has to
// open anew. Between two players just the latest mark goes, and its owner moves again.
TEST(MatchUndo, TakesBackByModeAndRecordedMoves) {
  const UndoCase cases[] = {
      {"against the computer, nothing recorded", true, [](Match&, common::RandomSource&) {}, 0, 1, false, 0},
      {"the computer's opening only", true,
       [](Match& m, common::RandomSource& r) {
         // The test body has already shown the board with the human to begin, so the opener is set
         // back to 1 and the board shown again to let the computer start.
         m.SetTurnGame(1);
         m.ShowBoard();
         m.ComputePlay(r);
       },
       1, 2, true, 0},
      {"the human's move and the answer", true,
       [](Match& m, common::RandomSource& r) {
         m.HumanRelease({1, 1});
         m.ComputerPlay(2, r);
       },
       2, 1, false, 0},
      {"opening, move and answer", true,
       [](Match& m, common::RandomSource& r) {
         m.SetTurnGame(1);
         m.ShowBoard();
         m.ComputePlay(r);
         // The centre is free here because the computer opens a 3x3 board in a corner. Three marks
         // are recorded, two are undone and the opening stays.
         m.HumanRelease({1, 1});
         m.ComputerPlay(2, r);
       },
       2, 1, false, 1},
      {"two players, nothing recorded", false, [](Match&, common::RandomSource&) {}, 0, 1, false, 0},
      {"two players, one move", false,
       [](Match& m, common::RandomSource&) {
         m.HumanRelease({1, 1});
       },
       1, 1, false, 0},
      {"two players, two moves", false,
       [](Match& m, common::RandomSource&) {
         m.HumanRelease({1, 1});
         m.HumanRelease({0, 0});
       },
       1, 2, false, 1},
  };
  for (const UndoCase& c : cases) {
    SCOPED_TRACE(c.name);
    Match match;
    match.SetUpFreeGame(0, c.isCom);
    match.ShowBoard();
    MersenneRandom random(11);
    c.play(match, random);
    // The moves are copied before Undo shortens the list, so the cleared points can still be
    // compared with it.
    const std::vector<Point> before = match.undoMove();
    const UndoReport undo = match.Undo();
    ASSERT_EQ(undo.cleared.size(), c.cleared);
    for (size_t k = 0; k < undo.cleared.size(); ++k) {
      // Cleared points come newest first: with three moves recorded and two cleared, they are
      // before[2] and then before[1].
      EXPECT_EQ(undo.cleared[k], before[before.size() - 1 - k]);
      EXPECT_TRUE(match.Cells().IsEmpty(undo.cleared[k]));
    }
    EXPECT_EQ(match.Turn(), c.turnAfter);
    EXPECT_EQ(undo.computerOpens, c.computerOpens);
    EXPECT_EQ(match.Cells().StoneCount(), c.stonesLeft);
    ExpectModelMatchesCells(match);
    if (undo.computerOpens) {
      EXPECT_TRUE(match.ComputePlay(random).accepted);  // it opens again
    }
  }
}

TEST(MatchTimer, RunsOnTimedLevelsAfterTheFirstReleaseAndForcesAMoveAtZero) {
  Match match;
  match.SetUpCampaignLevel(Campaign(2, 0));  // 3x3, timed
  match.ShowBoard();
  ASSERT_TRUE(match.Timed());
  EXPECT_TRUE(match.TimerShown());
  EXPECT_FLOAT_EQ(match.TimeCampain(), Match::kTimerAfterTurn);
  EXPECT_EQ(match.TimerText(), 5);  // the label opens on 5; O's turn set 6 s without redrawing it
  ScriptedRandom random;
  // Thirty seconds is far more than the clock holds, so a timer that ran too early would force a
  // move here.
  EXPECT_FALSE(match.UpdateTimer(30, random));  // not before the first release
  EXPECT_FALSE(match.firstClick());
  ASSERT_TRUE(match.HumanRelease({1, 1}).accepted);
  EXPECT_TRUE(match.firstClick());
  EXPECT_FALSE(match.UpdateTimer(30, random));  // the computer's turn: the timer waits, hidden
  EXPECT_FALSE(match.TimerShown());
  ASSERT_TRUE(match.ComputerPlay(0, random).accepted);
  EXPECT_TRUE(match.TimerShown());
  EXPECT_EQ(match.TimerSeconds(), 6);
  EXPECT_EQ(match.TimerText(), 5);  // unchanged until the clock ticks
  EXPECT_FALSE(match.UpdateTimer(0.25f, random));
  EXPECT_EQ(match.TimerText(), 5);
  // Of the 6 seconds, 0.25 and 5.25 are now used. The 0.5 left shows as 0 because fractions are
  // cut off, yet no move is forced until the remainder itself reaches zero.
  EXPECT_FALSE(match.UpdateTimer(5.25f, random));
  EXPECT_EQ(match.TimerSeconds(), 0);
  EXPECT_EQ(match.TimerText(), 0);
  // The list is taken before the forced move fills a cell. Two marks are down, so it holds seven
  // cells and the scripted pick 3 stays within it.
  const std::vector<Point> empty = match.Cells().EmptyCells();
  // A fresh source also clears the recorded counts, so the check below sees only the timer's own
  // draw.
  random = ScriptedRandom({3});
  const std::optional<MoveReport> forced = match.UpdateTimer(0.5f, random);
  ASSERT_TRUE(forced && forced->accepted);
  EXPECT_EQ(forced->point, empty[3]);  // a uniform pick among the empty cells, row by row
  EXPECT_EQ(random.counts, std::vector<int>{static_cast<int>(empty.size())});
  EXPECT_EQ(forced->mark, MARK_O);
  EXPECT_FLOAT_EQ(match.TimeCampain(), Match::kTimerStart);

  Match untimed;
  untimed.SetUpCampaignLevel(Campaign(1, 0));
  untimed.ShowBoard();
  untimed.HumanRelease({1, 1});
  untimed.ComputerPlay(0, random);
  EXPECT_FALSE(untimed.TimerShown());
  EXPECT_FALSE(untimed.UpdateTimer(100, random));
}

// Plays the human's side with the first empty cell, the computer's as the scene would.
int PlayOutThreeByThree(int turnGame, std::uint32_t seed) {
  Match match;
  match.SetUpFreeGame(0, true);
  match.SetTurnGame(turnGame);
  MersenneRandom random(seed);
  // Mode 2 without easing gives difficulty 2, the strongest setting.
  const int hard = EffectiveDifficulty(2, 0);
  if (match.ShowBoard().computerOpens) {
    EXPECT_TRUE(match.ComputePlay(random).accepted);
  }
  while (!match.Ended()) {
    // Calling front() needs an empty cell, so a full board has to count as ended before the loop
    // comes round again.
    const MoveReport human = match.HumanRelease(match.Cells().EmptyCells().front());
    EXPECT_TRUE(human.accepted);
    // No answer is due when the human's move finished the match, and the computer must not be
    // asked to play then.
    if (human.computerAnswers) {
      EXPECT_TRUE(match.ComputerPlay(hard, random).accepted);
    }
  }
  ExpectModelMatchesCells(match);
  EXPECT_FALSE(match.CanTouch());
  EXPECT_FALSE(match.CanUndo());
  return match.Result();
}

TEST(WholeMatch, ThreeByThreeAgainstTheHardComputer) {
  for (int turnGame : {1, 2}) {
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
      const int result = PlayOutThreeByThree(turnGame, seed);
      EXPECT_TRUE(result == 2 || result == -1) << "the hard computer lost, seed " << seed;
      Campaign campaign(0, 0);
      campaign.ApplyResult(result, true);
      // A draw counts as a loss for the easing, so either permitted result takes the count from 0
      // to 1.
      EXPECT_EQ(campaign.CountLose(), 1);
    }
  }
}

TEST(WholeMatch, ElevenByElevenTimedCampaignLevelToItsEnd) {
  Campaign campaign(11, 0);  // 11x11, win length 5, medium, timed
  Match match;
  const int mode = match.SetUpCampaignLevel(campaign);
  ASSERT_EQ(mode, 1);
  ASSERT_TRUE(match.Timed());
  match.ShowBoard();
  MersenneRandom random(5);
  const int difficulty = EffectiveDifficulty(mode, campaign.BonusCountLose());
  // The human places one mark, then lets the clock play every move of theirs.
  MoveReport last = match.HumanRelease({5, 5});
  int computerMoves = 0;
  while (!match.Ended()) {
    ASSERT_EQ(match.Turn(), 2);
    last = match.ComputerPlay(difficulty, random);
    ASSERT_TRUE(last.accepted);
    ++computerMoves;
    // The clock loop below stops only when a move is forced, so it must not be entered once the
    // computer has ended the match.
    if (match.Ended()) break;
    int ticks = 0;
    std::optional<MoveReport> forced;
    while (!(forced = match.UpdateTimer(1.0f, random))) ++ticks;
    // The call that forces the move does not add to ticks: five empty calls plus that one make
    // six.
    EXPECT_EQ(ticks + 1, 6);  // six seconds after each answer
    ASSERT_TRUE(forced->accepted);
    // Keeping the latest report from either side means last describes the finishing move when the
    // loop ends.
    last = *forced;
  }
  ASSERT_TRUE(last.end);
  ExpectModelMatchesCells(match);
  EXPECT_GT(computerMoves, 3);
  EXPECT_EQ(match.Result(), 2);  // random play loses to the search
  const GameEnd end = *last.end;
  const int dx = end.end.x - end.start.x, dy = end.end.y - end.start.y;
  // The larger of the two offsets plus one is the run's length in cells for straight and diagonal
  // lines alike: an offset of 4 means 5 cells.
  EXPECT_EQ(std::max(std::abs(dx), std::abs(dy)) + 1, 5);
  EXPECT_FALSE(campaign.AdvanceAfter(match.Result(), match.IsCampain()));
  EXPECT_EQ(campaign.LevelCampain(), 11);
  campaign.ApplyResult(match.Result(), true);
  EXPECT_EQ(campaign.CountLose(), 1);
}

}  // namespace
}  // namespace twelve::tictactoe
