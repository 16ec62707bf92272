// Carrom costs: the opening shot at full power simulated to rest, and a frame of the carrom scene headless
// at 720x1280 in a two-player match with the discs running (a new break whenever the board rests).
#include <benchmark/benchmark.h>

#include <vector>

#include "games/carrom/rules/BoardData.h"
#include "games/carrom/rules/CarromBoard.h"
#include "games/carrom/scene/CarromController.h"
#include "games/carrom/scene/CarromScene.h"
#include "games/carrom/scene/CarromTable.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/store/Prefs.h"

namespace twelve {
namespace {

using namespace carrom;

void Break(CarromBoard& board) {
  board.Reset(0);
  board.MoveBall0(0.55f, 0);
  board.Shoot(CVector3::Normalize({-0.02, 1, 0}) * 30, board.FixedDeltaTime);
  board.PoolState = CarromBoard::EPoolState::Moving;
}

void BM_CarromBreak(benchmark::State& state) {
  int steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    CarromBoard board;
    BoardData::Apply(board);
    int finished = 0;
    board.OnFinishShoot = [&] { ++finished; };
    Break(board);
    state.ResumeTiming();
    steps = 0;
    while (!finished && steps < 10000) {
      board.FixedUpdate();
      ++steps;
    }
    benchmark::DoNotOptimize(board.BallList[0].Position);
  }
  state.counters["steps"] = steps;
}
BENCHMARK(BM_CarromBreak)->Unit(benchmark::kMillisecond);

void BM_CarromFrame(benchmark::State& state) {
  std::vector<SceneDefinition> scenes = {{"Home", [](Scene&) {}}, {"Carrom", BuildCarromScene}};
  SceneHarness harness(std::move(scenes));
  Prefs::SetInt("TutStep", 2);
  harness.Load("Carrom");
  harness.Frames(2);
  harness.Tap("ButtonPvP");
  harness.Frames(30);  // warm the texture and text caches
  CarromTable& table = *CarromController::instance->Table;
  CarromBoard& board = table.Board();
  Break(board);
  for (auto _ : state) {
    if (board.PoolState != CarromBoard::EPoolState::Moving) {
      table.StartGame();
      Break(board);
    }
    harness.Frames(1);
  }
}
BENCHMARK(BM_CarromFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace twelve
