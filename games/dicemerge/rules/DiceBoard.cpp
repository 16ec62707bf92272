/*
 * Keeps the grid of die values and answers the questions play depends on: which cells are free,
 * which equal dice touch, and whether a move is left. The searches all build on Near, whose fixed
 * neighbour order decides which partner or group member comes first. CheckEnd combines them with
 * the piece in hand and the gifts held, and changes nothing on the board.
 */
#include "games/dicemerge/rules/DiceBoard.h"

#include <algorithm>

namespace twelve::dicemerge {

// For example px = 1.0 gives 1.6 / 1.2 + 2 = 3.33, so column 3, whose centre is at 1.2. Points far
// outside give indexes off the board, so check the result with Inside.
Cell CellAt(float px, float py) {
  // static_cast truncates toward zero, which is what keeps a point just left of the board in column 0.
  return {static_cast<int>((px + kPitch / 2) / kPitch + 2), static_cast<int>((py + kPitch / 2) / kPitch + 2)};
}

void CellCentre(Cell c, float& x, float& y) {
  x = (c.x - 2) * kPitch;
  y = (c.y - 2) * kPitch;
}

void DiceBoard::Clear() {
  for (auto& column : cells_) column.fill(0);
}

std::vector<Cell> DiceBoard::Near(Cell c) {
  std::vector<Cell> out;
  for (Cell n : {Cell{c.x + 1, c.y}, Cell{c.x - 1, c.y}, Cell{c.x, c.y + 1}, Cell{c.x, c.y - 1}})
    if (Inside(n)) out.push_back(n);
  return out;
}

std::vector<Cell> DiceBoard::NearEmpty(Cell c) const {
  std::vector<Cell> out;
  for (Cell n : Near(c))
    if (At(n) == 0) out.push_back(n);
  return out;
}

std::vector<Cell> DiceBoard::EmptyCells() const {
  std::vector<Cell> out;
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y)
      if (cells_[x][y] == 0) out.push_back({x, y});
  return out;
}

Cell DiceBoard::MagnetPartner(Cell c) const {
  if (!Inside(c) || At(c) == 0) return kNoCell;
  for (Cell n : Near(c))
    if (At(n) == At(c)) return n;
  return kNoCell;
}

bool DiceBoard::AnyMagnetPair(Cell* first) const {
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y)
      if (MagnetPartner({x, y}) != kNoCell) {
        if (first) *first = {x, y};
        return true;
      }
  return false;
}

// A result of size 1 means no equal die touches `head`. An empty head gathers the connected empty
// cells, since 0 is compared like any other value.
std::vector<Cell> DiceBoard::FindGroup(Cell head) const {
  std::vector<Cell> group{head};
  if (!Inside(head)) return group;
  int v = At(head);
  std::vector<Cell> queue = Near(head);
  auto contains = [](const std::vector<Cell>& list, Cell c) { return std::find(list.begin(), list.end(), c) != list.end(); };
  while (!queue.empty()) {
    Cell c = queue.front();
    if (At(c) == v) {
      group.push_back(c);
      // Skipping cells already queued or grouped lets each matching cell join once, which is what
      // ends the loop.
      for (Cell n : Near(c))
        if (!contains(queue, n) && !contains(group, n)) queue.push_back(n);
    }
    queue.erase(queue.begin());
  }
  return group;
}

double DiceBoard::Average() const {
  int n = 0, sum = 0;
  for (const auto& column : cells_)
    for (int v : column)
      if (v != 0) {
        ++n;
        sum += v;
      }
  if (n == 0) return 1.0;
  // Half of the empty cells count as zeros: three dice summing to 9 give 9 / (3 + 11) = 0.64,
  // while a full board gives the plain mean.
  return static_cast<double>(sum) / (n + (kSize * kSize - n) / 2);
}

EndCheck CheckEnd(const DiceBoard& board, int pieceDice, int gifts) {
  EndCheck result;
  std::vector<Cell> empty = board.EmptyCells();
  if (pieceDice <= 1) {
    // A single piece fits in any free cell, so one is enough to play on.
    if (!empty.empty()) return result;
    if (gifts >= 1 && board.AnyMagnetPair()) {
      result.showHint = true;
      return result;
    }
    result.stuck = true;
    return result;
  }
  // A pair needs two free cells side by side; free cells that do not touch are no use to it.
  for (Cell c : empty)
    if (!board.NearEmpty(c).empty()) return result;
  if (gifts < 1) {
    result.stuck = true;
    return result;
  }
  // The hint points at the gift button even when the gift cannot help, as long as some cell is taken.
  result.showHint = empty.size() <= 24;
  // With a gift in hand the game goes on only if two equal dice touch, so both flags can be set
  // together.
  result.stuck = !board.AnyMagnetPair();
  return result;
}

}  // namespace twelve::dicemerge
