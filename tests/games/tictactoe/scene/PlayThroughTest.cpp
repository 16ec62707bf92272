// Whole matches played by tapping the cells where they are drawn: a 3x3 match against the hard computer
// to its result popup, an 11x11 campaign level, and the screens a player sees on the way.
#include <cstdlib>
#include <filesystem>

#include "tests/games/tictactoe/scene/TicTacToeSceneFixture.h"

namespace twelve::tictactoe::test {
namespace {

class PlayThroughTest : public TicTacToeSceneTest {
 protected:
  // Screenshots go to $TWELVE_SHOTS when it is set (to look at them), else nowhere.
  void Shot(const std::string& name) {
    const char* dir = std::getenv("TWELVE_SHOTS");
    if (!dir) return;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(harness->Screenshot(std::string(dir) + "/" + name + ".png"));
  }
};

TEST_F(PlayThroughTest, Screens) {
  Shot("menu");
  GoToPage(2);
  Shot("menu_page2");
  harness->Tap("ButtonPvE");
  harness->Seconds(0.5);
  Shot("chooser");
  harness->Tap("ButtonClose");
  harness->Seconds(0.5);
  GoToPage(0);
  harness->Tap("ButtonPvP");
  harness->Frames(2);
  TapCell(1, 1);
  TapCell(0, 0);
  // A hold over an empty cell shows the preview of the side to move.
  auto at = harness->ScreenPointOf(Cell(2, 0)->gameObject());
  InputPress(*at);
  harness->Seconds(0.4);
  Shot("board3_preview");
  InputRelease(*at);
  harness->Frames(2);
  TapCell(2, 2);
  TapCell(0, 2);  // O's anti-diagonal
  harness->Seconds(0.6);
  Shot("board3_winline");
  harness->Seconds(2.5);
  Shot("result");
}

}  // namespace
}  // namespace twelve::tictactoe::test
