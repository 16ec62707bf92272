// The block puzzle: the fit check over every piece template on a half-full board (the rules alone), and
// a frame of the scene while a held piece is dragged to and fro over the board with its preview.
#include <benchmark/benchmark.h>

#include <vector>

#include "games/blockpuzzle/rules/FitCheck.h"
#include "games/blockpuzzle/rules/PieceCatalog.h"
#include "games/blockpuzzle/scene/BlockPuzzleScene.h"
#include "games/blockpuzzle/scene/BlockTrayManager.h"
#include "games/blockpuzzle/scene/GameBlockPuzzle.h"
#include "games/blockpuzzle/scene/SavedGameDocument.h"
#include "games/common/rules/RandomSource.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/input/InputSystem.h"
#include "platform/store/Prefs.h"

namespace twelve {
namespace {

using namespace blockpuzzle;

void BM_BlockFitCheck(benchmark::State& state) {
  common::SeededRandom random(11);
  Board board;
  for (int r = 0; r < board.Rows(); ++r)
    for (int c = 0; c < board.Columns(); ++c)
      if (random.Below(2) == 0) board.Fill(r, c, 1);
  const PieceCatalog& catalog = PieceCatalog::Default();
  std::vector<const PieceShape*> pieces;
  for (const PieceRef& ref : catalog.All()) pieces.push_back(&catalog.Get(ref));
  int pairs = 0;
  for (auto _ : state) {
    FitReport report = CheckFit(board, pieces);
    pairs = report.pairs;
    benchmark::DoNotOptimize(report);
  }
  state.counters["pieces"] = static_cast<double>(pieces.size());
  state.counters["pairs"] = pairs;
}
BENCHMARK(BM_BlockFitCheck)->Unit(benchmark::kMicrosecond);

void BM_BlockPuzzleFrame(benchmark::State& state) {
  std::vector<SceneDefinition> scenes = {{"Home", [](Scene&) {}}, {"BlockPuzzle", BuildBlockPuzzleScene}};
  SceneHarness::Options options;
  options.drawEveryFrame = true;  // a whole frame, drawing included, as the app runs it
  SceneHarness harness(std::move(scenes), options);
  Prefs::SetInt("TutorialBlock", 2);
  // Three rows one cell short, so the preview highlights lines as the piece passes.
  XmlDocument doc;
  SavedGameDocument::CreateSkeleton(doc);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) SavedGameDocument::SetCell(doc, r, c, r >= 7 && c != 4 && c != 6 ? r - 5 : -1);
  SavedGameDocument::SetTrayName(doc, 0, "Trio-V(Clone)");
  SavedGameDocument::SetTrayName(doc, 1, "Square3(Clone)");
  SavedGameDocument::SetTrayName(doc, 2, "L-A(Clone)");
  Prefs::SetString("GameData0", SavedGameDocument::StoredText(doc));
  harness.Load("BlockPuzzle");
  harness.Frames(30);
  BlockTrayManager& tray = *BlockTrayManager::instance;
  const Vec2 slot = *harness.ScreenPointOf(tray.Slot(0));
  InputSystem::PointerDown(9, slot);
  harness.Frames(1);
  // Finger spots that put the bar's top cell over columns 4 and 6 of row 7 in turn.
  const float y = (640 - 30 + 320 - 32 - 7 * 64 - 64 + 200) / GameBlockPuzzle::kLift;
  const Vec2 spots[2] = {{360 - 32, y}, {360 + 96, y}};
  int frame = 0;
  for (auto _ : state) {
    InputSystem::PointerMove(9, spots[++frame % 2]);
    harness.Frames(1);
  }
  InputSystem::PointerUp(9, spots[0]);
  harness.Frames(1);
}
BENCHMARK(BM_BlockPuzzleFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace twelve
