// Chess engine speed: perft against the reference engine's own perft on the same positions, and a
// fixed-depth search in nodes a second, with the engine's memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <optional>

#include "games/chess/engine/EngineTrace.h"
#include "games/chess/engine/FenUtility.h"
#include "games/chess/engine/PerftCounter.h"
#include "games/chess/engine/Search.h"
#include "games/chess/engine/Zobrist.h"
#include "platform/sdk/UciChessEngine.h"

namespace twelve::chess {
namespace {

// Times perft on two positions and a depth-5 search on two, and reports the results as benchmark
// counters. RunPerft serves both perft cases: it checks each pass against a known node count, and
// runs ReferencePerftMs only after its own loop has ended, so the outside process stays out of the
// measured time. Perft and search alike call Prepare before loading a position, because the trace
// switch and the Zobrist tables are shared by the whole process.
constexpr const char* kiwipeteFen = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
constexpr const char* middlegameFen = "r1bq1rk1/pp2bppp/2n1pn2/2pp4/2PP4/2N1PN2/PP2BPPP/R1BQ1RK1 w - - 0 8";

void Prepare() {
  EngineTrace::SetEnabled(false);
  if (!Zobrist::IsInitialized()) Zobrist::InitZobrist();
}

// The reference engine's best of three `go perft` times, or nothing when it is not installed.
std::optional<double> ReferencePerftMs(const char* fen, int depth) {
  UciChessEngine engine;
  if (!engine.Available() || !engine.Perft(fen, 1, 10000)) return std::nullopt;  // started before timing
  std::optional<double> best;
  for (int i = 0; i < 3; i++) {
    auto start = std::chrono::steady_clock::now();
    if (!engine.Perft(fen, depth, 60000)) return std::nullopt;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The smallest time is kept because other load on the machine only adds to a run: 52, 49 and
    // 50 ms give 49.
    if (!best || ms < *best) best = ms;
  }
  return best;
}

void RunPerft(benchmark::State& state, const char* fen, int depth, uint64_t expected) {
  Prepare();
  PerftCounter perft;
  perft.log = nullptr;
  if (!perft.GetBoard().LoadPosition(fen)) {
    state.SkipWithError("position refused");
    return;
  }
  double totalMs = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    uint64_t nodes = perft.Search(depth);
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // A wrong count marks the run as failed, so a fast but faulty generator can't pass. The
    // expected count belongs to one position and depth and must change with them.
    if (nodes != expected) state.SkipWithError("wrong node count");
    benchmark::DoNotOptimize(nodes);
  }
  // This is a mean over all passes, set against the reference's best of three, so the ratio leans
  // against this engine: 200 ms to 80 ms gives 2.5.
  double oursMs = totalMs / static_cast<double>(state.iterations());
  state.counters["nodes_per_s"] = benchmark::Counter(static_cast<double>(expected) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["ours_ms"] = oursMs;
  if (auto ref = ReferencePerftMs(fen, depth)) {
    state.counters["reference_ms"] = *ref;
    state.counters["ratio"] = oursMs / *ref;  // must stay at or below 4
  }
}

void BM_PerftStart5(benchmark::State& state) { RunPerft(state, FenUtility::startFen, 5, 4865609); }
void BM_PerftKiwipete4(benchmark::State& state) { RunPerft(state, kiwipeteFen, 4, 4085603); }

// ru_maxrss is the process's peak, in kilobytes on Linux, and doesn't fall when memory is freed,
// so growth reads 0 if an earlier benchmark already reached higher.
long MaxResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void BM_SearchDepth5(benchmark::State& state) {
  Prepare();
  const char* fen = state.range(0) == 0 ? FenUtility::startFen : middlegameFen;
  Board board;
  board.LoadPosition(fen);
  AISettings settings;
  settings.depth = 5;
  settings.useTranspositionTable = true;
  settings.clearTTEachMove = true;
  settings.useThreading = true;  // no debug report
  long rssBefore = MaxResidentKb();
  // Created after rssBefore is read, so the growth includes what the search allocates.
  auto search = std::make_unique<Search>(board, settings);
  double nodes = 0;
  for (auto _ : state) {
    search->StartSearch();
    // Summing over passes is right only if each search starts both counts from zero.
    nodes += search->NumNodes() + search->NumQNodes();
    benchmark::DoNotOptimize(search->GetSearchResult());
  }
  state.SetLabel(state.range(0) == 0 ? "start" : "middlegame");
  state.counters["nodes_per_s"] = benchmark::Counter(nodes, benchmark::Counter::kIsRate);
  state.counters["nodes"] = nodes / static_cast<double>(state.iterations());
  // The search owns the table, the generator and the ordering; the board is the caller's.
  state.counters["engine_kb"] = static_cast<double>(sizeof(Search) + search->Table().entries.capacity() *
                                                    sizeof(TranspositionTable::Entry) + sizeof(Board)) / 1024.0;
  state.counters["rss_growth_kb"] = static_cast<double>(MaxResidentKb() - rssBefore);
}

BENCHMARK(BM_PerftStart5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftKiwipete4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchDepth5)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twelve::chess
