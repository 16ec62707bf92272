// Pool simulation costs: a full-power break simulated to rest, and one fixed step with sixteen balls.
#include <benchmark/benchmark.h>

#include "games/pool/rules/CPool.h"
#include "games/pool/rules/TableData.h"

using namespace twelve;
using namespace twelve::pool;

namespace {

void Rack(CPool& pool, common::SeededRandom& rnd) {
  TableData::Apply(pool);
  pool.Random = &rnd;
  pool.PoolMode = EPoolMode::Single2;
  pool.Reset();
}

void BM_PoolBreak(benchmark::State& state) {
  common::SeededRandom rnd(11);
  int steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    CPool pool;
    Rack(pool, rnd);
    state.ResumeTiming();
    pool.SetTableState(CPool::EPoolState::Moving);
    pool.Shoot(CVector3(1, 0.004, 0) * TableData::kMaxForce, TableData::kFixedDeltaTime);
    steps = 0;
    while (pool.PoolState == CPool::EPoolState::Moving && steps < 10000) {
      pool.FixedUpdate();
      ++steps;
    }
    benchmark::DoNotOptimize(pool.BallList[0].Position);
  }
  state.counters["steps"] = steps;
}
BENCHMARK(BM_PoolBreak)->Unit(benchmark::kMillisecond);

void BM_PoolStep(benchmark::State& state) {
  common::SeededRandom rnd(12);
  CPool pool;
  Rack(pool, rnd);
  pool.SetTableState(CPool::EPoolState::Moving);
  pool.Shoot(CVector3(1, 0.004, 0) * TableData::kMaxForce, TableData::kFixedDeltaTime);
  // Half a second into the break: all sixteen balls in play and most of them moving.
  for (int i = 0; i < 25; ++i) pool.FixedUpdate();
  const CPool snapshot = pool;
  int n = 0;
  for (auto _ : state) {
    pool.FixedUpdate();
    if (++n == 50) {  // stay in the busy part of the break
      state.PauseTiming();
      pool = snapshot;
      n = 0;
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(pool.BallList[0].Position);
  }
}
BENCHMARK(BM_PoolStep)->Unit(benchmark::kMicrosecond);

}  // namespace
