// A frame of the chess scene headless at 720x1280 in a two-player game, always with a piece sliding in
// and the legal targets of a selected piece marked: the knights shuffle out and back.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "games/chess/rules/ChessTable.h"
#include "games/chess/scene/ChessGameController.h"
#include "games/chess/scene/ChessHomeController.h"
#include "games/chess/scene/ChessScene.h"
#include "platform/app/testing/SceneHarness.h"

namespace twelve {
namespace {

using chess::ChessGameController;
using chess::ChessTable;

void BM_ChessFrame(benchmark::State& state) {
  std::vector<SceneDefinition> scenes = {{"Home", [](Scene&) {}}, {"Chess", BuildChessScene}};
  SceneHarness::Options options;
  options.drawEveryFrame = true;  // a frame as the app runs it, drawing included
  SceneHarness harness(std::move(scenes), options);
  harness.Load("Chess");
  harness.Frames(2);
  chess::ChessHomeController::Instance->OnButton2P("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  ChessGameController& game = *ChessGameController::Instance;
  const char* cycle[] = {"b1c3", "b8c6", "c3b1", "c6b8"};
  size_t next = 0;
  long moves = 0;
  harness.Frames(30);  // warm the sprite and text caches
  for (auto _ : state) {
    if (!game.ComputerBusy()) {
      std::string m = cycle[next++ % 4];
      game.ValidatePieceMove(ChessTable::SquareFromName(m.substr(0, 2)), ChessTable::SquareFromName(m.substr(2, 2)),
                             true);
      game.OnBoardPress(ChessTable::SquareFromName(next % 2 ? "g8" : "g1"));
      ++moves;
    }
    harness.Frames(1);
  }
  state.counters["moves"] = static_cast<double>(moves);
}
BENCHMARK(BM_ChessFrame)->Unit(benchmark::kMillisecond);

// A frame with a list popup open, tapped from the menu: 0 the computer levels and 1 the finished matches
// over the menu, 2 the puzzle grid over the puzzle screen (the chapter's first puzzle behind it).
void BM_ChessListFrame(benchmark::State& state) {
  std::vector<SceneDefinition> scenes = {{"Home", [](Scene&) {}}, {"Chess", BuildChessScene}};
  SceneHarness::Options options;
  options.drawEveryFrame = true;
  SceneHarness harness(std::move(scenes), options);
  harness.Load("Chess");
  harness.Frames(2);
  const char* buttons[] = {"ButtonPlayWithBot", "ButtonHistory", "ButtonPuzzle"};
  harness.Tap(buttons[state.range(0)]);
  harness.Frames(30);
  for (auto _ : state) harness.Frames(1);
}
BENCHMARK(BM_ChessListFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twelve
