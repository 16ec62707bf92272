// A frame of the pool scene headless at 720x1280, in a match between two players, with the balls rolling
// after a full-power break (re-racked and broken again whenever the table comes to rest).
#include <benchmark/benchmark.h>

#include <vector>

#include "games/pool/rules/CGlobal.h"
#include "games/pool/scene/PoolScene.h"
#include "games/pool/scene/PoolTable.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/core/GameObject.h"
#include "platform/store/Prefs.h"

namespace twelve {
namespace {

void BM_PoolFrame(benchmark::State& state) {
  pool::CGlobal::GameLogic.reset();
  {
    std::vector<SceneDefinition> scenes = {{"Home", [](Scene&) {}}, {"PoolGame", BuildPoolScene}};
    SceneHarness harness(std::move(scenes));
    Prefs::SetInt("TutorialPool", 1);
    harness.Load("PoolGame");
    harness.Frames(2);
    harness.Tap("ButtonPvP");
    harness.Frames(30);  // warm the texture and text caches
    pool::PoolTable& table = *pool::PoolTable::Instance;
    pool::CPool& p = table.Pool();
    auto breakRack = [&] {
      table.StartGame();
      p.Cue.SetRotate(0, false);
      p.Shoot(p.Cue.ShotForce(1), 1.0 / 60);
      p.SetTableState(pool::CPool::EPoolState::Moving);
    };
    breakRack();
    for (auto _ : state) {
      if (p.PoolState != pool::CPool::EPoolState::Moving) breakRack();
      harness.Frames(1);
    }
  }
  pool::CGlobal::GameLogic.reset();
}
BENCHMARK(BM_PoolFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace twelve
