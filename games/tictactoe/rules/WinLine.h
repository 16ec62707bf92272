// Where the line over a winning run goes, and which way the spark runs along it.
#pragma once

#include "games/tictactoe/rules/Point.h"

namespace twelve::tictactoe {

// A position in the board image's local space (canvas units, y up).
struct LocalPosition {
  float x = 0;
  float y = 0;
};

// Per-art layout: the top-left cell's local position and the cell pitch (= cell size).
struct BoardLayout {
  float startX = 0;
  float startY = 0;
  float sizeChessBox = 0;
};

// Local position of a cell: columns go right, rows go down.
LocalPosition CellLocalPosition(const BoardLayout& layout, Point cell);

// The laid-out win line: its image's length runs along its local vertical axis.
struct WinLineGeometry {
  LocalPosition position;  // midpoint of the two end cells
  float rotation = 0;      // degrees about z
  float width = 0;
  float length = 0;
};

// Line width and extra length by art index (36/50, 26/35, 16/25, 10/10).
float WinLineWidth(int art);
float WinLineExtra(int art);

// Angle of a run in column/row units against the board's right direction, 90 added when it is exactly 0
// or 90: a row gives 90, a column 180, a down-right diagonal 45, a down-left one 135.
float WinLineAngle(Point start, Point end);

// Lays out the line over the run start..end whose cells sit at startLocal and endLocal.
WinLineGeometry LayOutWinLine(int art, Point start, Point end, LocalPosition startLocal, LocalPosition endLocal);

// The spark's run along a win line: from one end cell to the other.
struct SparkRun {
  Point from;
  Point to;
};
SparkRun SparkDirection(Point start, Point end);

}  // namespace twelve::tictactoe
