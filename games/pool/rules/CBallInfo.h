// One entry of a player's group list.
#pragma once

namespace twelve::pool {

struct CBallInfo {
  int Id = 0;
  double x = 0;
  double y = 0;
  bool Alive = true;
  explicit CBallInfo(int id) : Id(id) {}
};

}  // namespace twelve::pool
