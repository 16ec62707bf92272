// Move-generation counter (perft): node counts per depth, per-move division and test suites with their log.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "games/chess/engine/Board.h"
#include "games/chess/engine/MoveGenerator.h"
#include "games/chess/engine/MoveListStack.h"

namespace twelve::chess {

class PerftCounter {
 public:
  struct Test {
    std::string fen;
    int depth = 0;
    uint64_t expectedNodeCount = 0;
  };

  // Where log lines go (the debug log by default).
  std::function<void(const std::string&)> log;
  bool enableTimingStats = false;
  // Seconds of rest before each repetition of a suite after the first, so one run's heat does not skew the
  // next; the command-line tool sets 0.
  double repetitionPauseSeconds = 1.0;
  std::map<std::string, uint64_t> perftDivideResults;

  PerftCounter();

  // Loads `fen` and counts; with divide also compares against `expectedResults` ("move: count" lines).
  // Returns the node count, or 0 when the FEN is refused.
  uint64_t RunSingleTest(const std::string& testFen, int depth, bool divide = false,
                         const std::string& expectedResults = "");
  // Runs a suite `repetitions` times; true when every test passed every time.
  bool RunSuite(const std::vector<Test>& tests, int repetitions = 1);

  // Leaf moves at depth 1 are counted without being made.
  uint64_t Search(int depth);
  uint64_t SearchDivide(int startDepth, int currentDepth);
  void ComparePerftDivideResults(const std::string& fen, const std::string& expectedResults);
  Board& GetBoard() { return board; }

  // The tests between the first "{" and the next "}": "depth,count,fen" lines; others are skipped.
  static std::vector<Test> GetSuiteTests(const std::string& suiteText);
  // Square names joined, with "q", "n", "r" or "b" for promotions (e.g. e7e8q).
  static std::string MoveName(Move move);

 private:
  uint64_t SearchTimed(int depth);
  void Log(const std::string& line) const;

  Board board;
  MoveGenerator moveGenerator;
  MoveListStack lists_;
  double makeMoveMs_ = 0, unmakeMoveMs_ = 0, moveGenMs_ = 0;
};

}  // namespace twelve::chess
