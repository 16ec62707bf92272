// A rectangle of the table in world coordinates, and the small vector the rules move in.
#pragma once

#include <algorithm>
#include <cmath>

namespace twelve::hockey {

struct Point {
  float x = 0, y = 0;
  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Boundary {
  float Up = 0, Down = 0, Left = 0, Right = 0;
  Boundary() = default;
  Boundary(float up, float down, float left, float right) : Up(up), Down(down), Left(left), Right(right) {}

  // x into [Left, Right] and y into [Down, Up], each on its own.
  Point Clamp(Point p) const { return {std::clamp(p.x, Left, std::max(Left, Right)), std::clamp(p.y, Down, std::max(Down, Up))}; }
};

}  // namespace twelve::hockey
