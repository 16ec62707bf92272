/*
 * Checks the contract of the random draws on which game rules can rely: half-open ranges, an
 * inclusive Between, and the low end as the answer for an empty range. A fixed seed makes each run
 * repeat the same sequence. DrawInRange is tried with a source that breaks the contract and with
 * none.
 */
#include "games/common/rules/RandomSource.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace twelve::common {
namespace {

TEST(SeededRandomTest, DrawsStayInTheirRangesAndEmptyRangesGiveTheLowEnd) {
  struct Case {
    const char* name;
    int lo, hi;  // [lo, hi)
  };
  // The last range is 2^32 - 1 wide, which overflows an int if computed as hi - lo.
  const Case cases[] = {
      {"one value", 4, 5}, {"small", -3, 3}, {"empty", 7, 7}, {"reversed", 9, 2}, {"full int span", INT_MIN, INT_MAX}};
  SeededRandom r(42);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 2000; ++i) {
      int v = r.Range(c.lo, c.hi);
      if (c.hi <= c.lo) {
        ASSERT_EQ(v, c.lo);
      } else {
        ASSERT_GE(v, c.lo);
        ASSERT_LT(v, c.hi);
      }
    }
  }
}

TEST(SeededRandomTest, BetweenReachesBothEndsAndRealsStayHalfOpen) {
  SeededRandom r(7);
  bool low = false, high = false;
  for (int i = 0; i < 1000; ++i) {
    int v = r.Between(1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    low |= v == 1;
    high |= v == 6;
    double d = r.Range(2.0, 3.0);
    ASSERT_GE(d, 2.0);
    ASSERT_LT(d, 3.0);
  }
  EXPECT_TRUE(low && high);
  EXPECT_EQ(r.Between(5, 4), 5);
  EXPECT_EQ(r.Below(0), 0);
}

TEST(SeededRandomTest, TheSameSeedRepeatsTheSameDraws) {
  SeededRandom a(99), b(99);
  std::vector<int> da, db;
  for (int i = 0; i < 50; ++i) {
    da.push_back(a.Range(0, 1000));
    db.push_back(b.Range(0, 1000));
  }
  EXPECT_EQ(da, db);
  // Seeding again rewinds the sequence to its first draw.
  a.Seed(99);
  EXPECT_EQ(a.Range(0, 1000), da[0]);
}

TEST(DrawInRangeTest, ClampsASourceThatMisbehaves) {
  struct Wild : RandomSource {
    int Range(int, int) override { return 1000; }
    double Value() override { return 0; }
  } wild;
  // An answer of 1000 for [0, 5) falls back to the low end, not to the nearest valid value 4; a
  // null source gives the low end too.
  EXPECT_EQ(DrawInRange(&wild, 0, 5), 0);
  EXPECT_EQ(DrawInRange(nullptr, 3, 5), 3);
}

}  // namespace
}  // namespace twelve::common
