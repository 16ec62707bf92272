// Cost of the tile match: a frame of the scene with a 150-tile board, and starting a level (its map file
// read, the icons dealt, the board laid out).
#include <benchmark/benchmark.h>

#include "app/SceneList.h"
#include "games/tilematch/scene/DataGameXml.h"
#include "games/tilematch/scene/PlayController.h"
#include "games/tilematch/scene/Preference.h"
#include "games/tilematch/scene/TileItem.h"
#include "platform/ui/Image.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

namespace twelve::tilematch {
namespace {

constexpr int kBiggestLevel = 239;  // 150 tiles on six layers

// The tile scene opened on its own at the biggest level, its tiles landed.
std::unique_ptr<SceneHarness> OpenBiggestLevel() {
  SceneHarness::Options options;
  options.startScene = "Home";
  options.drawEveryFrame = true;  // a frame as the app runs it, drawing included
  auto h = std::make_unique<SceneHarness>(TwelveScenes(), options);
  Preference::Reset();
  DataGame d;
  d.TutDone = true;
  d.CurrentLevel = d.UnlockLevel = kBiggestLevel;
  Prefs::SetString("Morvix", ToXml(d));
  h->Load("Morvix");
  h->Seconds(1);
  return h;
}

void BM_TileMatchFrame(benchmark::State& state) {
  std::unique_ptr<SceneHarness> h = OpenBiggestLevel();
  const size_t tiles = PlayController::Instance ? PlayController::Instance->Game().Tiles().size() : 0;
  for (auto _ : state) h->Frames(1);
  state.counters["tiles"] = static_cast<double>(tiles);
  int drawn = 0;
  if (PlayController::Instance)
    for (size_t i = 0; i < tiles; ++i)
      if (TileItem* t = PlayController::Instance->TileOf(static_cast<int>(i)); t && t->ImageFace && t->ImageFace->enabled()) ++drawn;
  state.counters["drawn"] = drawn;
  h.reset();
  Preference::Reset();
  Log::SetEnabled(true);
}
BENCHMARK(BM_TileMatchFrame)->Unit(benchmark::kMillisecond);

void BM_TileMatchLoadLevel(benchmark::State& state) {
  std::unique_ptr<SceneHarness> h = OpenBiggestLevel();
  PlayController* play = PlayController::Instance.get();
  for (auto _ : state) {
    if (play) play->StartGame();
    state.PauseTiming();
    h->Frames(1);  // the old board's objects go at the end of the frame
    state.ResumeTiming();
  }
  h.reset();
  Preference::Reset();
  Log::SetEnabled(true);
}
BENCHMARK(BM_TileMatchLoadLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twelve::tilematch
