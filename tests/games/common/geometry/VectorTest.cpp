// The vector library's binding numeric rules: the normalisation floor, exact equality, the angles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "games/common/geometry/CQuaternion.h"
#include "games/common/geometry/CRay.h"
#include "games/common/geometry/CVector2.h"
#include "games/common/geometry/CVector3.h"

using namespace twelve;

// The floor is inclusive: a length of exactly 1e-5 still gives the zero vector, while 1.1e-5 gives
// a full unit vector. Above it the division is ordinary, so {0, -3, 4} of length 5 becomes {0,
// -0.6, 0.8}.
TEST(VectorTest, NormaliseAtOrBelowTheFloorGivesZero) {
  struct Case { CVector3 v; CVector3 expected; };
  const Case cases[] = {
      {{1e-5, 0, 0}, {0, 0, 0}},
      {{1.1e-5, 0, 0}, {1, 0, 0}},
      {{0, 0, 0}, {0, 0, 0}},
      {{0, -3, 4}, {0, -0.6, 0.8}},
  };
  for (const auto& c : cases) {
    CVector3 n = c.v.normalized();
    EXPECT_NEAR(n.x, c.expected.x, 1e-15);
    EXPECT_NEAR(n.y, c.expected.y, 1e-15);
    EXPECT_NEAR(n.z, c.expected.z, 1e-15);
    // The in-place form is compared with == and no tolerance, so both forms must round alike.
    CVector3 inPlace = c.v;
    inPlace.Normalize();
    EXPECT_EQ(inPlace, n);
  }
  CVector2 small(0, 1e-5);
  EXPECT_EQ(small.normalized(), CVector2(0, 0));
  EXPECT_EQ(CVector2(0, 1.1e-5).normalized(), CVector2(0, 1));
}

TEST(VectorTest, EqualityIsExact) {
  EXPECT_TRUE(CVector3(0, 0, 0) == CVector3(0, 0, 0));
  // A comparison with a tolerance would take 1e-300 for zero; here the smallest difference counts.
  EXPECT_FALSE(CVector3(0, 0, 1e-300) == CVector3(0, 0, 0));
  EXPECT_TRUE(CVector3(0, 0, 1e-300) != CVector3(0, 0, 0));
  EXPECT_FALSE(CVector2(1, 1e-300) == CVector2(1, 0));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The operator follows IEEE; Equals treats two NaNs as equal, and their hashes agree.
  EXPECT_FALSE(CVector3(nan, 0, 0) == CVector3(nan, 0, 0));
  // Negating a NaN flips its sign bit, so the two values differ in their raw bits. A hash taken
  // from those bits would break the rule that equal values share a hash; 0.0 and -0.0 below are
  // the same trap.
  EXPECT_TRUE(CVector3(nan, 0, 0).Equals(CVector3(-nan, 0, 0)));
  EXPECT_EQ(CVector3(nan, 1, 2).GetHashCode(), CVector3(-nan, 1, 2).GetHashCode());
  EXPECT_EQ(CVector3(0.0, 1, 2).GetHashCode(), CVector3(-0.0, 1, 2).GetHashCode());
}

// cos(1e-4) is about 1 - 5e-9, while floats just below 1 are about 6e-8 apart, so it rounds to 1
// and the angle is 0. Lengths of 1e-8 multiply to 1e-16, below the 1e-15 limit, and give 0 before
// any division.
TEST(VectorTest, UnsignedAngleUsesASinglePrecisionCosine) {
  struct Case { CVector3 a, b; double degrees; };
  const Case cases[] = {
      {{1, 0, 0}, {0, 0, 0}, 0},            // a zero vector gives 0, never NaN
      {{0, 0, 0}, {0, 0, 0}, 0},
      {{1e-8, 0, 0}, {0, 1e-8, 0}, 0},      // product of the lengths below 1e-15
      {{1, 0, 0}, {-1, 0, 0}, 180},
      {{1, 0, 0}, {0, 2, 0}, 90},
      {{1, 0, 0}, {std::cos(1e-4), std::sin(1e-4), 0}, 0},  // 1e-4 rad rounds to cosine 1 in float
  };
  for (const auto& c : cases) EXPECT_NEAR(CVector3::Angle(c.a, c.b), c.degrees, 1e-9) << c.a.ToString();
  // The float cosine's resolution shows at a small angle: the double result would be 0.5729...
  double small = CVector3::Angle({1, 0, 0}, {std::cos(0.01), std::sin(0.01), 0});
  // Rounding the cosine to float shifts it by up to 3e-8, and dividing by sin(0.01) turns that
  // into about 3e-6 rad, or 1.7e-4 degrees. The result therefore differs from the double one but
  // stays well within 2e-3.
  EXPECT_NE(small, 0.01 * 57.29577951308232);
  EXPECT_NEAR(small, 0.5729577951308232, 2e-3);
}

// Opposite vectors have a zero cross product, which gives no side to turn to, so the signed angle
// is 0 although the unsigned one is 180.
TEST(VectorTest, SignedAngleIsZeroForOppositeVectors) {
  const CVector3 z(0, 0, 1);
  EXPECT_EQ(CVector3::SignedAngle({1, 0, 0}, {-1, 0, 0}, z), 0.0);
  EXPECT_NEAR(CVector3::SignedAngle({1, 0, 0}, {0, 1, 0}, z), 90, 1e-9);
  EXPECT_NEAR(CVector3::SignedAngle({1, 0, 0}, {0, -1, 0}, z), -90, 1e-9);
  EXPECT_NEAR(CVector2::Angle({1, 0}, {0, 1}), 90, 1e-9);
  EXPECT_NEAR(CVector2::SignedAngle({1, 0}, {0, 1}), 90, 1e-9);
  EXPECT_NEAR(CVector2::SignedAngle({0, 1}, {1, 0}), -90, 1e-9);
  EXPECT_EQ(CVector2::SignedAngle({0, 1}, {0, -1}), 0.0);
  // The aiming convention: the angle from +x of a direction along -x comes out 0, not 180.
  EXPECT_EQ(-CVector3::SignedAngle({-1, 0, 0}, {1, 0, 0}, z), 0.0);
}

TEST(VectorTest, ReflectCrossAndConversions) {
  // Reflection is v - 2(v·n)n: the dot product is -1, so (1, -1) + 2(0, 1) = (1, 1).
  EXPECT_EQ(CVector2::Reflect({1, -1}, {0, 1}), CVector2(1, 1));
  EXPECT_EQ(CVector3::Cross({1, 0, 0}, {0, 1, 0}), CVector3(0, 0, 1));
  // In two dimensions the cross product is a single number: 3 * 0 - 4 * 1 = -4.
  EXPECT_EQ(CVector2(3, 4).Cross({1, 0}), -4.0);
  CVector3 fromTwo = CVector2(1.5, -2);
  EXPECT_EQ(fromTwo, CVector3(1.5, -2, 0));
  CVector2 fromThree = CVector3(1, 2, 3);
  EXPECT_EQ(fromThree, CVector2(1, 2));
  // A type declared only here converts without a cast, so the conversion rests on its x, y and z
  // members. Widening keeps the float's own error: 0.1f does not become the double 0.1.
  struct FloatVec { float x, y, z; };
  CVector3 widened = FloatVec{0.1f, 2, 3};
  EXPECT_EQ(widened.x, static_cast<double>(0.1f));
  EXPECT_EQ(CVector3(1, 2, 3).ToString(), "[1,2,3]");
}

TEST(VectorTest, RayDirectionIsNormalisedOrZero) {
  // A length of 1e-6 is under the floor, so the direction is zero and the ray stays at its origin
  // at whatever distance.
  CRay tiny({1, 2, 0}, {1e-6, 0, 0});
  EXPECT_EQ(tiny.direction, CVector3(0, 0, 0));
  EXPECT_EQ(tiny.GetPoint(100), CVector3(1, 2, 0));
  CRay ray({1, 2, 0}, {0, 5, 0});
  EXPECT_EQ(ray.direction, CVector3(0, 1, 0));
  EXPECT_EQ(ray.GetPoint(3), CVector3(1, 5, 0));
}

TEST(VectorTest, QuaternionAngleAxisRotatesPoints) {
  EXPECT_TRUE(CQuaternion::AngleAxis(90, {0, 0, 0}).Equals(CQuaternion::identity()));
  // The axis has length 2 and must be brought to unit length first, or the point would come out
  // scaled as well as turned.
  CVector3 p = CQuaternion::AngleAxis(90, {0, 0, 2}) * CVector3(1, 0, 0);
  EXPECT_NEAR(p.x, 0, 1e-12);
  EXPECT_NEAR(p.y, 1, 1e-12);
  EXPECT_NEAR(p.z, 0, 1e-12);
  CQuaternion q = CQuaternion::AngleAxis(30, {0, 0, 1}) * CQuaternion::AngleAxis(60, {0, 0, 1});
  EXPECT_TRUE(q == CQuaternion::AngleAxis(90, {0, 0, 1}));
  EXPECT_NEAR(CQuaternion::Angle(CQuaternion::identity(), CQuaternion::AngleAxis(40, {1, 0, 0})), 40, 1e-9);
  // Too short to divide by its length, this one falls back to no rotation.
  EXPECT_TRUE(CQuaternion::Normalize({0, 0, 0, 1e-7}).Equals(CQuaternion::identity()));
  // Angles in degrees are brought into one turn: -10 + 360 = 350 and 370 - 360 = 10.
  CVector3 e = CQuaternion::Internal_MakePositive({-10, 370, 5});
  EXPECT_EQ(e, CVector3(350, 10, 5));
}

TEST(VectorTest, QuaternionIndexOutOfRangeFails) {
  CQuaternion q(1, 2, 3, 4);
  EXPECT_EQ(q[3], 4);
  q[0] = 9;
  EXPECT_EQ(q.x, 9);
  try {
    (void)q[4];
    FAIL() << "index 4 must throw";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Invalid CQuaternion index!");
  }
  // The index is checked before a reference is handed out, so the assignment does not happen.
  EXPECT_THROW(q[-1] = 0, std::out_of_range);
}
