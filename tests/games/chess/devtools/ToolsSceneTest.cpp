// The developer scene end to end: the tab bar shows one tool at a time, the match folder appears only once
// its tab is opened, the PGN copy is logged headless, frames stay fast, and each tab's picture is saved
// (build dir, chess-tools-<tab>.png) for a look.
#include <time.h>

#include <filesystem>

#include "games/chess/devtools/AnalysisBoard.h"
#include "games/chess/devtools/ChessEngineTools.h"
#include "games/chess/devtools/GameViewer.h"
#include "games/chess/devtools/Perft.h"
#include "platform/core/Log.h"
#include "tests/games/chess/devtools/DevtoolsFixture.h"

namespace twelve::chess::devtools::test {
namespace {

double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

TEST_F(DevtoolsTest, TabsSwitchToolsAndFramesStayFast) {
  // The match tab writes under the working directory: work in a temporary one.
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::path work = SceneHarness::MakeTempDir("chess-tools");
  std::filesystem::current_path(work);

  harness_->Load("ChessEngineTools");
  auto* tools = FindObjectOfType<ChessEngineTools>();
  ASSERT_NE(tools, nullptr);
  ASSERT_EQ(tools->tabs.size(), 5u);
  EXPECT_NE(harness_->Find("BoardTool"), nullptr);
  EXPECT_EQ(harness_->Find("BookTool"), nullptr) << "hidden tabs are inactive";

  Log::SetCapture(true);
  Log::ClearCaptured();
  BoardUI* board = harness_->Find("BoardTool/Board")->GetComponent<BoardUI>();
  Click(*board, {4, 1});
  Click(*board, {4, 3});
  ASSERT_TRUE(harness_->Tap("ButtonCopyPGN"));
  EXPECT_NE(Log::Captured().find("PGN copied to the clipboard: 1. e4 "), std::string::npos) << Log::Captured();
  Log::SetCapture(false);

  const char* names[] = {"Board", "Book", "Game", "Perft", "Match"};
  for (int i = 0; i < 5; i++) {
    ASSERT_TRUE(harness_->Tap(std::string("Tab") + names[i])) << names[i];
    EXPECT_EQ(tools->selectedTab, i);
    for (int j = 0; j < 5; j++) EXPECT_EQ(tools->tabs[j].world->activeSelf(), i == j) << names[i] << " " << j;
    if (i == 2) {
      for (int k = 0; k < 3; k++) ASSERT_TRUE(harness_->Tap("ButtonNextMove"));
      harness_->Seconds(2);
    }
    if (i == 3) {
      ASSERT_TRUE(harness_->Tap("ButtonFastSuite"));
    }
    EXPECT_EQ(std::filesystem::exists(work / "Communication"), i == 4) << names[i];
    harness_->Frames(2);
    // The main thread's own time, so other processes on a busy machine do not count.
    double before = ThreadMs();
    harness_->Frames(30);
    double ms = (ThreadMs() - before) / 30;
    EXPECT_LT(ms, 16) << names[i];
    harness_->Screenshot(std::string(TWELVE_BINARY_DIR) + "/chess-tools-" + names[i] + ".png");
  }
  auto* perft = FindObjectOfType<Perft>(true);
  for (int i = 0; i < 1000 && perft->IsRunning(); i++) harness_->Frames(1);
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(work);
}

}  // namespace
}  // namespace twelve::chess::devtools::test
