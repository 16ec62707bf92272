/*
 * Checks how a saved game is read and judged before play resumes. StoredGame::Read takes its
 * values through a reader function, so a plain map can stand in for the preferences here, and
 * Problem then tests the ranges and how the fields agree with each other. The tests start from one
 * good set of keys and change a little at a time, so a refusal points at the change.
 */
#include "games/dicemerge/rules/StoredGame.h"

#include <gtest/gtest.h>

#include <map>

namespace twelve::dicemerge {
namespace {

using Keys = std::map<std::string, int>;

// The reader keeps a reference to the map, so the map must outlive it; a missing key gives the
// caller's fallback.
IntReader From(const Keys& keys) {
  return [&keys](const std::string& key, int fallback) {
    auto it = keys.find(key);
    return it == keys.end() ? fallback : it->second;
  };
}

// The magnet key is left out, so this set also relies on the fallback for it.
Keys AGoodGame() {
  return {{"Block_0_0", 3}, {"Block_4_1", 7}, {"ScoreKrestal", 120}, {"GiftProcess", 4}, {"GiftNeed", 20},
          {"CountGift", 1}, {"BlockSpawn_Count", 2}, {"BlockSpawn_Block_0", 2}, {"BlockSpawn_Block_1", 5},
          {"BlockSpawn_NextCount", 1}, {"BlockSpawn_BlockNext_0", 1}, {"BlockSpawn_BlockNext_1", 3},
          {"BlockSpawn_FirstBlock", 2}, {"BlockSpawn_CurrentRotate", 1}};
}

TEST(StoredGameTest, AGoodGameReadsBackWithTheColumnFirstInItsKeys) {
  Keys keys = AGoodGame();
  StoredGame g = StoredGame::Read(From(keys));
  EXPECT_EQ(g.Problem(), "");
  EXPECT_EQ(g.board.At({0, 0}), 3);
  EXPECT_EQ(g.board.At({4, 1}), 7);  // "Block_4_1": column 4, row 1
  EXPECT_EQ(g.score, 120);
  EXPECT_EQ(g.giftNeed, 20);
  EXPECT_EQ(g.spawner.count, 2);
  EXPECT_EQ(g.spawner.blocks, (std::array<int, 2>{2, 5}));
  EXPECT_EQ(g.spawner.nextBlocks, (std::array<int, 2>{1, 3}));
  EXPECT_EQ(g.spawner.currentRotate, 1);
}

TEST(StoredGameTest, EveryValueOutOfRangeIsFound) {
  struct Case {
    const char* name;
    Keys changes;
  };
  // Many values sit one step past a limit: 8 on the board where 7 is allowed, and 0 and 3 around
  // the valid counts 1 and 2. Limits differ by place: a 7 is fine on the board, as in the good
  // game, but not in the preview.
  const Case cases[] = {
      {"a cell above the top die", {{"Block_2_3", 8}}},
      {"a negative cell", {{"Block_0_4", -1}}},
      {"no piece in hand", {{"BlockSpawn_Count", 0}}},
      {"three dice in hand", {{"BlockSpawn_Count", 3}}},
      {"a die of the piece out of range", {{"BlockSpawn_Block_1", 9}}},
      {"an empty die in the piece", {{"BlockSpawn_Block_0", 0}}},
      {"a preview shape out of range", {{"BlockSpawn_NextCount", 4}}},
      {"a preview die out of range", {{"BlockSpawn_BlockNext_1", 7}}},
      {"the opening count past its end", {{"BlockSpawn_FirstBlock", 3}}},
      {"a rotation out of range", {{"BlockSpawn_CurrentRotate", 4}}},
      {"the magnet with two dice", {{"BlockSpawn_HaveNamCham", 1}}},
      {"a gift need of zero", {{"GiftNeed", 0}}},
      {"a negative gift count", {{"CountGift", -2}}},
      {"a negative score", {{"ScoreKrestal", -5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case keeps earlier changes from hiding whether this one is found.
    Keys keys = AGoodGame();
    for (auto& [k, v] : c.changes) keys[k] = v;
    EXPECT_NE(StoredGame::Read(From(keys)).Problem(), "");
  }
}

TEST(StoredGameTest, TheMagnetInHandNeedsNoDieValues) {
  Keys keys = AGoodGame();
  keys["BlockSpawn_HaveNamCham"] = 1;
  // The magnet must come with a count of 1; the empty die below, refused for an ordinary piece, is
  // then accepted.
  keys["BlockSpawn_Count"] = 1;
  keys["BlockSpawn_Block_0"] = 0;
  EXPECT_EQ(StoredGame::Read(From(keys)).Problem(), "");
}

}  // namespace
}  // namespace twelve::dicemerge
