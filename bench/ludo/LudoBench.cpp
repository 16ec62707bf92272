// Ludo: the computer's choice on a busy board, and a frame of a four-colour match of computer seats
// while tokens walk.
#include <benchmark/benchmark.h>

#include <set>
#include <vector>

#include "games/ludo/rules/Opponent.h"
#include "games/ludo/scene/GameMaster.h"
#include "games/ludo/scene/HomeLudo.h"
#include "games/ludo/scene/LudoScene.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/core/GameObject.h"

namespace twelve {
namespace {

using namespace ludo;

// Measures the computer's move choice on a fixed position and the frame cost of a running match.
// BusyBoard answers the questions of Opponent from two constant sets on a path of 57 squares, the
// last being the finish, so the choice needs no scene and is the same on every pass. The frame
// benchmark drives the real scene instead, through the HomeLudo and GameMaster instances it reads
// after loading.
struct BusyBoard : OpponentBoard {
  std::set<int> enemies = {3, 9, 17, 22, 30, 41, 44, 50};
  std::set<int> safe = {0, 8, 13, 21, 26, 34, 39, 47};
  int PathLength() const override { return 57; }
  bool IsSafe(int i) const override { return safe.count(i) > 0; }
  bool IsFinish(int i) const override { return i == 56; }
  bool HoldsOtherColour(int i) const override { return enemies.count(i) > 0; }
};

void BM_LudoComputerMove(benchmark::State& state) {
  BusyBoard board;
  Opponent ai(board);
  // Read as squares with a roll of 5, tokens 12 and 25 land on the enemies at 17 and 30, while 49
  // reaches 54, short of the finish at 56.
  std::vector<OpponentToken> tokens = {{12, false, true}, {25, false, true}, {38, false, true}, {49, false, true}};
  for (auto _ : state) benchmark::DoNotOptimize(ai.Choose(tokens, 5));
}
BENCHMARK(BM_LudoComputerMove)->Unit(benchmark::kMicrosecond);

void BM_LudoFrame(benchmark::State& state) {
  std::vector<SceneDefinition> scenes = {{"Home", [](Scene&) {}}, {"Ludo", BuildLudoScene}};
  SceneHarness harness(std::move(scenes));
  harness.Load("Ludo");
  harness.Frames(2);
  HomeLudo* menu = HomeLudo::Instance.get();
  // Seats are set before the match is instantiated, so it can find them when it starts.
  auto start = [&] {
    if (GameObject* old = menu->CurrentGamePlay.get()) Destroy(old);
    GameMaster::instance->SelectedTokens = {TokenType::Blue, TokenType::Red, TokenType::Green, TokenType::Yellow};
    GameMaster::instance->SelectedTokenPlayers.assign(4, TokenPlayer::Computer);
    menu->CurrentGamePlay = GameObject::Instantiate(menu->GamePlay);
    menu->Menu->SetActive(false);
  };
  start();
  harness.Seconds(30);  // tokens out on the board
  int frames = 0;
  for (auto _ : state) {
    // The counter rises first, so the first restart comes at frame 20000 and its cost is spread
    // thin.
    if (++frames % 20000 == 0) start();
    harness.Frames(1);
  }
}
BENCHMARK(BM_LudoFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace twelve
