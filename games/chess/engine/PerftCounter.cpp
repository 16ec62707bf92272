// Perft counting and the suite runner's log texts.
#include "games/chess/engine/PerftCounter.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

#include "games/chess/engine/BoardRepresentation.h"
#include "games/chess/engine/EngineTrace.h"
#include "games/chess/engine/TextUtility.h"
#include "games/chess/engine/FenUtility.h"

namespace twelve::chess {

namespace {
using Clock = std::chrono::steady_clock;
// Counts the positions reachable in a given number of plies and checks the totals against known
// ones, as a test of move generation and of making and unmaking moves. RunSingleTest and RunSuite
// load a position into the shared board, then start one of three recursive counters: plain, timed
// or divided by root move. These walk the tree on that one board, so each MakeMove must be paired
// with an UnmakeMove of the same move before the next sibling is tried. Results go out through the
// log callback.
double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

}  // namespace

PerftCounter::PerftCounter() : log([](const std::string& line) { EngineTrace::Log(line); }) {}

void PerftCounter::Log(const std::string& line) const {
  // Calling an empty std::function throws, so a caller may clear the callback to silence the
  // output.
  if (log) log(line);
}

std::string PerftCounter::MoveName(Move move) {
  std::string name = BoardRepresentation::SquareNameFromIndex(move.StartSquare()) +
                     BoardRepresentation::SquareNameFromIndex(move.TargetSquare());
  switch (move.MoveFlag()) {
    case Move::Flag::PromoteToQueen: name += "q"; break;
    case Move::Flag::PromoteToKnight: name += "n"; break;
    case Move::Flag::PromoteToRook: name += "r"; break;
    case Move::Flag::PromoteToBishop: name += "b"; break;
  }
  return name;
}

// The list is picked by remaining depth. A child uses the list of depth - 1, so it can't overwrite
// the one its parent is still looping over. At depth 1 the number of legal moves is the number of
// leaves, which saves making them: the start position gives 20 at depth 1 and 400 at depth 2.
uint64_t PerftCounter::Search(int depth) {
  MoveList& moves = lists_.At(depth);
  moveGenerator.GenerateMoves(board, moves);
  if (depth <= 1) return static_cast<uint64_t>(moves.Count());
  uint64_t numLocalNodes = 0;
  for (const Move& m : moves) {
    board.MakeMove(m, true);
    numLocalNodes += Search(depth - 1);
    board.UnmakeMove(m, true);
  }
  return numLocalNodes;
}

// Counts as Search does, but adds up the time of each kind of step. The clock is restarted before
// each step and read right after it, so time spent in the recursion isn't charged to the parent's
// make or unmake.
uint64_t PerftCounter::SearchTimed(int depth) {
  auto t = Clock::now();
  MoveList moves;
  moveGenerator.GenerateMoves(board, moves);
  moveGenMs_ += MsSince(t);
  if (depth <= 1) return static_cast<uint64_t>(moves.Count());
  uint64_t numLocalNodes = 0;
  for (const Move& m : moves) {
    t = Clock::now();
    board.MakeMove(m, true);
    makeMoveMs_ += MsSince(t);
    numLocalNodes += SearchTimed(depth - 1);
    t = Clock::now();
    board.UnmakeMove(m, true);
    unmakeMoveMs_ += MsSince(t);
  }
  return numLocalNodes;
}

uint64_t PerftCounter::SearchDivide(int startDepth, int currentDepth) {
  MoveList moves;
  moveGenerator.GenerateMoves(board, moves);
  if (currentDepth <= 1) return static_cast<uint64_t>(moves.Count());
  uint64_t numLocalNodes = 0;
  for (const Move& m : moves) {
    board.MakeMove(m, true);
    uint64_t numNodesFromThisPosition = SearchDivide(startDepth, currentDepth - 1);
    numLocalNodes += numNodesFromThisPosition;
    board.UnmakeMove(m, true);
    // Subtotals are stored for root moves, where currentDepth still equals startDepth; deeper
    // levels just add to their parent's count.
    if (currentDepth == startDepth) perftDivideResults[MoveName(m)] = numNodesFromThisPosition;
  }
  return numLocalNodes;
}

// Expected lines look like "e2e4: 20". Lines without a colon are skipped, and counts are compared
// as text, so the expected number needs no parsing.
void PerftCounter::ComparePerftDivideResults(const std::string& fen, const std::string& expectedResults) {
  std::istringstream in(expectedResults);
  std::string line;
  while (std::getline(in, line)) {
    line = Trim(line);
    if (line.empty()) continue;
    size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string moveName = Trim(line.substr(0, colon));
    std::string countText = Trim(line.substr(colon + 1));
    auto it = perftDivideResults.find(moveName);
    if (it == perftDivideResults.end()) {
      Log("Expected move: " + moveName + ", but was not found.");
      continue;
    }
    if (countText != std::to_string(it->second)) {
      Log(moveName + ": Expected " + countText + " but had " + std::to_string(it->second));
      // A second board keeps the counter's own position untouched. The expected line holds just a
      // name, so the move is found again by generating from the root. Its resulting FEN can then
      // be used to divide one ply deeper.
      Board b;
      if (!b.LoadPosition(fen)) continue;
      MoveList moves = moveGenerator.GenerateMoves(b);
      for (const Move& m : moves) {
        if (MoveName(m) == moveName) {
          b.MakeMove(m);
          Log("Fen after this move: " + FenUtility::CurrentFen(b));
          break;
        }
      }
    }
  }
}

uint64_t PerftCounter::RunSingleTest(const std::string& testFen, int depth, bool divide, const std::string& expectedResults) {
  std::string error;
  // Counting stops at depth 1; below it there is nothing meaningful to count.
  if (depth < 1) {
    Log("Perft depth must be at least 1, not " + std::to_string(depth));
    return 0;
  }
  if (!board.LoadPosition(testFen, &error)) {
    Log(error);
    return 0;
  }
  auto t = Clock::now();
  uint64_t numNodes;
  if (divide) {
    // Root moves left from an earlier run would otherwise be found by the comparison and hide a
    // missing move.
    perftDivideResults.clear();
    numNodes = SearchDivide(depth, depth);
    ComparePerftDivideResults(testFen, expectedResults);
  } else {
    numNodes = Search(depth);
  }
  Log("Num nodes: " + std::to_string(numNodes) + " at depth: " + std::to_string(depth) + " in " +
      std::to_string(static_cast<long long>(MsSince(t))) + " ms");
  return numNodes;
}

// A failed test doesn't stop the suite; it marks this repetition and the final result as failed.
// With no repetitions nothing runs and the result is true.
bool PerftCounter::RunSuite(const std::vector<Test>& tests, int repetitions) {
  bool allPassed = true;
  std::vector<double> suiteTimes;
  for (int rep = 0; rep < repetitions; rep++) {
    if (rep > 0 && repetitionPauseSeconds > 0)
      std::this_thread::sleep_for(std::chrono::duration<double>(repetitionPauseSeconds));
    Log(repetitions > 1 ? "Running Test Suite... (repetition " + std::to_string(rep + 1) + " of " +
                              std::to_string(repetitions) + ")"
                        : "Running Test Suite...");
    // The step times are cleared per repetition, so the breakdown below covers one pass over the
    // suite.
    makeMoveMs_ = unmakeMoveMs_ = moveGenMs_ = 0;
    bool suitePassed = true;
    double totalMs = 0;
    for (size_t i = 0; i < tests.size(); i++) {
      const Test& test = tests[i];
      uint64_t result = 0;
      double ms = 0;
      // Counting stops at depth 1, so a lower depth would count as depth 1 and could pass.
      const bool depthOk = test.depth >= 1;
      if (!depthOk) Log("Perft depth must be at least 1, not " + std::to_string(test.depth));
      if (depthOk && board.LoadPosition(test.fen)) {
        auto t = Clock::now();
        // Loading the position happens before the clock starts, so ms covers counting alone.
        result = enableTimingStats ? SearchTimed(test.depth) : Search(test.depth);
        ms = MsSince(t);
      }
      totalMs += ms;
      bool passed = depthOk && result == test.expectedNodeCount;
      suitePassed = suitePassed && passed;
      Log("Test " + std::to_string(i + 1) + "/" + std::to_string(tests.size()) + " " + (passed ? "Passed" : "Failed") +
          ". Generated " + std::to_string(result) + " moves in " + std::to_string(static_cast<long long>(ms)) + " ms.");
    }
    Log(std::string(suitePassed ? "Suite passed" : "Suite failed") + ". Total time: " +
        std::to_string(static_cast<long long>(totalMs)) + " ms");
    if (enableTimingStats) {
      Log("Timing breakdown: (note that enabling this adds some overhead)");
      Log("Make move: " + std::to_string(static_cast<long long>(makeMoveMs_)) + " ms");
      Log("Unmake move: " + std::to_string(static_cast<long long>(unmakeMoveMs_)) + " ms");
      Log("MoveGen: " + std::to_string(static_cast<long long>(moveGenMs_)) + " ms");
    }
    suiteTimes.push_back(totalMs);
    allPassed = allPassed && suitePassed;
  }
  // One run has no spread to report, so min, max and average need at least two.
  if (suiteTimes.size() >= 2) {
    double sum = 0;
    for (double t : suiteTimes) sum += t;
    Log("Suite run " + std::to_string(suiteTimes.size()) + " times. Time (ms): min = " +
        std::to_string(static_cast<long long>(*std::min_element(suiteTimes.begin(), suiteTimes.end()))) +
        " max = " + std::to_string(static_cast<long long>(*std::max_element(suiteTimes.begin(), suiteTimes.end()))) +
        " avg = " + std::to_string(static_cast<long long>(sum / suiteTimes.size())));
  }
  return allPassed;
}

// A missing closing brace means the body runs to the end of the text, while a missing opening one
// gives no tests.
std::vector<PerftCounter::Test> PerftCounter::GetSuiteTests(const std::string& suiteText) {
  std::vector<Test> tests;
  size_t open = suiteText.find('{');
  if (open == std::string::npos) return tests;
  size_t close = suiteText.find('}', open + 1);
  std::string body = suiteText.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  std::istringstream in(body);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> parts;
    std::stringstream ls(line);
    // FEN text has no commas, so a line such as "2,400,<fen>" splits into exactly three parts;
    // other counts are skipped.
    for (std::string part; std::getline(ls, part, ',');) parts.push_back(Trim(part));
    if (parts.size() != 3) continue;
    Test t;
    // Both conversions throw on text that isn't a number or is out of range. The half-filled test
    // belongs to this pass of the loop and is dropped with it.
    try {
      t.depth = std::stoi(parts[0]);
      t.expectedNodeCount = std::stoull(parts[1]);
    } catch (...) {
      continue;  // not a test line
    }
    t.fen = parts[2];
    tests.push_back(t);
  }
  return tests;
}

}  // namespace twelve::chess
