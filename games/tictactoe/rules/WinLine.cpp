// Win-line layout and spark direction.
#include "games/tictactoe/rules/WinLine.h"

#include <array>
#include <cmath>
#include <numbers>

#include "games/tictactoe/rules/BoardConfig.h"

namespace twelve::tictactoe {
namespace {

constexpr std::array<float, kArtCount> kWidth = {36, 26, 16, 10};
constexpr std::array<float, kArtCount> kExtra = {50, 35, 25, 10};

int ArtSlot(int art) { return art >= 0 && art < kArtCount ? art : kArtCount - 1; }

}  // namespace

LocalPosition CellLocalPosition(const BoardLayout& layout, Point cell) {
  return {layout.startX + layout.sizeChessBox * cell.x, layout.startY - layout.sizeChessBox * cell.y};
}

float WinLineWidth(int art) { return kWidth[ArtSlot(art)]; }
float WinLineExtra(int art) { return kExtra[ArtSlot(art)]; }

float WinLineAngle(Point start, Point end) {
  const int dx = end.x - start.x;
  const int dy = end.y - start.y;
  double theta = 0;
  // Runs lie on rows, columns or diagonals; those angles are taken exactly so that the tests below on
  // 0, 90 and 45 are not at the mercy of rounding.
  if (dx == 0 && dy == 0) {
    theta = 0;  // a vector of no length has no angle; treat it as 0
  } else if (dy == 0) {
    theta = dx > 0 ? 0 : 180;
  } else if (dx == 0) {
    theta = 90;
  } else if (std::abs(dx) == std::abs(dy)) {
    theta = dx > 0 ? 45 : 135;
  } else {
    theta = std::acos(dx / std::hypot(double(dx), double(dy))) * 180.0 / std::numbers::pi;
  }
  if (theta == 0 || theta == 90) theta += 90;
  return static_cast<float>(theta);
}

WinLineGeometry LayOutWinLine(int art, Point start, Point end, LocalPosition startLocal, LocalPosition endLocal) {
  WinLineGeometry line;
  line.position = {(startLocal.x + endLocal.x) / 2, (startLocal.y + endLocal.y) / 2};
  line.rotation = WinLineAngle(start, end);
  const float d = std::hypot(endLocal.x - startLocal.x, endLocal.y - startLocal.y);
  const float k = std::fmod(line.rotation, 90.0f) == 45.0f ? 1.5f : 1.0f;
  line.width = WinLineWidth(art);
  line.length = d + k * WinLineExtra(art);
  return line;
}

SparkRun SparkDirection(Point start, Point end) {
  bool fromEnd = false;
  if (start.x > end.x) {
    fromEnd = true;
  } else if (start.x == end.x) {
    fromEnd = start.y < end.y;
  } else {
    fromEnd = start.y > end.y;
  }
  return fromEnd ? SparkRun{end, start} : SparkRun{start, end};
}

}  // namespace twelve::tictactoe
