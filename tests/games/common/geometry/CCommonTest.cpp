// Geometry routines: radians, line distance, segment crossing and the line-circle routine as the tables use them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "games/common/geometry/CCommon.h"

using namespace twelve;

TEST(CCommonTest, AngleInRadiansAndDistanceToTheInfiniteLine) {
  EXPECT_NEAR(CCommon::GetAngle({1, 0, 0}, {0, 1, 0}), std::numbers::pi / 2, 1e-7);
  EXPECT_EQ(CCommon::GetAngle({1, 0, 0}, {0, 0, 0}), 0.0);
  CRay ray({0, 0, 0}, {1, 0, 0});
  EXPECT_DOUBLE_EQ(CCommon::GetDistance({5, 2, 0}, ray), 2.0);
  EXPECT_DOUBLE_EQ(CCommon::GetDistance({-5, -3, 0}, ray), 3.0);  // behind the origin still counts
  EXPECT_EQ(CCommon::GetDistance({5, 2, 0}, CRay({0, 0, 0}, {0, 0, 0})), 0.0);
}

TEST(CCommonTest, SegmentIntersectionWritesThePointOnTheFirstLine) {
  struct Case {
    CVector2 p1, p2, p3, p4;
    bool crosses;
    CVector2 point;  // the written point (the sentinel when left unchanged)
  };
  const CVector2 sentinel(-99, -99);
  const Case cases[] = {
      {{0, 0}, {2, 0}, {1, -1}, {1, 1}, true, {1, 0}},
      {{0, 0}, {2, 0}, {3, -1}, {3, 1}, false, {3, 0}},    // beyond the first segment: point still set
      {{0, 0}, {2, 0}, {1, 0.5}, {1, 3}, false, {1, 0}},   // beyond the second segment
      {{0, 0}, {2, 0}, {2, -1}, {2, 1}, true, {2, 0}},     // an end point counts
      {{0, 0}, {2, 0}, {1, 0}, {1, 5}, true, {1, 0}},      // touching the second segment's end
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false, sentinel},   // parallel: untouched
  };
  for (const auto& c : cases) {
    CVector2 out = sentinel;
    EXPECT_EQ(CCommon::CheckLineSegmentIntersection(c.p1, c.p2, c.p3, c.p4, out), c.crosses);
    EXPECT_NEAR(out.x, c.point.x, 1e-12);
    EXPECT_NEAR(out.y, c.point.y, 1e-12);
  }
  CVector2 out = sentinel;
  EXPECT_FALSE(CCommon::CheckLineSegmentIntersection({0, 0}, {2, 0}, {3, 0}, {5, 0}, out));
  EXPECT_TRUE(std::isnan(out.x));  // collinear: 0/0
}

TEST(CCommonTest, LineCircleReturnsTheFirstCrossingTwice) {
  std::vector<CVector3> hits{{7, 7, 7}};
  CCommon::CheckLineCircleIntersections({0, 0, 0}, 1, {-5, 0, 0}, {5, 0, 0}, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0], CVector3(-1, 0, 0));
  EXPECT_EQ(hits[1], CVector3(-1, 0, 0));
  CCommon::CheckLineCircleIntersections({0, 0, 0}, 1, {5, 0, 3}, {-5, 0, 3}, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0], CVector3(1, 0, 0));  // z is always 0
  EXPECT_EQ(hits[1], CVector3(1, 0, 0));
  CCommon::CheckLineCircleIntersections({0, 0, 0}, 1, {-5, 1, 0}, {5, 1, 0}, hits);
  ASSERT_EQ(hits.size(), 1u);  // tangent
  EXPECT_EQ(hits[0], CVector3(0, 1, 0));
  CCommon::CheckLineCircleIntersections({0, 0, 0}, 1, {2, 2, 0}, {2, 2, 0}, hits);
  EXPECT_TRUE(hits.empty());  // coincident points
  CCommon::CheckLineCircleIntersections({0, 0, 0}, 1, {-5, 3, 0}, {5, 3, 0}, hits);
  EXPECT_TRUE(hits.empty());
  // The line is infinite: a segment lying wholly before the circle still reports the crossing.
  CCommon::CheckLineCircleIntersections({0, 0, 0}, 1, {-5, 0, 0}, {-4, 0, 0}, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0], CVector3(-1, 0, 0));
}

TEST(CCommonTest, MoneyFormat) {
  struct Case { double money; const char* text; };
  const Case cases[] = {{1234567, "1,234,567"}, {2500000, "2,500K"}, {3000000, "3M"},
                        {12000, "12K"},        {0, "0"},             {999.7, "999"}};
  for (const auto& c : cases) EXPECT_EQ(CCommon::MoneyFormat(c.money), c.text);
}
