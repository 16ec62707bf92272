// The pocket rail: potted balls settle in their pocket, drop, travel to the rail and roll to their slot.
#pragma once

#include <vector>

namespace twelve::pool {

class CPool;

class PocketController {
 public:
  std::vector<int> BallList;  // ids of potted balls in the order they fell (the cue ball until put back)

  void AddBall(int id) { BallList.push_back(id); }
  void RemoveBall(int id);
  void Reset() { BallList.clear(); }
  // One fixed step, after the table's own step.
  void FixedStep(CPool& pool);
};

}  // namespace twelve::pool
