// The dice merge: a chain's merge search on the rules alone, and a frame of the scene while a chain of
// four merges runs (copies sliding and flying, stars, the wobble).
#include <benchmark/benchmark.h>

#include <vector>

#include "games/dicemerge/rules/DiceBoard.h"
#include "games/dicemerge/scene/GameKrestal.h"
#include "games/dicemerge/scene/KrestalScene.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/store/Prefs.h"

namespace twelve {
namespace {

using dicemerge::Cell;
using dicemerge::DiceBoard;

// Around the middle cell: two 1s, two 2s, two 3s and two 4s, each pair reaching the middle from one side,
// so a 1 dropped there merges four times in a row.
struct Die {
  Cell cell;
  int value;
};
const std::vector<Die> kChain = {{{1, 2}, 1}, {{0, 2}, 1}, {{3, 2}, 2}, {{4, 2}, 2},
                                 {{2, 3}, 3}, {{2, 4}, 3}, {{2, 1}, 4}, {{2, 0}, 4}};
constexpr Cell kHead{2, 2};

void BM_DiceMergeChain(benchmark::State& state) {
  DiceBoard fixture;
  for (const Die& d : kChain) fixture.Set(d.cell, d.value);
  fixture.Set({0, 0}, 6);
  fixture.Set({4, 4}, 5);
  fixture.Set(kHead, 1);
  int merges = 0;
  for (auto _ : state) {
    DiceBoard board = fixture;
    while (true) {
      std::vector<Cell> group = board.FindGroup(kHead);
      if (group.size() < 3) break;
      board.Set(kHead, board.At(kHead) + 1);
      for (size_t i = 1; i < group.size(); ++i) board.Set(group[i], 0);
      ++merges;
    }
    benchmark::DoNotOptimize(board);
  }
  state.counters["merges"] = benchmark::Counter(merges, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DiceMergeChain)->Unit(benchmark::kMicrosecond);

void BM_DiceMergeFrame(benchmark::State& state) {
  std::vector<SceneDefinition> scenes = {{"Home", [](Scene&) {}}, {"Krestal", BuildKrestalScene}};
  SceneHarness harness(std::move(scenes));
  Prefs::SetInt("StepTutorial", 5);
  harness.Load("Krestal");
  harness.Frames(30);
  dicemerge::GameKrestal& game = *dicemerge::GameKrestal::Instance;
  auto startChain = [&] {
    for (int x = 0; x < 5; ++x)
      for (int y = 0; y < 5; ++y) game.AddToBoard({0, 0, 0}, {x, y}, 0);
    for (const Die& d : kChain) game.AddToBoard({0, 0, 0}, d.cell, d.value);
    game.AddToBoard({0, -4, 0}, kHead, 1);
    game.ListCheckMerge = {kHead};
    game.CheckMerge();
  };
  startChain();
  int frames = 0;
  for (auto _ : state) {
    // The chain of four takes about 1.6 s; start it again once it has run.
    if (++frames % 110 == 0) startChain();
    harness.Frames(1);
  }
}
BENCHMARK(BM_DiceMergeFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace twelve
