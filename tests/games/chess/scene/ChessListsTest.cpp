// The chess lists that scroll: the finished matches, the computer levels and the own puzzles, each with
// every entry reachable, placed and labelled row by row, and empty or damaged records shown as empty.
#include <algorithm>
#include <filesystem>

#include "games/chess/scene/ChessPopups.h"
#include "games/chess/scene/PopupSelectPuzzle.h"
#include "platform/input/InputSystem.h"
#include "platform/store/Files.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/games/chess/scene/ChessSceneFixture.h"

namespace twelve::chess::test {
namespace {

std::string Shot(const std::string& name) {
  std::filesystem::create_directories(std::string(TWELVE_BINARY_DIR) + "/screenshots");
  return std::string(TWELVE_BINARY_DIR) + "/screenshots/chess_" + name + ".png";
}

// Two kings, the black one on square `i` of the top ranks: a distinct position per index.
std::string KingsFen(int i) {
  std::string ranks[2] = {"", ""};
  for (int r = 0; r < 2; r++)
    for (int f = 0; f < 8; f++) ranks[r] += (r * 8 + f == i) ? 'k' : '1';
  auto squeeze = [](const std::string& rank) {
    std::string out;
    int run = 0;
    for (char c : rank) {
      if (c == '1') { run++; continue; }
      if (run) out += std::to_string(run);
      run = 0;
      out += c;
    }
    if (run) out += std::to_string(run);
    return out;
  };
  return squeeze(ranks[0]) + "/" + squeeze(ranks[1]) + "/8/8/8/8/8/4K3 w - - 0 1 ";
}

class ChessListsTest : public ChessSceneTest {
 protected:
  // How far a list scrolls at most: its content less the view it shows through.
  static float End(RectTransform* content) {
    return content->sizeDelta.y - UI::RectOf(content->gameObject()->parent())->rect().height;
  }
  // A drag up the middle of a list's view: the content moves up and shows the rows below; then the
  // list comes to rest.
  void ScrollUp(const std::string& view, float distance, double seconds = 0.3) {
    auto centre = harness->ScreenPointOf(harness->Find(view));
    ASSERT_TRUE(centre);
    harness->Drag({centre->x, centre->y - distance / 2}, {centre->x, centre->y + distance / 2}, seconds);
    harness->Seconds(1.5);
  }
};

TEST_F(ChessListsTest, TheHistoryListsEveryMatchOldestFirstAndTheLastIsReachedByScrolling) {
  struct Case {
    int result;
    bool isBlack;
    std::string word;
  } cases[] = {
      {0, false, "DRAW"}, {1, false, "WIN"}, {2, true, "WIN"},  {1, true, "LOSE"},
      {2, false, "LOSE"}, {0, true, "DRAW"}, {7, false, "LOSE"}, {-1, true, "LOSE"},  // damaged results
      {1, false, "WIN"},  {2, true, "WIN"},  {2, false, "LOSE"}, {0, false, "DRAW"},
  };
  const int count = static_cast<int>(std::size(cases));
  SaveController* save = SaveController::Instance.get();
  save->matchHistoryList.clear();
  for (int i = 0; i < count; i++)
    save->matchHistoryList.push_back({"0" + std::to_string(i % 10) + "/01/2026 10:00 AM", cases[i].result, cases[i].isBlack, {KingsFen(i)}});

  ASSERT_TRUE(harness->Tap("ButtonHistory"));
  harness->Seconds(0.4);
  ASSERT_TRUE(Shown("PopupHistory"));
  EXPECT_FALSE(Shown("HistoryEmpty"));
  EXPECT_FLOAT_EQ(Home()->popupHistory->content->sizeDelta.y, 120.0f * count + 20);
  for (int i = 0; i < count; i++) {
    GameObject* row = harness->Find("HistoryRow" + std::to_string(i));
    ASSERT_TRUE(row) << i;
    auto* item = row->GetComponent<HistoryItem>();
    EXPECT_EQ(item->id, i);
    EXPECT_FLOAT_EQ(UI::RectOf(row)->anchoredPosition.y, -20.0f - 120 * i) << i;
    EXPECT_EQ(item->resultTxt->text, cases[i].word) << i;
    EXPECT_EQ(item->dateTxt->text, save->matchHistoryList[i].date) << i;
  }
  EXPECT_FALSE(harness->Find("HistoryRow" + std::to_string(count)));

  // The desktop's wheel over the list: two notches toward the player go down the page, two back return.
  auto view = harness->ScreenPointOf(harness->Find("HistoryList"));
  ASSERT_TRUE(view);
  for (float notches : {-2.0f, 2.0f}) {
    InputSystem::Wheel(*view, {0, notches});
    harness->Frames(1);
    EXPECT_NEAR(Home()->popupHistory->content->anchoredPosition.y, notches < 0 ? 120 : 0, 0.5f);
  }

  // Half-way down, then to the end; the last match replays.
  ScrollUp("HistoryList", 160, 1);
  float halfWay = Home()->popupHistory->content->anchoredPosition.y;
  EXPECT_GT(halfWay, 100);
  EXPECT_LT(halfWay, 500);
  ASSERT_TRUE(harness->Screenshot(Shot("history_scrolled")));
  ScrollUp("HistoryList", 700);
  ScrollUp("HistoryList", 700);
  EXPECT_NEAR(Home()->popupHistory->content->anchoredPosition.y, End(Home()->popupHistory->content.get()), 1)
      << "at the end, not past it";
  ASSERT_TRUE(harness->Tap("HistoryRow" + std::to_string(count - 1)));
  harness->Seconds(0.4);
  ASSERT_EQ(Game()->match.Mode(), ChessGameMode::WATCH);
  EXPECT_EQ(Game()->match.FENHistoryList().front(), KingsFen(count - 1));
  EXPECT_FALSE(Shown("PopupHistory"));

  // Opened again, it is built afresh: one row per match, no row left over from before.
  save->matchHistoryList.resize(3);
  Home()->Show();
  ASSERT_TRUE(harness->Tap("ButtonHistory"));
  harness->Seconds(0.4);
  EXPECT_TRUE(Shown("HistoryRow2"));
  EXPECT_FALSE(harness->Find("HistoryRow3"));
}

TEST_F(ChessListsTest, EmptyOrDamagedRecordsShowTheEmptyTextAndABrokenMatchDoesNotLeaveTheList) {
  SaveController* save = SaveController::Instance.get();
  ASSERT_TRUE(Files::WriteAtomic(SaveController::PathOf("history.bytes"), "garbage"));
  ASSERT_TRUE(Files::WriteAtomic(SaveController::PathOf("my_puzzles.bytes"), "\x01\x02garbage"));
  save->Load();
  ASSERT_TRUE(save->matchHistoryList.empty());
  ASSERT_TRUE(harness->Tap("ButtonHistory"));
  harness->Seconds(0.4);
  EXPECT_TRUE(Shown("HistoryEmpty"));
  EXPECT_FALSE(harness->Find("HistoryRow0"));
  EXPECT_FLOAT_EQ(Home()->popupHistory->content->sizeDelta.y, 20);
  ASSERT_TRUE(harness->Tap("ButtonClose"));
  harness->Seconds(0.4);

  // A stored match without one readable position: the row is listed, and its tap keeps the menu.
  save->matchHistoryList = {{"", 1, false, {"not a position"}}, {"02/01/2026 10:00 AM", 0, false, {}}};
  ASSERT_TRUE(harness->Tap("ButtonHistory"));
  harness->Seconds(0.4);
  EXPECT_FALSE(Shown("HistoryEmpty"));
  for (const char* row : {"HistoryRow0", "HistoryRow1"}) {
    ASSERT_TRUE(harness->Tap(row));
    harness->Seconds(0.4);
    EXPECT_TRUE(Shown("PopupHistory")) << row;
    EXPECT_TRUE(Shown("HomeChess")) << row;
    EXPECT_NE(Game()->match.Mode(), ChessGameMode::WATCH) << row;
  }
  ASSERT_TRUE(harness->Find("HistoryRow0")->GetComponent<HistoryItem>());
  harness->Find("HistoryRow0")->GetComponent<HistoryItem>()->id = 99;  // a stale index
  ASSERT_TRUE(harness->Tap("HistoryRow0"));
  EXPECT_TRUE(Shown("PopupHistory"));
  ASSERT_TRUE(harness->Tap("ButtonClose"));
  harness->Seconds(0.4);

  // The own puzzles: none readable, so the list is empty, 20 high.
  ASSERT_TRUE(save->savedPuzzleList.empty());
  ASSERT_TRUE(harness->Tap("ButtonCreatePuzzle"));
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("ButtonLoadPuzzle"));
  harness->Seconds(0.4);
  EXPECT_TRUE(Shown("MyPuzzleEmpty"));
  EXPECT_FALSE(harness->Find("MyPuzzleRow0"));
  EXPECT_FLOAT_EQ(Home()->popupMyPuzzle->content->sizeDelta.y, 20);
}

TEST_F(ChessListsTest, TheLevelListShowsTheHighestOpenLevelAndStopsAtItsEnd) {
  SaveController* save = SaveController::Instance.get();
  // Winning level 3 the first time opens level 4 (LEVEL 5): the list then starts at 120 x 4 + 20.
  save->currentUnlockedLevel = 3;
  Home()->currentBotLevel = 3;
  Home()->CheckUnlockBotLevel();
  ASSERT_EQ(save->currentUnlockedLevel, 4);
  struct Case {
    int unlocked;
    float y;
  } cases[] = {{4, 500}, {0, 20}, {8, 980}, {17, 0}, {13, 0}};
  for (const Case& c : cases) {
    if (c.unlocked != 4) save->currentUnlockedLevel = c.unlocked;
    ASSERT_TRUE(harness->Tap("ButtonPlayWithBot"));
    harness->Seconds(0.4);
    ASSERT_TRUE(Shown("PopupSelectBotLevel"));
    PopupSelectBotLevel* levels = Home()->popupSelectBotLevel.get();
    ASSERT_EQ(levels->items.size(), 18u) << "made once";
    EXPECT_FLOAT_EQ(levels->content->sizeDelta.y, 20 + 120 * 18);
    // The high levels would scroll past the last row: the list stops with LEVEL 18 at the bottom.
    float expected = c.y > 0 ? c.y : End(levels->content.get());
    EXPECT_NEAR(levels->content->anchoredPosition.y, expected, 0.5f) << c.unlocked;
    harness->Seconds(1);
    EXPECT_NEAR(levels->content->anchoredPosition.y, expected, 0.5f) << "it stays: " << c.unlocked;
    for (int i = 0; i < 18; i++) {
      GameObject* row = harness->Find("Level" + std::to_string(i));
      ASSERT_TRUE(row) << i;
      auto* item = row->GetComponent<BotLevelItem>();
      EXPECT_FLOAT_EQ(UI::RectOf(row)->anchoredPosition.y, -20.0f - 120 * i);
      EXPECT_EQ(item->levelName->text, "LEVEL " + std::to_string(i + 1));
      EXPECT_EQ(item->locked->activeSelf(), i > c.unlocked) << c.unlocked << " " << i;
      EXPECT_EQ(item->levelName->gameObject()->activeSelf(), i <= c.unlocked);
    }
    if (c.unlocked == 8) ASSERT_TRUE(harness->Screenshot(Shot("levels_scrolled")));
    ASSERT_TRUE(harness->Tap("ButtonClose"));
    harness->Seconds(0.4);
  }

  // A locked row answers with the notice; an open one starts its level with the colour chosen.
  save->currentUnlockedLevel = 4;
  ASSERT_TRUE(harness->Tap("ButtonPlayWithBot"));
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("Level5"));
  harness->Seconds(0.4);
  EXPECT_TRUE(Shown("PopupNotice"));
  EXPECT_FALSE(Game()->match.Started());
  ASSERT_TRUE(harness->Tap("ButtonNoticeOk"));
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("ColourBLACK"));
  EXPECT_EQ(Home()->popupSelectBotLevel->pColor, 1);
  EXPECT_TRUE(Shown("SelectedBLACK"));
  EXPECT_FALSE(Shown("SelectedWHITE"));
  ASSERT_TRUE(harness->Tap("Level4"));
  harness->Frames(2);
  ASSERT_TRUE(Game()->match.Started());
  EXPECT_EQ(Home()->currentBotLevel, 4);
  EXPECT_EQ(Game()->match.Mode(), ChessGameMode::PVE);
}

TEST_F(ChessListsTest, EveryOwnPuzzleIsListedAndTheLastOpensInTheEditor) {
  const int count = 11;
  SaveController* save = SaveController::Instance.get();
  save->savedPuzzleList.clear();
  for (int i = 0; i < count; i++)
    save->savedPuzzleList.push_back({"Kings " + std::to_string(i), KingsFen(i), std::to_string(10 + i) + "/02/2026 09:30 AM"});
  ASSERT_TRUE(harness->Tap("ButtonCreatePuzzle"));
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("ButtonLoadPuzzle"));
  harness->Seconds(0.4);
  ASSERT_TRUE(Shown("PopupMyPuzzle"));
  EXPECT_FALSE(Shown("MyPuzzleEmpty"));
  EXPECT_FLOAT_EQ(Home()->popupMyPuzzle->content->sizeDelta.y, 120.0f * count + 20);
  for (int i = 0; i < count; i++) {
    GameObject* row = harness->Find("MyPuzzleRow" + std::to_string(i));
    ASSERT_TRUE(row) << i;
    auto* item = row->GetComponent<MyPuzzleItem>();
    EXPECT_EQ(item->id, i);
    EXPECT_FLOAT_EQ(UI::RectOf(row)->anchoredPosition.y, -20.0f - 120 * i);
    EXPECT_EQ(item->nameTxt->text, "Kings " + std::to_string(i));
    EXPECT_EQ(item->dateTxt->text, save->savedPuzzleList[i].createdDate);
  }
  ScrollUp("MyPuzzleList", 160, 1);
  ASSERT_TRUE(harness->Screenshot(Shot("my_puzzles_scrolled")));
  ScrollUp("MyPuzzleList", 700);
  ScrollUp("MyPuzzleList", 700);
  ASSERT_TRUE(harness->Tap("MyPuzzleRow" + std::to_string(count - 1)));
  harness->Seconds(0.4);
  EXPECT_FALSE(Shown("PopupMyPuzzle"));
  EXPECT_EQ(Game()->match.Mode(), ChessGameMode::CREATE_PUZZLE);
  EXPECT_EQ(Game()->GetPuzzleFEN(), KingsFen(count - 1));
}

TEST_F(ChessListsTest, ThePuzzleGridShowsEachChapterWithItsMarksAndReachesItsLastPuzzle) {
  Prefs::SetString("PuzzleComplete3", "4|x||2|");  // a damaged field between two solved puzzles
  PopupSelectPuzzle* puzzles = Game()->popupSelectPuzzle.get();
  puzzles->levelAmounts = {10, 7, 100};
  ASSERT_TRUE(harness->Tap("ButtonPuzzle"));
  harness->Seconds(0.4);
  ASSERT_TRUE(Shown("PopupSelectPuzzle"));
  // Ten puzzles: four rows, the last holding one button at the left; 300 high.
  ASSERT_EQ(puzzles->items.size(), 10u);
  EXPECT_FLOAT_EQ(puzzles->content->sizeDelta.y, 300);
  for (int k = 0; k < 10; k++) {
    RectTransform* rt = UI::RectOf(puzzles->items[k].get());
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 160.0f * (k % 3) - 160) << k;
    EXPECT_FLOAT_EQ(rt->anchoredPosition.y, -20.0f - 70 * (k / 3)) << k;
    EXPECT_EQ(puzzles->items[k]->txt->text, std::to_string(k + 1));
    EXPECT_FALSE(puzzles->items[k]->solved->activeSelf()) << k;
  }
  ASSERT_TRUE(harness->Tap("ButtonChapterBack"));
  EXPECT_EQ(puzzles->currentType, 0) << "no chapter before the first";

  // Seven puzzles with two solved: buttons 8 to 10 go, the others keep their places and get this chapter's marks.
  ASSERT_TRUE(harness->Tap("ButtonChapterNext"));
  EXPECT_EQ(puzzles->currentType, 1);
  EXPECT_EQ(puzzles->puzzleTypeTxt->text, "Mate in 3 move");
  EXPECT_FLOAT_EQ(puzzles->content->sizeDelta.y, 230);
  for (int k = 0; k < 10; k++) {
    EXPECT_EQ(Shown("Puzzle" + std::to_string(k)), k < 7) << k;
    if (k < 7) EXPECT_EQ(puzzles->items[k]->solved->activeSelf(), k == 2 || k == 4) << k;
  }
  // A first solve is stored and sent once; the damaged field is gone from the stored list.
  puzzles->currentLevel = 5;
  puzzles->SaveComplete();
  puzzles->SaveComplete();
  EXPECT_EQ(Prefs::GetString("PuzzleComplete3", ""), "4|2|5|");
  auto names = fakes.analytics->Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "Complete_Puzzle_1_5"), 1);
  EXPECT_TRUE(puzzles->items[5]->solved->activeSelf());
  ASSERT_TRUE(harness->Screenshot(Shot("puzzles_solved")));

  // A hundred puzzles: the grid grows to them, and the last is reached by scrolling and starts.
  ASSERT_TRUE(harness->Tap("ButtonChapterNext"));
  ASSERT_TRUE(harness->Tap("ButtonChapterNext"));
  EXPECT_EQ(puzzles->currentType, 2) << "no chapter after the last";
  EXPECT_EQ(puzzles->puzzleTypeTxt->text, "Mate in 4 move");
  ASSERT_EQ(puzzles->items.size(), 100u);
  EXPECT_FLOAT_EQ(puzzles->content->sizeDelta.y, 70 * 33 + 90);
  ScrollUp("PuzzleGrid", 160, 1);
  ASSERT_TRUE(harness->Screenshot(Shot("puzzles_scrolled")));
  for (int i = 0; i < 5; i++) ScrollUp("PuzzleGrid", 700);
  EXPECT_NEAR(puzzles->content->anchoredPosition.y, End(puzzles->content.get()), 1);
  ASSERT_TRUE(harness->Tap("Puzzle99"));
  harness->Frames(2);
  EXPECT_EQ(puzzles->currentLevel, 99);
  EXPECT_EQ(Game()->match.Mode(), ChessGameMode::PUZZLE);
  EXPECT_FALSE(puzzles->StartNextLevel()) << "the last of its chapter";
}

}  // namespace
}  // namespace twelve::chess::test
