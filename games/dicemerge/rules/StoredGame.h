// The dice game as the settings store keeps it, read through a getter so the rules never touch the store,
// and the checks that every value read back must pass before the scene shows it.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "games/dicemerge/rules/DiceBoard.h"

namespace twelve::dicemerge {

// Reads an int key with its default.
using IntReader = std::function<int(const std::string& key, int fallback)>;

// "Block_" + x + "_" + y, x the column and y the row.
std::string BoardKey(Cell c);

struct StoredSpawner {
  int count = 0;                   // dice in hand, 1 or 2
  std::array<int, 2> blocks{};     // their values, i < count
  int nextCount = 0;               // 1: the preview is a pair; 2 or 3: one die
  std::array<int, 2> nextBlocks{};
  int firstBlock = 0;              // opening pieces dealt, 0..2
  bool haveNamCham = false;        // the magnet is in hand
  int currentRotate = 0;           // 0..3

  static StoredSpawner Read(const IntReader& get);
  // Empty when every value is in range, else what is wrong.
  std::string Problem() const;
};

struct StoredGame {
  DiceBoard board;
  int score = 0;
  int giftProcess = 0, giftNeed = 15, countGift = 0;
  StoredSpawner spawner;

  static StoredGame Read(const IntReader& get);
  std::string Problem() const;
};

}  // namespace twelve::dicemerge
