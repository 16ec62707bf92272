// A frame of the hockey scene headless at 720x1280, in a match against the hard computer paddle, the
// puck sent off again across the table whenever it slows down.
#include <benchmark/benchmark.h>

#include <vector>

#include "games/hockey/scene/AiScript.h"
#include "games/hockey/scene/HockeyController.h"
#include "games/hockey/scene/HockeyScene.h"
#include "games/hockey/scene/PuckScript.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/physics/Rigidbody2D.h"

namespace twelve {
namespace {

void BM_HockeyFrame(benchmark::State& state) {
  std::vector<SceneDefinition> scenes = {{"Home", [](Scene&) {}}, {"Hockey", BuildHockeyScene}};
  SceneHarness::Options options;
  options.drawEveryFrame = true;  // a frame as the app runs it, drawing included
  SceneHarness harness(std::move(scenes), options);
  harness.Load("Hockey");
  harness.Frames(2);
  hockey::HockeyController& game = *hockey::HockeyController::Instance;
  game.Ai->Difficult = 2;
  game.PlayGame(1);
  harness.Frames(30);  // warm the texture and text caches
  Rigidbody2D& puck = *game.PuckScriptInstance->rb;
  int shot = 0;
  for (auto _ : state) {
    if (puck.velocity().Length() < 2 && !hockey::PuckScript::WasGoal) {
      ++shot;
      puck.SetVelocity({shot % 2 ? 9.f : -9.f, shot % 3 ? 11.f : -11.f});
    }
    harness.Frames(1);
  }
}
BENCHMARK(BM_HockeyFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace twelve
