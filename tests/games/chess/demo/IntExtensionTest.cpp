// The square mirrors, corners and edges included.
#include "games/chess/demo/IntExtension.h"

#include <gtest/gtest.h>

namespace twelve::chess::demo::test {
namespace {

TEST(IntExtensionTest, MirrorsEverySquareOntoItsPartner) {
  struct Case {
    int square, vertical, horizontal;
  } cases[] = {
      {0, 56, 7},    // a1 -> a8, h1
      {7, 63, 0},    // h1 -> h8, a1
      {56, 0, 63},   // a8 -> a1, h8
      {63, 7, 56},   // h8 -> h1, a8
      {12, 52, 11},  // e2 -> e7, d2
      {27, 35, 28},  // d4 -> d5, e4
      {39, 31, 32},  // h5 -> h4, a5
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IntExtension::computeFlippedVerticalSquareIndex(c.square), c.vertical) << c.square;
    EXPECT_EQ(IntExtension::computeFlippedHorizontalSquareIndex(c.square), c.horizontal) << c.square;
  }
  // Each mirror undoes itself on every square.
  for (int i = 0; i < 64; i++) {
    EXPECT_EQ(IntExtension::computeFlippedVerticalSquareIndex(IntExtension::computeFlippedVerticalSquareIndex(i)), i);
    EXPECT_EQ(IntExtension::computeFlippedHorizontalSquareIndex(IntExtension::computeFlippedHorizontalSquareIndex(i)), i);
  }
}

}  // namespace
}  // namespace twelve::chess::demo::test
