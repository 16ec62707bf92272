// The game screen's buttons and what they open in each mode: match info, the puzzle browser (from the
// game screen and from the menu), the editor's play, save, load and option popups, and the
// captured-piece trays' spacing.
#include <filesystem>
#include <functional>
#include <map>

#include "games/chess/scene/ChessPopups.h"
#include "games/chess/scene/PopupGameOption.h"
#include "games/chess/scene/PopupMatchInfo.h"
#include "games/chess/scene/PopupNotice.h"
#include "games/chess/scene/PopupPlayCreatedPuzzle.h"
#include "games/chess/scene/PopupPuzzleOption.h"
#include "games/chess/scene/PopupSelectPuzzle.h"
#include "games/chess/scene/UIController.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/games/chess/scene/ChessSceneFixture.h"

namespace twelve::chess::test {
namespace {

constexpr const char* kKings = "4k3/8/8/8/8/8/8/4K3 w - - 0 1";
constexpr const char* kMateInTwo = "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1";

std::string Shot(const std::string& name) {
  std::filesystem::create_directories(std::string(TWELVE_BINARY_DIR) + "/screenshots");
  return std::string(TWELVE_BINARY_DIR) + "/screenshots/chess_" + name + ".png";
}

class ChessScreenButtonsTest : public ChessSceneTest {
 protected:
  ChessScreenButtonsTest() { useRealEngine = false; }
  UIController* Ui() const { return UIController::Instance.get(); }
  // The editor as the menu opens it, the menu out of the way.
  void OpenEditor(const char* fen = nullptr) {
    Home()->Hide();
    if (fen) Game()->LoadPuzzle(fen);
    else Game()->StartCreatePuzzle();
    harness->Seconds(0.4);
  }
  // A replay of a stored match of three positions.
  void StartReplay() {
    SaveController::Instance->matchHistoryList.push_back(
        {"01/01/2026 10:00 AM", 1, false, {kStartFen, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", kStartFen}});
    Game()->StartWatchGame(static_cast<int>(SaveController::Instance->matchHistoryList.size()) - 1);
  }
  struct ModeCase {
    const char* name;
    ChessGameMode mode;
    std::function<void(ChessScreenButtonsTest*)> start;
  };
  static std::vector<ModeCase> Modes() {
    return {
        {"against the computer", ChessGameMode::PVE, [](ChessScreenButtonsTest* t) { t->Home()->OnButtonLevel(3, false); }},
        {"two players", ChessGameMode::PVP, [](ChessScreenButtonsTest* t) { t->Home()->OnButton2P(kStartFen); }},
        {"puzzle", ChessGameMode::PUZZLE, [](ChessScreenButtonsTest* t) { t->Game()->StartPuzzle(kMateInTwo, 2, true); }},
        {"editor", ChessGameMode::CREATE_PUZZLE, [](ChessScreenButtonsTest* t) { t->Game()->StartCreatePuzzle(); }},
        {"replay", ChessGameMode::WATCH, [](ChessScreenButtonsTest* t) { t->StartReplay(); }},
    };
  }
  void CloseAll() {
    for (const char* name : {"PopupMatchInfo", "PopupGameOption", "PopupSelectPuzzle", "PopupNotice", "PopupSavePuzzle",
                             "PopupPlayCreatedPuzzle", "PopupPuzzleOption", "PopupMyPuzzle"})
      if (GameObject* go = harness->Find(name))
        if (auto* popup = go->GetComponent<ChessPopup>()) popup->Hide();
    harness->Seconds(0.4);
  }
};

// Match info shows the two-player counts or the level's, and nothing in the other modes; the puzzle
// button is there in a puzzle only, where the match info and undo buttons are not.
TEST_F(ChessScreenButtonsTest, EachModeShowsItsButtonsAndMatchInfoItsCounts) {
  SaveController* save = SaveController::Instance.get();
  save->p2pStats = "1|2|3";
  save->botMatchStats.assign(SaveController::kStatsEntries, "0|0|0");
  save->botMatchStats[3] = "4|5|6";
  PopupMatchInfo* info = Ui()->popupMatchInfo.get();
  ASSERT_TRUE(info);
  // pvpTop: player 2's bar with their undo, turned to face them; pveTop (the title and result) otherwise.
  struct Expect {
    bool info, puzzle, undo, pvpTop;
    const char* draws;  // nullptr: match info opens nothing
    const char* winText;
  };
  std::map<ChessGameMode, Expect> expected = {
      {ChessGameMode::PVE, {true, false, true, false, "4", "WON"}},
      {ChessGameMode::PVP, {true, false, true, true, "1", "WHITE WON"}},
      {ChessGameMode::PUZZLE, {false, true, false, false, nullptr, ""}},
      {ChessGameMode::CREATE_PUZZLE, {false, false, false, false, nullptr, ""}},
      {ChessGameMode::WATCH, {false, false, false, false, nullptr, ""}},
  };
  for (const ModeCase& c : Modes()) {
    SCOPED_TRACE(c.name);
    c.start(this);
    harness->Seconds(0.4);
    ASSERT_EQ(Game()->match.Mode(), c.mode);
    const Expect& e = expected[c.mode];
    EXPECT_EQ(Shown("ButtonInfo"), e.info);
    EXPECT_EQ(Shown("ButtonPuzzleSelect"), e.puzzle);
    EXPECT_EQ(Shown("ButtonUndo"), e.undo);
    EXPECT_EQ(Shown("PvpTopUI"), e.pvpTop);
    EXPECT_EQ(Shown("ButtonUndo2"), e.pvpTop);
    EXPECT_EQ(Shown("PveTopUI"), !e.pvpTop);
    EXPECT_EQ(Ui()->pvpTopUI->transform()->localEulerAngles.z, e.pvpTop ? 180.0f : 0.0f);
    EXPECT_EQ(Ui()->player2UI.facing->transform()->localEulerAngles.z, e.pvpTop ? 180.0f : 0.0f);
    Ui()->OnButtonMatchInfo();
    harness->Seconds(0.4);
    EXPECT_EQ(Shown("PopupMatchInfo"), e.draws != nullptr);
    if (e.draws) {
      EXPECT_EQ(info->countTxt[0]->text, e.draws);
      EXPECT_EQ(info->winText->text, e.winText);
    }
    CloseAll();
  }
}

TEST_F(ChessScreenButtonsTest, TheGameOptionButtonOpensThePanelOfTheMode) {
  struct Case {
    std::function<void()> start;
    bool pvp;
  } cases[] = {{[this] { Home()->OnButton2P(kStartFen); }, true}, {[this] { Home()->OnButtonLevel(0, false); }, false},
               {[this] { Game()->StartPuzzle(kMateInTwo, 2, true); }, false}};
  for (const Case& c : cases) {
    c.start();
    harness->Frames(2);
    ASSERT_TRUE(harness->Tap("ButtonOptions"));
    harness->Seconds(0.4);
    ASSERT_TRUE(Shown("PopupGameOption"));
    EXPECT_EQ(Shown("PvpOption"), c.pvp);
    EXPECT_EQ(Shown("PveOption"), !c.pvp);
    CloseAll();
  }
}

// The menu's puzzle button opens the puzzle screen with the chosen chapter's first puzzle on the board
// behind the open browser; the game screen's puzzle button reopens the browser over the puzzle in play.
TEST_F(ChessScreenButtonsTest, ThePuzzleButtonsOpenTheBrowserOverAPuzzle) {
  PopupSelectPuzzle* puzzles = Game()->popupSelectPuzzle.get();
  for (int chapter : {0, 1}) {
    SCOPED_TRACE(chapter);
    puzzles->currentType = chapter;
    puzzles->currentLevel = 5;
    Home()->Show();
    harness->Seconds(0.4);
    ASSERT_TRUE(harness->Tap("ButtonPuzzle"));
    harness->Seconds(0.4);
    ASSERT_TRUE(Shown("PopupSelectPuzzle"));
    EXPECT_FALSE(Shown("HomeChess")) << "the menu made way for the puzzle screen";
    ASSERT_EQ(Game()->match.Mode(), ChessGameMode::PUZZLE);
    EXPECT_TRUE(Game()->match.Started());
    EXPECT_EQ(puzzles->currentLevel, 0);
    auto placement = [](const std::string& fen) { return fen.substr(0, fen.find(' ')); };
    EXPECT_EQ(placement(Game()->match.FENHistoryList().front()), placement(puzzles->Puzzles(chapter)[0]));
    EXPECT_TRUE(Shown("ButtonPuzzleSelect"));
    // The open browser's panel hides the whole board, which is then not drawn; closing draws it again.
    Rect panel = UI::RectOf(puzzles->fade.Panel.get())->WorldBounds();
    Rect board = UI::RectOf(harness->Find("ChessBoard"))->WorldBounds();
    EXPECT_TRUE(panel.x <= board.x && panel.y <= board.y && panel.x + panel.width >= board.x + board.width &&
                panel.y + panel.height >= board.y + board.height);
    EXPECT_EQ(puzzles->coveredBehind->alpha, 0);
    if (chapter == 0) ASSERT_TRUE(harness->Screenshot(Shot("puzzle_browser_over_first")));
    puzzles->Hide();
    harness->Frames(1);
    EXPECT_EQ(puzzles->coveredBehind->alpha, 1) << "drawn again from the first frame of closing";
    CloseAll();
  }
  // Puzzle 3 of the chapter in play: its button opens the browser and the puzzle stays as it is.
  Home()->Show();
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("ButtonPuzzle"));
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("Puzzle2"));
  harness->Seconds(0.4);
  EXPECT_FALSE(Shown("PopupSelectPuzzle"));
  std::string fen = Game()->match.FENHistoryList().front();
  ASSERT_TRUE(Shown("ButtonPuzzleSelect"));
  ASSERT_TRUE(harness->Screenshot(Shot("puzzle_with_its_button")));
  ASSERT_TRUE(harness->Tap("ButtonPuzzleSelect"));
  harness->Seconds(0.4);
  EXPECT_TRUE(Shown("PopupSelectPuzzle"));
  EXPECT_EQ(Game()->match.FENHistoryList().front(), fen);
  EXPECT_EQ(puzzles->currentLevel, 2);
}

// The editor's save: the notice on an empty board, else the save popup with the proposed name.
TEST_F(ChessScreenButtonsTest, TheEditorsSaveRefusesAnEmptyBoardAndProposesTheNextName) {
  SaveController::Instance->savedPuzzleCount = 4;
  struct Case {
    const char* fen;  // nullptr: the empty editor
    bool notice;
  } cases[] = {{nullptr, true}, {kKings, false}, {"8/8/8/8/8/8/8/4K3 w - - 0 1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen ? c.fen : "empty");
    OpenEditor(c.fen);
    ASSERT_TRUE(harness->Tap("ButtonSavePuzzle"));
    harness->Seconds(0.4);
    EXPECT_EQ(Shown("PopupNotice"), c.notice);
    EXPECT_EQ(Shown("PopupSavePuzzle"), !c.notice);
    if (c.notice) {
      auto* notice = harness->Find("PopupNotice")->GetComponent<PopupNotice>();
      EXPECT_EQ(notice->tittleTxt->text, "NULL PUZZLE!");
      EXPECT_EQ(notice->contentTxt->text, "You can not save a null puzzle.");
    } else {
      EXPECT_EQ(harness->Find("SaveName")->GetComponent<InputField>()->text(), "My_Puzzle_4");
    }
    CloseAll();
  }
  EXPECT_TRUE(SaveController::Instance->savedPuzzleList.empty()) << "nothing saved without the save button";
}

// The play popup offers play only for a playable position, and says why not otherwise; against the
// computer it opens the level list even with a match cached; two players from the editor leave the
// resume prompt of the menu's next match against the computer in place.
TEST_F(ChessScreenButtonsTest, TheEditorsPlayOffersPlayOnlyForAPlayablePosition) {
  struct Case {
    const char* fen;
    bool canPlay;
  } cases[] = {{"8/8/8/8/8/8/8/4K3 w - - 0 1", false}, {"k7/8/8/8/8/8/8/K6Q w - - 0 1", false}, {kKings, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen);
    OpenEditor(c.fen);
    ASSERT_TRUE(harness->Tap("ButtonPlayPuzzle"));
    harness->Seconds(0.4);
    ASSERT_TRUE(Shown("PopupPlayCreatedPuzzle"));
    EXPECT_EQ(Shown("CanPlay"), c.canPlay);
    EXPECT_EQ(Shown("CantPlay"), !c.canPlay);
    if (!c.canPlay) {
      ASSERT_TRUE(harness->Tap("ButtonCantPlayOk"));
      harness->Seconds(0.4);
      EXPECT_FALSE(Shown("PopupPlayCreatedPuzzle"));
      EXPECT_EQ(Game()->match.Mode(), ChessGameMode::CREATE_PUZZLE);
    }
  }
  // Against the computer: the level list, not the resume prompt of a cached match.
  Prefs::SetInt("CachedBotMatch", 1);
  ASSERT_TRUE(harness->Tap("ButtonPlaySingle"));
  harness->Seconds(0.4);
  EXPECT_TRUE(Shown("PopupSelectBotLevel"));
  EXPECT_FALSE(Shown("PopupLoadCachedGame"));
  ASSERT_TRUE(harness->Tap("Level0"));
  harness->Frames(2);
  EXPECT_EQ(Game()->match.Mode(), ChessGameMode::PVE);
  EXPECT_EQ(Game()->match.FENHistoryList().front().substr(0, 20), std::string(kKings).substr(0, 20));

  OpenEditor(kKings);
  ASSERT_TRUE(harness->Tap("ButtonPlayPuzzle"));
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("ButtonPlay2P"));
  harness->Frames(2);
  EXPECT_EQ(Game()->match.Mode(), ChessGameMode::PVP);
  EXPECT_FALSE(Home()->fromPuzzle) << "the menu's next match against the computer still offers the resume";
}

// The option popup shows the editor's switches as they stand, and a switch changed there is the one the
// position is written with; a saved puzzle reopened from the list brings its own switches.
TEST_F(ChessScreenButtonsTest, TheOptionPopupSetsAndShowsTheEditorsSwitches) {
  OpenEditor("r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1");
  auto* option = Ui()->popupPuzzleOption.get();
  ASSERT_TRUE(harness->Tap("ButtonPuzzleOption"));
  harness->Seconds(0.4);
  ASSERT_TRUE(Shown("PopupPuzzleOption"));
  auto on = [](const std::array<Ref<GameObject>, 2>& marks) { return marks[1]->activeSelf() && !marks[0]->activeSelf(); };
  EXPECT_TRUE(on(option->wcKS));
  EXPECT_FALSE(on(option->wcQS));
  EXPECT_FALSE(on(option->bcKS));
  EXPECT_TRUE(on(option->bcQS));
  EXPECT_TRUE(option->moveFirst[1]->activeSelf() && !option->moveFirst[0]->activeSelf()) << "White moves first";
  ASSERT_TRUE(harness->Screenshot(Shot("puzzle_option")));
  ASSERT_TRUE(harness->Tap("SwitchBlack"));
  ASSERT_TRUE(harness->Tap("SwitchBK"));
  ASSERT_TRUE(harness->Tap("SwitchWK"));
  EXPECT_TRUE(option->moveFirst[0]->activeSelf() && !option->moveFirst[1]->activeSelf());
  EXPECT_EQ(Game()->GetPuzzleFEN(), "r3k2r/8/8/8/8/8/8/R3K2R b kq - 0 1 ");
  ASSERT_TRUE(harness->Tap("ButtonPuzzleOptionClose"));
  harness->Seconds(0.4);

  ASSERT_TRUE(harness->Tap("ButtonSavePuzzle"));
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("ButtonSave"));
  harness->Seconds(0.4);
  CloseAll();
  OpenEditor();
  ASSERT_TRUE(harness->Tap("ButtonLoadPuzzle"));
  harness->Seconds(0.4);
  ASSERT_TRUE(harness->Tap("MyPuzzleRow0"));
  harness->Seconds(0.4);
  EXPECT_FALSE(Shown("PopupMyPuzzle"));
  ASSERT_TRUE(harness->Tap("ButtonPuzzleOption"));
  harness->Seconds(0.4);
  EXPECT_TRUE(option->moveFirst[0]->activeSelf()) << "the reopened puzzle has Black to move";
  EXPECT_TRUE(on(option->bcKS) && on(option->bcQS) && !on(option->wcKS) && !on(option->wcQS));
}

// Icons of a group lie 15 apart; the next group follows 15 past the last icon plus a gap of 30.
TEST_F(ChessScreenButtonsTest, TrayIconsLieFifteenApartWithAGapBetweenGroups) {
  Home()->OnButton2P(kStartFen);
  harness->Frames(1);
  struct Case {
    std::array<int, 5> counts;
    std::vector<float> lefts;  // each shown icon's left edge within the tray
  } cases[] = {
      {{2, 1, 0, 0, 0}, {0, 15, 60}},
      {{0, 0, 1, 0, 1}, {0, 45}},
      {{1, 0, 0, 0, 0}, {0}},
      {{3, 0, 0, 2, 0}, {0, 15, 30, 75, 90}},
  };
  for (const Case& c : cases) {
    Ui()->ShowTrays({c.counts, {}}, true);
    std::vector<float> lefts;
    for (const auto& child : Ui()->player1UI.tray->children())
      if (child->activeSelf()) {
        RectTransform* rt = UI::RectOf(child.get());
        lefts.push_back(rt->anchoredPosition.x - rt->sizeDelta.x / 2);
      }
    EXPECT_EQ(lefts, c.lefts);
  }
}

}  // namespace
}  // namespace twelve::chess::test
