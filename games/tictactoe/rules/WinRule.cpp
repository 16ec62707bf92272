// Exact-length run scans.
#include "games/tictactoe/rules/WinRule.h"

#include "games/tictactoe/rules/BoardConfig.h"

namespace twelve::tictactoe {
namespace {

// Walks from point by (dx, dy), then the opposite way, over cells owned by mark.
std::optional<RunEnds> Scan(const CellGrid& cells, Point point, int mark, int toWin, int dx, int dy) {
  if (cells.Owner(point) != mark) return std::nullopt;
  int length = 1;
  Point first = point;
  while (cells.Owner({first.x + dx, first.y + dy}) == mark) {
    first = {first.x + dx, first.y + dy};
    ++length;
  }
  Point second = point;
  while (cells.Owner({second.x - dx, second.y - dy}) == mark) {
    second = {second.x - dx, second.y - dy};
    ++length;
  }
  if (length != toWin) return std::nullopt;
  return RunEnds{first, second};
}

}  // namespace

std::optional<RunEnds> IsEndHorizontal(const CellGrid& cells, Point point, int mark, int toWin) {
  return Scan(cells, point, mark, toWin, -1, 0);  // left first: start is the leftmost cell
}

std::optional<RunEnds> IsEndVertical(const CellGrid& cells, Point point, int mark, int toWin) {
  return Scan(cells, point, mark, toWin, 0, -1);  // up first: start is the top cell
}

std::optional<RunEnds> IsEndMainDiagonal(const CellGrid& cells, Point point, int mark, int toWin) {
  return Scan(cells, point, mark, toWin, -1, -1);  // up-left first
}

std::optional<RunEnds> isEndSubDiagonal(const CellGrid& cells, Point point, int mark, int toWin) {
  return Scan(cells, point, mark, toWin, 1, -1);  // up-right first
}

std::optional<GameEnd> IsEndGame(const CellGrid& cells, Point point, int mark, int toWin) {
  using ScanFn = std::optional<RunEnds> (*)(const CellGrid&, Point, int, int);
  for (ScanFn scan : {&IsEndHorizontal, &IsEndVertical, &IsEndMainDiagonal, &isEndSubDiagonal}) {
    if (auto run = scan(cells, point, mark, toWin)) return GameEnd{mark == MARK_O ? 1 : 2, run->start, run->end};
  }
  if (cells.Tie()) return GameEnd{-1, {}, {}};
  return std::nullopt;
}

}  // namespace twelve::tictactoe
