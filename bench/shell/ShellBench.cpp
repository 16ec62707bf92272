// The shell's speed: building a scene on a switch (curtain time left out) and a frame of the home screen.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/SceneList.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/gfx/Graphics.h"

namespace twelve {
namespace {

// One switch Home -> game -> Home, loaded directly so the curtain's fade time is not counted; each
// iteration reports the slower of the two scene builds.
void BM_SceneSwitch(benchmark::State& state) {
  SceneHarness h(TwelveScenes(), SceneHarness::Options{720, 1280, "Home"});
  h.Frames(5);
  const char* game = "TicTacToe";
  for (auto _ : state) {
    double slowest = 0;
    for (const char* name : {game, "Home"}) {
      auto start = std::chrono::steady_clock::now();
      SceneManager::LoadScene(name);
      Engine::Frame(1.0f / 60);  // the switch happens at the end of this frame
      Engine::Frame(1.0f / 60);  // and the new scene's first frame
      Graphics::EndFrame();
      slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetIterationTime(slowest);
  }
}
BENCHMARK(BM_SceneSwitch)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HomeFrame(benchmark::State& state) {
  SceneHarness h(TwelveScenes(), SceneHarness::Options{720, 1280, "Home"});
  h.Frames(30);
  for (auto _ : state) {
    Engine::Frame(1.0f / 60);
    Graphics::EndFrame();
  }
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twelve
