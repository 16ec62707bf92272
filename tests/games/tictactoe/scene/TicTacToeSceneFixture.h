// The tic-tac-toe scene run headless behind the home scene (so the shell and the services exist), with
// the outside services faked: the rewarded video is ready and the test pays it out.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "games/tictactoe/scene/BoardController.h"
#include "games/tictactoe/scene/CellController.h"
#include "games/tictactoe/scene/MapTicTacToe.h"
#include "games/tictactoe/scene/ResultTicTacToe.h"
#include "games/tictactoe/scene/TicTacToeScene.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/store/Prefs.h"
#include "platform/ui/PagedScroller.h"
#include "platform/ui/Text.h"
#include "shell/Controller.h"
#include "tests/games/common/GameSceneTest.h"

namespace twelve::tictactoe::test {

// Picks in a fixed order: each pick takes the next listed value (clamped into the range, counted from
// its low end), then the low end.
class ScriptedRandom : public common::RandomSource {
 public:
  std::vector<int> picks;
  using RandomSource::Range;
  int Range(int low, int high) override {
    int v = next_ < picks.size() ? picks[next_++] : 0;
    return high <= low ? low : low + std::clamp(v, 0, high - low - 1);
  }
  double Value() override { return 0; }

 private:
  size_t next_ = 0;
};

class TicTacToeSceneTest : public twelve::test::GameSceneTest {
 protected:
  void SetUp() override {
    StartHome("TicTacToe", [](Scene& s) { BuildTicTacToeScene(s); });
    ads->FireReady();
    ads->SetReady(AdFormat::Rewarded, true);
    for (auto& [key, value] : stored) Prefs::SetInt(key, value);
    OpenScene();
  }
  // A fresh run with these settings stored before the scene opens.
  void Restart(std::vector<std::pair<std::string, int>> settings) {
    StopHome();
    stored = std::move(settings);
    SetUp();
  }

  // Opens the tic-tac-toe scene the way the home screen does.
  void OpenScene() {
    ASSERT_TRUE(OpenGame());
    harness->Frames(2);
    ASSERT_TRUE(MapTicTacToe::instance);
  }

  BoardController* Board() const { return Map()->GameBoard.get(); }
  MapTicTacToe* Map() const { return MapTicTacToe::instance.get(); }
  CellController* Cell(int column, int row) const { return Board()->CellAt(Point(column, row)); }
  int Owner(int column, int row) const { return Cell(column, row)->SoHuu; }

  // Swipes the menu's pager to a page.
  void GoToPage(int page) {
    Map()->ScrollTicTacToe->GoToPage(page, false);
    harness->Frames(2);
  }
  // The human's move: a tap on the cell where it is drawn.
  void TapCell(int column, int row) {
    ASSERT_TRUE(harness->Tap(Cell(column, row)->gameObject())) << column << "," << row;
  }
  // A finger held down and lifted, for holds longer than a tap.
  void InputPress(Vec2 at) {
    InputSystem::PointerDown(kFinger, at);
    harness->Frames(1);
  }
  void InputRelease(Vec2 at) {
    InputSystem::PointerUp(kFinger, at);
    harness->Frames(1);
  }
  static constexpr int kFinger = 3;
  void WaitForComputer() {
    ASSERT_TRUE(harness->RunUntil([this] { return !Board()->ComputerThinking(); }, 3));
  }
  void PayUndoVideo() {
    ads->Events(AdFormat::Rewarded).rewardReceived.Fire("c", AdReward{}, ads->InfoOf(AdFormat::Rewarded));
    ads->SetReady(AdFormat::Rewarded, true);  // the next video has loaded
    harness->Frames(1);
  }
  bool Shown(const std::string& name) const {
    GameObject* go = harness->Find(name);
    return go && go->activeInHierarchy();
  }

  // Settings stored before the scene opens.
  std::vector<std::pair<std::string, int>> stored;
};

}  // namespace twelve::tictactoe::test
