// A frame of the water-sort scene headless at 720x1280 on a fifteen-bottle board, always mid-pour:
// a new pour starts whenever the last one has ended (pouring back and forth between two bottles).
#include <benchmark/benchmark.h>

#include <vector>

#include "games/watersort/scene/BottleController.h"
#include "games/watersort/scene/Data.h"
#include "games/watersort/scene/GameWaterSort.h"
#include "games/watersort/scene/WaterSortScene.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/store/Prefs.h"

namespace twelve {
namespace {

using watersort::BottleController;
using watersort::GameWaterSort;

// Thirteen colours in bottles 0-12, bottles 13 and 14 empty.
std::vector<watersort::LevelLine> FifteenBottles() {
  watersort::LevelLine ids;
  for (int k = 0; k < 13 * 4; ++k) ids.push_back((k * 5) % 13);
  return {{0, 0, 0, 0}, {0, 0, 1, 1, 1, 1, 0, 0}, ids};
}

void BM_WaterSortFrame(benchmark::State& state) {
  {
    std::vector<SceneDefinition> scenes = {{"Home", [](Scene&) {}}, {"WaterSort", BuildWaterSortScene}};
    SceneHarness harness(std::move(scenes));
    Prefs::SetInt("LevelWaterSort", 2);
    watersort::Data::Levels = FifteenBottles();
    harness.Load("WaterSort");
    harness.Frames(2);
    GameWaterSort& game = *GameWaterSort::Instance;
    // Bottle 0's top goes into bottle 13, then that water back and forth between bottles 13 and 14,
    // so a pour is always on screen.
    int from = 0, to = 13;
    long pours = 0;
    auto startPour = [&] {
      game.OnClickBottle(game.BottleAt(from));
      game.OnClickBottle(game.BottleAt(to));
      ++pours;
      from = to;
      to = to == 13 ? 14 : 13;
    };
    auto idle = [&] {
      for (int id = 0; id < game.MaxBottle; ++id)
        if (game.BottleAt(id)->Busy() || game.BottleAt(id)->Flying()) return false;
      return true;
    };
    harness.Frames(30);  // warm the texture and text caches
    startPour();
    for (auto _ : state) {
      if (idle()) startPour();
      harness.Frames(1);
    }
    state.counters["bottles"] = game.MaxBottle;
    state.counters["pours"] = static_cast<double>(pours);
  }
  watersort::Data::Levels.clear();
}
BENCHMARK(BM_WaterSortFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace twelve
