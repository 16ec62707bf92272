// Cost of a frame that writes 10,000 settings and then flushes them in one transaction.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/store/Prefs.h"

namespace twelve {
namespace {

void BM_SettingsFlush(benchmark::State& state) {
  // mkdtemp rewrites the trailing X's in this buffer, so the path is held in a modifiable string;
  // a null return leaves folder empty, which is caught before the store is opened.
  std::string pattern = (std::filesystem::temp_directory_path() / "twelve-bench-XXXXXX").string();
  const char* made = mkdtemp(pattern.data());
  const std::string folder = made ? made : "";
  Engine::Reset();
  if (folder.empty() || !Prefs::Open(folder + "/settings.db")) {
    state.SkipWithError("cannot open the settings store");
    return;
  }
  std::vector<std::string> keys;
  for (int i = 0; i < 10000; ++i) keys.push_back("Block_" + std::to_string(i / 100) + "_" + std::to_string(i % 100));
  int round = 0;
  for (auto _ : state) {
    ++round;
    // Adding round gives each key a new value every iteration: key 0 gets 1, then 2, so no write
    // repeats the number from the round before.
    for (size_t i = 0; i < keys.size(); ++i) Prefs::SetInt(keys[i], round + static_cast<int>(i));
    const long long before = Prefs::CommitCount();
    Engine::Frame(1.0f / 60);
    // Exactly one commit may fall within the frame: none, or several, reports an error instead of
    // a plain timing.
    if (Prefs::CommitCount() != before + 1) state.SkipWithError("the frame did not flush");
  }
  Prefs::Close();
  Engine::Reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SettingsFlush)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace twelve
