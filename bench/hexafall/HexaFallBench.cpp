// A frame of the hexa-fall scene with the tallest stack (25 rows) falling after the first break.
#include <benchmark/benchmark.h>

#include <vector>

#include "games/hexafall/scene/HexaFallGame.h"
#include "games/hexafall/scene/HexaFallScene.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/store/Prefs.h"

namespace twelve {
namespace {

void BM_HexaFallFrame(benchmark::State& state) {
  std::vector<SceneDefinition> scenes = {{"Home", [](Scene&) {}}, {"HexaFall", BuildHexaFallScene}};
  SceneHarness harness(std::move(scenes));
  Prefs::SetInt("LevelHexa", 60);
  harness.Load("HexaFall");
  harness.Frames(10);
  hexafall::HexaFallGame& game = *hexafall::HexaFallGame::Instance;
  auto breakOne = [&] {
    game.PlayGame();
    for (auto& ref : game.ListCreateHexa)
      if (hexafall::BlockHexa* b = ref.get(); b && b->row > 12 && b->column == 0) {
        game.Break(b);
        break;
      }
  };
  breakOne();
  int frames = 0;
  for (auto _ : state) {
    // The stack settles within a few seconds; build and break it again.
    if (++frames % 240 == 0) breakOne();
    harness.Frames(1);
  }
}
BENCHMARK(BM_HexaFallFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace twelve
