// One fixed step of 200 dynamic bodies, circles and boxes, half resting in a heap on the floor of a
// box and half still falling into it, the bringing up to date with the components included.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace twelve {
namespace {

void Wall(Vec2 pos, Vec2 size) {
  GameObject* g = GameObject::Create("Wall");
  g->transform()->localPosition = pos;
  g->AddComponent<BoxCollider2D>()->size = size;
}

void Add(int i, float y) {
  GameObject* g = GameObject::Create("Body");
  g->transform()->localPosition = {-4.5f + static_cast<float>(i % 10), y};
  if (i % 2) {
    g->AddComponent<CircleCollider2D>()->radius = 0.4f;
  } else {
    g->AddComponent<BoxCollider2D>()->size = {0.7f, 0.7f};
  }
  g->AddComponent<Rigidbody2D>();
}

// A box with a resting heap of 100 bodies and 100 more above it, about to fall in.
void Fill() {
  Engine::Reset();
  Physics2D::SetGravity({0, -9.81f});
  Wall({0, -0.5f}, {12, 1});
  Wall({-5.5f, 10}, {1, 22});
  Wall({5.5f, 10}, {1, 22});
  for (int i = 0; i < 100; ++i) Add(i, 0.5f + static_cast<float>(i / 10));
  for (int k = 0; k < 150; ++k) Physics2D::Simulate(0.02f);
  for (int i = 0; i < 100; ++i) Add(i, 14.f + static_cast<float>(i / 10) * 1.2f);
}

void BM_PhysicsStep(benchmark::State& state) {
  Fill();
  int steps = 0;
  for (auto _ : state) {
    Physics2D::Simulate(0.02f);
    // The falling half lands and piles up; lift it back up now and then so the heap keeps colliding.
    if (++steps % 200 == 0) {
      state.PauseTiming();
      Fill();
      state.ResumeTiming();
    }
  }
  state.counters["bodies"] = 200;
  Engine::Reset();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twelve
