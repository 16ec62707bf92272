/*
 * Rebuilds a saved dice game from integer keys and checks it. Read copies the values without
 * judging them, and Problem then returns a message for the first one out of range, or an empty
 * string. Call Problem before using a game that was read, since Read reports nothing itself. The
 * game reads and checks its own board and counters first and leaves the piece and preview to
 * StoredSpawner.
 */
#include "games/dicemerge/rules/StoredGame.h"

namespace twelve::dicemerge {

// Column 3, row 0 gives "Block_3_0". Changing the format would orphan boards already saved.
std::string BoardKey(Cell c) { return "Block_" + std::to_string(c.x) + "_" + std::to_string(c.y); }

StoredSpawner StoredSpawner::Read(const IntReader& get) {
  StoredSpawner s;
  s.currentRotate = get("BlockSpawn_CurrentRotate", 0);
  s.haveNamCham = get("BlockSpawn_HaveNamCham", 0) == 1;
  s.firstBlock = get("BlockSpawn_FirstBlock", 0);
  s.count = get("BlockSpawn_Count", 0);
  s.nextCount = get("BlockSpawn_NextCount", 0);
  // The count is still unchecked here, so the loop also stops at the array's two slots; a stored
  // count of 5 reads two dice and is then refused by Problem.
  for (int i = 0; i < 2 && i < s.count; ++i) s.blocks[i] = get("BlockSpawn_Block_" + std::to_string(i), 0);
  s.nextBlocks[0] = get("BlockSpawn_BlockNext_0", 0);
  if (s.nextCount == 1) s.nextBlocks[1] = get("BlockSpawn_BlockNext_1", 0);
  return s;
}

std::string StoredSpawner::Problem() const {
  // This comes first because the count bounds the index into `blocks` below. A store with no count
  // falls back to 0 and is reported here.
  if (count < 1 || count > 2) return "piece count " + std::to_string(count) + " is not 1 or 2";
  if (haveNamCham && count != 1) return "the magnet is stored with " + std::to_string(count) + " dice";
  // With the magnet in hand the stored die value is not checked.
  if (!haveNamCham)
    for (int i = 0; i < count; ++i)
      if (blocks[i] < 1 || blocks[i] > kTopDie) return "die " + std::to_string(i) + " of the piece holds " + std::to_string(blocks[i]);
  if (nextCount < 1 || nextCount > 3) return "preview shape " + std::to_string(nextCount) + " is not 1..3";
  // Shape 1 checks two preview dice, shapes 2 and 3 only the first. Preview dice stop at 6,
  // whereas a die in hand may also be the top die.
  for (int i = 0; i < (nextCount == 1 ? 2 : 1); ++i)
    if (nextBlocks[i] < 1 || nextBlocks[i] > 6) return "preview die " + std::to_string(i) + " holds " + std::to_string(nextBlocks[i]);
  if (firstBlock < 0 || firstBlock > 2) return "opening count " + std::to_string(firstBlock) + " is not 0..2";
  if (currentRotate < 0 || currentRotate > 3) return "rotation " + std::to_string(currentRotate) + " is not 0..3";
  return {};
}

StoredGame StoredGame::Read(const IntReader& get) {
  StoredGame g;
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) g.board.Set({x, y}, get(BoardKey({x, y}), 0));
  g.score = get("ScoreKrestal", 0);
  g.giftProcess = get("GiftProcess", 0);
  g.giftNeed = get("GiftNeed", 15);
  g.countGift = get("CountGift", 0);
  g.spawner = StoredSpawner::Read(get);
  return g;
}

std::string StoredGame::Problem() const {
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      int v = board.At({x, y});
      // 8 is refused as well, because it exists only during a merge and does not belong in a saved
      // board.
      if (v < 0 || v > kTopDie) return BoardKey({x, y}) + " holds " + std::to_string(v);
    }
  if (score < 0) return "score " + std::to_string(score) + " is negative";
  if (giftNeed < 1) return "gift need " + std::to_string(giftNeed) + " is below 1";
  if (giftProcess < 0 || countGift < 0) return "a gift counter is negative";
  return spawner.Problem();
}

}  // namespace twelve::dicemerge
