// The games the difficulty chooser serves, each registered by its scene's menu: where a chosen level
// goes and how that game's match against the computer starts. A target whose owner has been destroyed
// (its scene left) reads as gone, so the chooser never reaches a closed game.
//   DifficultyTargets::Set(DifficultyGame::TicTacToe, this, {[](int l) { mode = l; }, [this] { Create(true); }});
#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace twelve {

// The chooser's TypeDifficult values.
namespace DifficultyGame {
constexpr int TicTacToe = 0;
constexpr int Hockey = 1;
constexpr int Carrom = 2;
constexpr int Count = 3;
}  // namespace DifficultyGame

// Levels as every target reads them.
namespace DifficultyLevel {
constexpr int Easy = 0;
constexpr int Medium = 1;
constexpr int Hard = 2;
}  // namespace DifficultyLevel

class DifficultyTargets {
 public:
  struct Target {
    std::function<void(int)> SetLevel;            // writes the level into the game's opponent
    std::function<void()> StartComputerMatch;     // starts the game's match against the computer
  };

  // The target runs only while `owner` is alive; a later Set for the same game replaces it. Games outside
  // 0..2 are ignored.
  static void Set(int typeDifficult, Component* owner, Target target);
  static bool IsAlive(int typeDifficult);
  // False (and nothing done) when the game has no live target.
  static bool SetLevel(int typeDifficult, int level);
  static bool StartComputerMatch(int typeDifficult);
  static void Clear();
};

}  // namespace twelve
