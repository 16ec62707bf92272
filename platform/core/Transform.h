// Position, rotation about z (degrees) and scale of an object relative to its parent; the tree of children.
#pragma once

#include <string>

#include "Component.h"
#include "Math.h"

namespace twelve {

// 2D affine map: world = M * local. Stored as the two columns and the translation.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a*x + c*y + tx; y' = b*x + d*y + ty
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 operator*(const Affine2& o) const;
  Affine2 Inverse() const;
  static Affine2 TRS(Vec2 t, float degrees, Vec2 s);
};

class Transform : public Component {
 public:
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  // Rotation about x and y are kept for callers that set them; drawing uses z only.
  Vec3 localEulerAngles;

  float localRotation() const { return localEulerAngles.z; }
  void SetLocalRotation(float degrees) { localEulerAngles.z = degrees; }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotation() const;  // world rotation about z, degrees
  void SetRotation(float degrees);
  Vec3 lossyScale() const;
  Vec3 up() const;
  Vec3 right() const;

  // World map of this object (its parent's map times its own local one).
  Affine2 LocalToWorld() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const;

  void Translate(Vec3 delta) { localPosition += delta; }  // in the parent's space
  void Rotate(float degrees) { localEulerAngles.z += degrees; }
  // Rotates about the z axis through a world point (moves and turns the object).
  void RotateAround(Vec3 worldPoint, float degrees);

  Transform* parent() const;
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // "a/b/c" below this transform, by object names; null when not found.
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform* ancestor) const;

  // A subclass (the UI rect) can derive the local translation from its layout instead of localPosition.
  virtual Vec3 EffectiveLocalPosition() const { return localPosition; }
};

}  // namespace twelve
