// A ray in double precision: an origin and a unit (or zero) direction.
#pragma once

#include "games/common/geometry/CVector3.h"

namespace twelve {

class CRay {
 public:
  CVector3 origin;
  CVector3 direction;

  // Both zero; the caller writes the fields itself.
  CRay() = default;
  // The direction is normalised; one of length 1e-5 or less becomes the zero vector.
  CRay(const CVector3& origin_, const CVector3& direction_)
      : origin(origin_), direction(CVector3::Normalize(direction_)) {}

  CVector3 GetPoint(double distance) const { return origin + direction * distance; }
};

}  // namespace twelve
