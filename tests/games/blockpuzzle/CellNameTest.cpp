// Reading a cell's position out of its object name.
#include <gtest/gtest.h>

#include "games/blockpuzzle/rules/CellName.h"

namespace twelve::blockpuzzle {
namespace {

// The second argument comes back whenever the text is not a whole int, so -1 marks a failure here.
// 2147483647 is the largest value a 32-bit int holds, and one more yields the fallback instead of
// wrapping. Surrounding spaces and a single sign are accepted.
TEST(CellNameTest, TryParseIntReadsWholeDecimalNumbersOnly) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"12", 12}, {"0", 0}, {"x", -1}, {"", -1}, {" 7 ", 7}, {"-3", -3}, {"+4", 4}, {"+-4", -1},
               {"4x", -1}, {"2147483647", 2147483647}, {"2147483648", -1}, {"1.5", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TryParseInt(c.text, -1), c.value);
  }
}

TEST(CellNameTest, NamesRoundTripAndOtherNamesAreNoCell) {
  EXPECT_EQ(CellName(5, 4), "Block_5_4");
  EXPECT_EQ(ParseCellName("Block_5_4"), (CellPos{5, 4}));
  // A further part after the column does not spoil the name, unlike a missing, non-numeric or
  // negative coordinate.
  EXPECT_EQ(ParseCellName("Block_10_0_extra"), (CellPos{10, 0}));
  for (const char* other : {"Block_5", "Block", "Block_x_4", "Block_5_-1", "slot_objcontainer", ""}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(ParseCellName(other).has_value());
  }
}

}  // namespace
}  // namespace twelve::blockpuzzle
