// Easing curves: the ends of every curve, known points of the formulas, names, and curves as eases.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

namespace twelve {
namespace {

// Samples the curves behind Ease and compares them with fixed values. The kinds listed here may
// leave the range 0 to 1 between their ends, so the first test holds only the others to that
// range, and the second shows that several of the listed ones really do leave it. The remaining
// tests cover exact points, progress outside the range, and the names that lead to a kind and
// back.
bool MayOvershoot(EaseKind k) {
  switch (k) {
    case EaseKind::InBack:
    case EaseKind::OutBack:
    case EaseKind::InOutBack:
    case EaseKind::InElastic:
    case EaseKind::OutElastic:
    case EaseKind::InOutElastic:
    case EaseKind::Spring:
    case EaseKind::Punch: return true;
    default: return false;
  }
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsExactlyOnOne) {
  // A kind added to or dropped from the list changes this count, a reminder to look at
  // MayOvershoot as well.
  ASSERT_EQ(Ease::All().size(), 33u);
  for (EaseKind k : Ease::All()) {
    SCOPED_TRACE(Ease::NameOf(k));
    EXPECT_EQ(Ease::Evaluate(k, 0.0f), 0.0f);
    // A punch rings back to where it started; every other curve arrives.
    EXPECT_EQ(Ease::Evaluate(k, 1.0f), k == EaseKind::Punch ? 0.0f : 1.0f);
    for (int i = 1; i < 100; ++i) {
      float v = Ease::Evaluate(k, i / 100.0f);
      EXPECT_TRUE(std::isfinite(v));
      if (!MayOvershoot(k)) {
        EXPECT_GE(v, 0.0f) << "at " << i / 100.0f;
        EXPECT_LE(v, 1.0f) << "at " << i / 100.0f;
      }
    }
  }
}

TEST(EaseTest, OvershootingEasesLeaveTheRangeInBetween) {
  auto extreme = [](EaseKind k) {
    // Starting from the ends of the normal range means the pair moves only when a sample falls
    // outside it.
    float lo = 0, hi = 1;
    for (int i = 1; i < 1000; ++i) {
      float v = Ease::Evaluate(k, i / 1000.0f);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    return std::pair{lo, hi};
  };
  EXPECT_GT(extreme(EaseKind::OutBack).second, 1.05f);
  EXPECT_LT(extreme(EaseKind::InBack).first, -0.05f);
  EXPECT_GT(extreme(EaseKind::OutElastic).second, 1.1f);
  EXPECT_GT(extreme(EaseKind::Spring).second, 1.0f);
  EXPECT_GT(extreme(EaseKind::Punch).second, 0.8f);
  EXPECT_LT(extreme(EaseKind::Punch).first, -0.3f);
}

TEST(EaseTest, KnownPointsOfTheFormulas) {
  struct Case {
    EaseKind kind;
    float t;
    float expected;
  };
  // The values come from the usual formulas. InOutCubic at 0.75 is 1 - 0.5^3 / 2 = 0.9375, OutExpo
  // at 0.5 is 1 - 2^-5 = 0.96875, and InBounce at 0.5 is 1 minus OutBounce there, 1 - 0.765625 =
  // 0.234375.
  const Case cases[] = {
      {EaseKind::Linear, 0.3f, 0.3f},         {EaseKind::InQuad, 0.5f, 0.25f},
      {EaseKind::OutQuad, 0.5f, 0.75f},       {EaseKind::InOutQuad, 0.25f, 0.125f},
      {EaseKind::InCubic, 0.5f, 0.125f},      {EaseKind::OutCubic, 0.5f, 0.875f},
      {EaseKind::InOutCubic, 0.75f, 0.9375f}, {EaseKind::InQuart, 0.5f, 0.0625f},
      {EaseKind::OutQuint, 0.5f, 0.96875f},   {EaseKind::InOutSine, 0.5f, 0.5f},
      {EaseKind::OutSine, 1.0f / 3, 0.5f},    {EaseKind::OutExpo, 0.5f, 0.96875f},
      {EaseKind::InExpo, 0.5f, 0.03125f},     {EaseKind::InOutExpo, 0.5f, 0.5f},
      {EaseKind::OutCirc, 0.5f, 0.8660254f},  {EaseKind::OutBounce, 0.5f, 0.765625f},
      {EaseKind::InBounce, 0.5f, 0.234375f},  {EaseKind::OutBack, 0.5f, 1.0876975f},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(Ease::NameOf(c.kind));
    EXPECT_NEAR(Ease::Evaluate(c.kind, c.t), c.expected, 1e-5f);
  }
}

TEST(EaseTest, ProgressOutsideTheRangeIsClamped) {
  EXPECT_EQ(Ease::Evaluate(EaseKind::OutBack, -0.5f), 0.0f);
  // Without the clamp the square would give 4.
  EXPECT_EQ(Ease::Evaluate(EaseKind::InQuad, 2.0f), 1.0f);
  // A NaN compares false with everything, so it can slip through an ordinary range check; here it
  // counts as progress 0.
  EXPECT_EQ(Ease::Evaluate(EaseKind::OutExpo, std::nanf("")), 0.0f);
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRefused) {
  for (EaseKind k : Ease::All()) EXPECT_EQ(Ease::FromName(Ease::NameOf(k)), k) << Ease::NameOf(k);
  EXPECT_EQ(Ease::FromName("easeOutExpo"), EaseKind::OutExpo);
  EXPECT_EQ(Ease::FromName("easeOutBack"), EaseKind::OutBack);
  EXPECT_EQ(Ease::FromName("easeInOutBounce"), EaseKind::InOutBounce);
  EXPECT_EQ(Ease::FromName("linear"), EaseKind::Linear);
  // Lookup depends on case and needs the full name with its prefix.
  EXPECT_FALSE(Ease::FromName("EaseOutExpo"));
  EXPECT_FALSE(Ease::FromName("outExpo"));
  EXPECT_FALSE(Ease::FromName(""));
  EXPECT_EQ(Ease::Default, EaseKind::OutExpo);
}

}  // namespace
}  // namespace twelve
