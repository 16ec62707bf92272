// The static toolbox: its defined answers at the edges (no roots, empty lists, rounding, cut text, a
// malformed friends list) and the shuffle's fairness to the list it is given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "games/tilematch/scene/Utilss.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace twelve::tilematch {
namespace {

// Feeds free-standing helpers for maths, text, lists, random choice and friends-list reading with
// inputs whose answers are known, mostly through tables that print the failing input. The tests do
// not depend on one another's results. Random checks use fixed seeds, so their counts repeat from
// run to run and the tolerance bands judge the algorithm, not luck. Two tests touch process-wide
// state: the shuffle test reseeds the shared generator, and the friends-list test turns log
// capture on and then off again.
TEST(UtilssTest, QuadraticRootsAreDefinedForEveryKindOfEquation) {
  struct Case {
    float a, b, c;
    int count;
    float x1, x2;
  };
  // With one root both fields hold it, and with none both are 0, so callers must look at count
  // first. For 1, -3, 2 the discriminant is 9 - 8 = 1, giving (3 - 1) / 2 = 1 and (3 + 1) / 2 = 2.
  const Case cases[] = {
      {1, -3, 2, 2, 1, 2},          // two roots, smaller first
      {-1, 0, 4, 2, -2, 2},         // negative a keeps the order
      {1, 2, 1, 1, -1, -1},         // double root counts once
      {1, 0, 1, 0, 0, 0},           // negative discriminant
      {0, 2, -4, 1, 2, 2},          // a = 0: the line 2x - 4
      {0, 0, 5, 0, 0, 0},           // a = b = 0: nothing solves 5 = 0
      {0, 0, 0, 0, 0, 0},           // nor is "every x" a root list
      {1, -10000, 1, 2, 1e-4f, 9999.9999f},  // the small root keeps its precision
      {NAN, 1, 1, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.a << "x^2 + " << k.b << "x + " << k.c);
    const Utilss::QuadraticRoots r = Utilss::SolveQuadratic(k.a, k.b, k.c);
    EXPECT_EQ(r.count, k.count);
    // The slack is relative plus a small floor. For the root 0.0001 it is about 0.000001, so a
    // formula that subtracts two floats near 10000 and ends up at 0 would fail.
    EXPECT_NEAR(r.x1, k.x1, std::fabs(k.x1) * 1e-5 + 1e-6);
    EXPECT_NEAR(r.x2, k.x2, std::fabs(k.x2) * 1e-5 + 1e-6);
  }
}

TEST(UtilssTest, TimeTextsRoundToTheNearestSecondAndCoolDownsRoundUp) {
  // Rounding comes before the split into units: 59.5 becomes 60 and reads 01:00, so the seconds
  // part cannot show 60. Hours appear once there is at least one: 3725 = 3600 + 2 * 60 + 5.
  // Negative and NaN times read as zero.
  const std::pair<float, const char*> times[] = {
      {0, "00:00"},    {59.4f, "00:59"},  {59.5f, "01:00"},     {-3, "00:00"},
      {NAN, "00:00"},  {3599.5f, "1:00:00"}, {3725, "1:02:05"}, {36000, "10:00:00"},
  };
  for (const auto& [seconds, text] : times) EXPECT_EQ(Utilss::TimeText(seconds), text) << seconds;
  // Rounding up keeps a running wait from reading 0s: 0.2 shows 1s, and 59.5 becomes 60, shown as
  // 1m 00s. From an hour on, the seconds are dropped.
  const std::pair<float, const char*> coolDowns[] = {
      {0, "0s"}, {-1, "0s"}, {0.2f, "1s"}, {12, "12s"}, {59.5f, "1m 00s"}, {65, "1m 05s"}, {3900, "1h 05m"},
  };
  for (const auto& [seconds, text] : coolDowns) EXPECT_EQ(Utilss::CoolDownText(seconds), text) << seconds;
}

TEST(UtilssTest, TextIsTrimmedCutWholeCharactersAndConvertedToBytesAndBack) {
  const std::pair<const char*, const char*> trims[] = {{"  a b \t\n", "a b"}, {"", ""}, {" \r\n ", ""}, {"x", "x"}};
  for (const auto& [in, out] : trims) EXPECT_EQ(Utilss::Trim(in), out) << '"' << in << '"';

  struct Cut {
    const char* text;
    int maxChars;
    const char* out;
  };
  // The limit counts characters, not bytes, and the dots come on top of it: hello cut to 3 gives
  // six characters. A limit of zero or less keeps no text but still marks the cut, while an empty
  // text has nothing to cut.
  const Cut cuts[] = {
      {"hello", 5, "hello"}, {"hello", 9, "hello"}, {"hello", 3, "hel..."},
      {"h\xC3\xA9llo", 2, "h\xC3\xA9..."},  // the two-byte character stays whole
      {"hello", 0, "..."},   {"", 3, ""},       {"hello", -2, "..."},
  };
  for (const Cut& c : cuts) EXPECT_EQ(Utilss::TrimToLength(c.text, c.maxChars), c.out) << c.text << " " << c.maxChars;

  const std::string text = "h\xC3\xA9llo";
  const std::vector<uint8_t> bytes = Utilss::StringToBytes(text);
  // Five characters but six bytes, because the accented letter takes two in UTF-8.
  EXPECT_EQ(bytes.size(), 6u);
  EXPECT_EQ(bytes[1], 0xC3);
  EXPECT_EQ(Utilss::BytesToString(bytes), text);

  // Units step by 1024, so 1536 / 1024 = 1.5 KB. 1048575 is one byte short of a megabyte and would
  // round to 1024.0 KB, so it moves up a unit. The LL suffix keeps 3 << 30 from overflowing a
  // 32-bit int.
  const std::pair<long long, const char*> sizes[] = {
      {-5, "0 B"}, {0, "0 B"}, {1023, "1023 B"}, {1536, "1.5 KB"}, {1048575, "1.0 MB"}, {3LL << 30, "3.0 GB"},
  };
  for (const auto& [n, out] : sizes) EXPECT_EQ(Utilss::FormatBytes(n), out) << n;
}

TEST(UtilssTest, MaximaAndMinimaOfEmptyListsAreTheFallback) {
  const std::vector<float> none;
  EXPECT_EQ(Utilss::Max(none), 0.0f);
  EXPECT_EQ(Utilss::Min(none, -1.0f), -1.0f);
  // An index of -1 tells an empty list from a real extreme of 0, which the value functions alone
  // cannot.
  EXPECT_EQ(Utilss::IndexOfMax(none), -1);
  EXPECT_EQ(Utilss::IndexOfMin(none), -1);

  const std::vector<int> values{3, 7, -2, 7, -2};
  EXPECT_EQ(Utilss::Max(values), 7);
  EXPECT_EQ(Utilss::Min(values), -2);
  EXPECT_EQ(Utilss::IndexOfMax(values), 1) << "the first of equal maxima";
  // Ties go to the earlier element here too: -2 stands at 2 and 4.
  EXPECT_EQ(Utilss::IndexOfMin(values), 2);
}

TEST(UtilssTest, ShuffleIsAPermutationThatFollowsTheSeed) {
  std::vector<int> original(20);
  std::iota(original.begin(), original.end(), 0);

  // Each call starts from a fresh generator and a fresh copy, so the result depends on the seed
  // alone.
  auto shuffled = [&](uint64_t seed) {
    common::SeededRandom random(seed);
    std::vector<int> list = original;
    Utilss::Shuffle(list, random);
    return list;
  };
  const std::vector<int> a = shuffled(7);
  EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), original.begin()));
  EXPECT_NE(a, original);
  EXPECT_EQ(shuffled(7), a);
  EXPECT_NE(shuffled(8), a);

  // Each element lands in the first slot about equally often.
  std::vector<int> firsts(4, 0);
  common::SeededRandom random(3);
  for (int i = 0; i < 4000; ++i) {
    std::vector<int> list{0, 1, 2, 3};
    Utilss::Shuffle(list, random);
    ++firsts[static_cast<size_t>(list[0])];
  }
  // 4000 shuffles over four elements give 1000 each on average, with a standard deviation near 27.
  // The band of 120 is over four of those, yet a clear bias in the swaps falls outside it.
  for (int n : firsts) EXPECT_NEAR(n, 1000, 120);

  // On the shared generator, --seed decides the order.
  auto sharedShuffle = [&] {
    // The shared generator keeps its state between calls, so without reseeding here the second
    // shuffle would continue the sequence and give another order.
    Random::InitState(42);
    std::vector<int> list = original;
    Utilss::Shuffle(list);
    return list;
  };
  const std::vector<int> b = sharedShuffle();
  EXPECT_TRUE(std::is_permutation(b.begin(), b.end(), original.begin()));
  EXPECT_EQ(sharedShuffle(), b);

  std::vector<int> empty, one{5};
  // Lists with nothing to swap must pass through unharmed.
  Utilss::Shuffle(empty, random);
  Utilss::Shuffle(one, random);
  EXPECT_EQ(one, std::vector<int>{5});
}

TEST(UtilssTest, ChanceRangeAndNearEqualityTests) {
  common::SeededRandom random(11);
  int zero = 0, hundred = 0, quarter = 0;
  for (int i = 0; i < 2000; ++i) {
    // The bool adds as 0 or 1, so each total counts the hits. 0 and 100 percent must be exact,
    // while 25 percent gets a band around 500.
    zero += Utilss::IsPercent(0, random);
    hundred += Utilss::IsPercent(100, random);
    quarter += Utilss::IsPercent(25, random);
  }
  EXPECT_EQ(zero, 0);
  EXPECT_EQ(hundred, 2000);
  EXPECT_NEAR(quarter, 500, 70);

  EXPECT_TRUE(Utilss::InRange(5, 0, 5));
  EXPECT_TRUE(Utilss::InRange(3, 5, 0)) << "bounds in either order";
  EXPECT_FALSE(Utilss::InRange(5.01f, 0, 5));
  EXPECT_TRUE(Utilss::IsNearlyEqual(0.1f + 0.2f, 0.3f));
  EXPECT_FALSE(Utilss::IsNearlyEqual(1, 1.01f));
  // The third argument is the tolerance: a difference of 0.01 fails the default but passes 0.02.
  EXPECT_TRUE(Utilss::IsNearlyEqual(1, 1.01f, 0.02f));
}

TEST(UtilssTest, AnglesAndDegreeTrigonometry) {
  EXPECT_NEAR(Utilss::SinDeg(30), 0.5f, 1e-6);
  EXPECT_NEAR(Utilss::CosDeg(60), 0.5f, 1e-6);
  EXPECT_NEAR(Utilss::CosDeg(180), -1, 1e-6);
  struct Case {
    Vec2 from, to;
    float unsignedDeg, signedDeg;
  };
  // Counter-clockwise is positive, and opposite directions give +180, not -180. Lengths do not
  // matter, and a zero vector, which has no direction, gives 0 instead of NaN.
  const Case cases[] = {
      {{1, 0}, {0, 1}, 90, 90},  {{1, 0}, {0, -3}, 90, -90}, {{1, 0}, {-1, 0}, 180, 180},
      {{2, 2}, {1, 1}, 0, 0},    {{0, 0}, {1, 0}, 0, 0},     {{1, 0}, {1, 1}, 45, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y);
    EXPECT_NEAR(Utilss::AngleBetween(c.from, c.to), c.unsignedDeg, 1e-4);
    EXPECT_NEAR(Utilss::SignedAngle(c.from, c.to), c.signedDeg, 1e-4);
  }
}

TEST(UtilssTest, LengthsPerpendicularsAndTheCameraClamp) {
  EXPECT_EQ(Utilss::PathLength({}), 0);
  EXPECT_EQ(Utilss::PathLength({{4, 4, 0}}), 0);
  // Segments of 5 and 4 add up to 9; the path is not closed back to its start.
  EXPECT_FLOAT_EQ(Utilss::PathLength({{0, 0, 0}, {3, 4, 0}, {3, 0, 0}}), 9);

  // Handles on the chord: the curve is the straight segment.
  EXPECT_NEAR(Utilss::CubicLength({0, 0, 0}, {2, 0, 0}, {8, 0, 0}, {10, 0, 0}), 10, 1e-4);
  EXPECT_NEAR(Utilss::CubicLength({0, 0, 0}, {2, 0, 0}, {8, 0, 0}, {10, 0, 0}, 0), 10, 1e-4) << "at least one piece";
  // A quarter circle of radius 1 drawn with the usual handle length 0.5523.
  EXPECT_NEAR(Utilss::CubicLength({1, 0, 0}, {1, 0.5523f, 0}, {0.5523f, 1, 0}, {0, 1, 0}, 64), Mathf::PI / 2, 1e-3);
  // The parameter is clamped to 0..1, so values outside give the end points, where the handles
  // have no weight.
  EXPECT_EQ(Utilss::CubicPoint({1, 2, 3}, {}, {}, {4, 5, 6}, -1), Vec3(1, 2, 3));
  EXPECT_EQ(Utilss::CubicPoint({1, 2, 3}, {}, {}, {4, 5, 6}, 2), Vec3(4, 5, 6));

  // A counter-clockwise quarter turn maps (x, y) to (-y, x); the clockwise one gives (y, -x).
  EXPECT_EQ(Utilss::Perpendicular({3, 1}), Vec2(-1, 3));
  EXPECT_EQ(Utilss::PerpendicularClockwise({3, 1}), Vec2(1, -3));
  EXPECT_EQ(Utilss::PerpendicularFoot({2, 5}, {0, 0}, {4, 0}), Vec2(2, 0));
  EXPECT_EQ(Utilss::PerpendicularFoot({2, 5}, {1, 1}, {1, 1}), Vec2(1, 1)) << "a line of no length";

  // Only x and y are limited, here 7 to 5 and -9 to -5. The z value passes through, so the camera
  // keeps its depth.
  EXPECT_EQ(Utilss::ClampCamera({7, -9, -10}), Vec3(5, -5, -10));
  EXPECT_EQ(Utilss::ClampCamera({1.5f, 5, 0}), Vec3(1.5f, 5, 0));
}

TEST(UtilssTest, TextIsMeasuredAsTheRendererLaysItOut) {
  EXPECT_EQ(Utilss::MeasureText("", 26).x, 0);
  const Vec2 short_ = Utilss::MeasureText("LEVEL", 26);
  const Vec2 long_ = Utilss::MeasureText("LEVEL LEVEL", 26);
  EXPECT_GT(short_.x, 0);
  EXPECT_GT(long_.x, short_.x);
  EXPECT_GT(Utilss::MeasureText("LEVEL", 52).y, short_.y);
  // The box is one word wide plus 4, which makes up for the fraction lost in the cast: the first
  // word fits and the second must wrap.
  const Vec2 wrapped = Utilss::MeasureText("LEVEL LEVEL", 26, static_cast<int>(short_.x) + 4);
  EXPECT_GT(wrapped.y, long_.y) << "a narrow box wraps onto a second line";
}

TEST(UtilssTest, TheFriendsListReadsGoodDocumentsAndGivesNothingForMalformedOnes) {
  const auto friends = Utilss::ReadFriends(
      R"({"friends": [{"id": "7", "name": "Ana", "picture": "ana.png"}, {"id": "9", "name": "Bo"}]})");
  ASSERT_EQ(friends.size(), 2u);
  EXPECT_EQ(friends[0].name, "Ana");
  EXPECT_EQ(friends[0].picture, "ana.png");
  EXPECT_EQ(friends[1].id, "9");
  // A missing picture reads as empty text, while id and name are required.
  EXPECT_EQ(friends[1].picture, "");
  EXPECT_TRUE(Utilss::ReadFriends(R"({"friends": []})").empty());

  // A single bad entry discards the whole list: in the last case the first friend is complete and
  // still is not returned.
  const char* malformed[] = {
      "", "not json", "{\"friends\": [", "[]", "{}", R"({"friends": 3})",
      R"({"friends": [{"id": 7, "name": "Ana"}]})",                  // an id of the wrong type
      R"({"friends": [{"id": "7", "name": "Ana"}, {"id": "8"}]})",   // a name missing
  };
  Log::SetEnabled(true);
  Log::SetCapture(true);
  for (const char* text : malformed) {
    Log::ClearCaptured();
    EXPECT_TRUE(Utilss::ReadFriends(text).empty()) << text;
    // The log line is what separates a failed read from a valid empty list, since both return
    // nothing.
    EXPECT_NE(Log::Captured().find("friends list not read"), std::string::npos) << text;
  }
  Log::SetCapture(false);
}

}  // namespace
}  // namespace twelve::tilematch
