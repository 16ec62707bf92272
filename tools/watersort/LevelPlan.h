// How the generated levels grow: the number of colours (each filling one bottle, plus two empty bottles)
// for a resource line.
#pragma once

namespace twelve::watersort {

inline int ColoursForLine(int line) {
  struct Step { int fromLine, colours; };
  static constexpr Step kSteps[] = {{2, 3},    {5, 4},    {10, 5},   {20, 6},   {35, 7},  {55, 8}, {85, 9},
                                    {125, 10}, {175, 11}, {250, 12}, {600, 13}};
  int colours = 2;
  for (const Step& s : kSteps)
    if (line >= s.fromLine) colours = s.colours;
  return colours;
}

}  // namespace twelve::watersort
