// The knife thrower: a frame of a boss stage with twenty knives stuck in the turning boss, a knife
// thrown every half second, drawn as the app draws it.
#include <benchmark/benchmark.h>

#include <vector>

#include "games/knife/rules/TargetTemplate.h"
#include "games/knife/scene/Circle.h"
#include "games/knife/scene/GameManager.h"
#include "games/knife/scene/GamePlayCrazyArrowManager.h"
#include "games/knife/scene/Knife.h"
#include "games/knife/scene/KnifeScene.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/core/GameObject.h"

namespace twelve {
namespace {

using namespace knife;

void BM_KnifeFrame(benchmark::State& state) {
  std::vector<SceneDefinition> scenes = {{"Home", [](Scene&) {}}, {"GameArrow", BuildKnifeScene}};
  SceneHarness harness(std::move(scenes));
  harness.Load("GameArrow");
  harness.Frames(30);
  GamePlayCrazyArrowManager& game = *GamePlayCrazyArrowManager::instance;
  // Straight to the first boss.
  if (Circle* c = game.currentCircle.get()) c->destroyMeAndAllKnives();
  GameManager::SetStage(5);
  game.setupGame();
  harness.Frames(30);
  Circle* boss = game.currentCircle.get();
  if (!boss || !boss->isBoss) {
    state.SkipWithError("no boss target");
    return;
  }
  boss->totalKnife = 1000;  // the boss never bursts while the benchmark runs
  for (int i = 0; i < 20; ++i) {
    GameObject* k = GameObject::Instantiate(game.knifePrefab, boss->gameObject());
    Circle::setPosInCircle(boss->transform(), k->transform(), 18.0f * static_cast<float>(i) + 5, kKnifeGap, kKnifeTurn);
    k->transform()->localScale = {kPlacedKnifeScale, kPlacedKnifeScale, 1};
    if (Knife* knife = k->GetComponent<Knife>()) {
      knife->isFire = knife->isHitted = true;
    }
  }
  harness.Frames(2);
  int frames = 0;
  for (auto _ : state) {
    // A knife flies now and then: some stick, some meet a stuck knife (a failure is undone at once).
    if (++frames % 30 == 0) {
      GameManager::isGameOver = false;
      game.FireKnife();
    }
    harness.Frames(1);
    if (state.range(0)) harness.DrawFrame();
  }
}
BENCHMARK(BM_KnifeFrame)->Arg(1)->Arg(0)->ArgName("drawn")->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace twelve
