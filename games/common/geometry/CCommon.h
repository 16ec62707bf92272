// Geometry routines of the table games on the double-precision vectors, and the money text.
#pragma once

#include <string>
#include <vector>

#include "games/common/geometry/CRay.h"
#include "games/common/geometry/CVector2.h"
#include "games/common/geometry/CVector3.h"

namespace twelve {

class CCommon {
 public:
  static constexpr double Deg2Rad = 0.017453292519943295;
  static constexpr double Rad2Deg = 57.29577951308232;
  // Initial result of a player record.
  static constexpr int CR_NONE = 627;

  // Unsigned angle in radians (the degree angle of CVector3::Angle converted); 0 for a zero vector.
  static double GetAngle(const CVector3& v1, const CVector3& v2);
  // |Cross(ray.direction, Point - ray.origin)|: the distance to the ray's infinite line.
  static double GetDistance(const CVector3& Point, const CRay& ray);
  // Whether segment p1-p2 crosses p3-p4. The crossing on the first segment's line is written even
  // when the answer is false; it is left alone only for parallel segments (t infinite).
  static bool CheckLineSegmentIntersection(const CVector2& p1, const CVector2& p2, const CVector2& p3,
                                           const CVector2& p4, CVector2& intersection);
  // Crossings of the infinite line point1-point2 with the circle (x-y plane). A secant yields two
  // entries that are both the first crossing along point1 -> point2; a tangent one; otherwise none.
  // The list is emptied first (its storage is reused).
  static void CheckLineCircleIntersections(const CVector3& circleCenter, double circleRadius,
                                           const CVector3& point1, const CVector3& point2,
                                           std::vector<CVector3>& intersections);
  // Whole amount with ',' group separators; an exact multiple of a million or a thousand gets M or K.
  static std::string MoneyFormat(double Money);
};

}  // namespace twelve
