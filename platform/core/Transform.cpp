/*
 * Derives world placement from local values by walking up the parents on each query, with no
 * cached matrices to invalidate. Matrices carry x and y, while z, rotation and scale are
 * accumulated separately along the same chain, and the setters invert those steps. Sibling order
 * is the order of the vector that owns the objects, so reordering and reparenting move ownership
 * between or within those vectors.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/detail/EngineState.h"

namespace twelve {

// The product applies o first and this matrix second, which is why LocalToWorld() puts the parent
// on the left. With scale 2 and tx 10 here and tx 3 in o, the combined tx is 2 * 3 + 10 = 16.
Affine2 Affine2::operator*(const Affine2& o) const {
  Affine2 r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

Affine2 Affine2::Inverse() const {
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return Affine2{};  // a zero scale has no inverse; identity keeps callers sane
  Affine2 r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  // The offset has to pass through the inverted linear part: scale 2 with tx 10 gives a = 0.5 and
  // tx = -5, so 16 maps back to 3.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

// Scales first, then rotates, then translates. At 90 degrees with scale (2, 1), the local x axis
// becomes (0, 2) and the local y axis (-1, 0).
Affine2 Affine2::TRS(Vec2 t, float degrees, Vec2 s) {
  float rad = degrees * Mathf::Deg2Rad;
  float cs = std::cos(rad), sn = std::sin(rad);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

Affine2 Transform::LocalToWorld() const {
  Vec3 lp = EffectiveLocalPosition();
  Affine2 local = Affine2::TRS({lp.x, lp.y}, localEulerAngles.z, {localScale.x, localScale.y});
  Transform* p = parent();
  return p ? p->LocalToWorld() * local : local;
}

Vec3 Transform::position() const {
  Vec2 p = LocalToWorld().Apply({0, 0});
  float z = 0;
  // Depth is a plain sum that ignores scale: a child at z 1 under a parent at z 5 is at 6, even if
  // the parent is scaled by 2.
  for (const Transform* t = this; t; t = t->parent()) z += t->EffectiveLocalPosition().z;
  return {p.x, p.y, z};
}

void Transform::SetPosition(Vec3 world) {
  Transform* p = parent();
  // Under a parent with zero scale, Inverse() yields identity, so the world x and y are stored as
  // local ones.
  Vec2 local = p ? p->LocalToWorld().Inverse().Apply(world) : Vec2(world);
  float parentZ = p ? p->position().z : 0;
  // Keep any layout-derived offset a subclass adds on top of localPosition.
  Vec3 offset = EffectiveLocalPosition() - localPosition;
  // For a needed local x of 10 and an offset of 3, 7 is stored. This relies on the offset not
  // depending on localPosition itself.
  localPosition = Vec3{local.x, local.y, world.z - parentZ} - offset;
}

// Angles add up without wrapping, so 270 under 180 reads 450, and mirrored scales do not change
// the sum.
float Transform::rotation() const {
  float r = localEulerAngles.z;
  for (Transform* p = parent(); p; p = p->parent()) r += p->localEulerAngles.z;
  return r;
}

void Transform::SetRotation(float degrees) {
  Transform* p = parent();
  // A world angle of 90 under a parent at 30 stores 60.
  localEulerAngles.z = degrees - (p ? p->rotation() : 0.0f);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale;
  // Multiplies axis by axis and ignores rotation, so it is only approximate when a turned child
  // sits under an unevenly scaled parent.
  for (Transform* p = parent(); p; p = p->parent()) s = Vec3::Scale(s, p->localScale);
  return s;
}

// Built from rotation alone, so it has unit length and a negative scale does not flip it.
Vec3 Transform::up() const {
  float r = rotation() * Mathf::Deg2Rad;
  return {-std::sin(r), std::cos(r), 0};
}

Vec3 Transform::right() const {
  float r = rotation() * Mathf::Deg2Rad;
  return {std::cos(r), std::sin(r), 0};
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec2 p = LocalToWorld().Apply(local);
  // Local z is added unscaled, matching how position() sums depth; InverseTransformPoint subtracts
  // it the same way.
  return {p.x, p.y, position().z + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec2 p = LocalToWorld().Inverse().Apply(world);
  return {p.x, p.y, world.z - position().z};
}

Vec3 Transform::TransformDirection(Vec3 local) const {
  float r = rotation() * Mathf::Deg2Rad;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs * local.x - sn * local.y, sn * local.x + cs * local.y, local.z};
}

void Transform::RotateAround(Vec3 worldPoint, float degrees) {
  Vec3 pos = position();
  float rad = degrees * Mathf::Deg2Rad;
  float cs = std::cos(rad), sn = std::sin(rad);
  // The arm from the pivot is turned counterclockwise for positive degrees: an object at (2, 0)
  // turned 90 about the origin lands at (0, 2).
  Vec2 d{pos.x - worldPoint.x, pos.y - worldPoint.y};
  SetPosition({worldPoint.x + cs * d.x - sn * d.y, worldPoint.y + sn * d.x + cs * d.y, pos.z});
  // World rotation is a sum of local angles, so adding here turns the object by the same amount in
  // world space.
  localEulerAngles.z += degrees;
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
  auto& ch = gameObject()->children();
  if (index < 0 || index >= static_cast<int>(ch.size())) {
    Log::Error(Log::Cat("GetChild(", index, ") out of range on ", gameObject()->name));
    return nullptr;
  }
  return ch[index]->transform();
}

namespace {
std::vector<std::unique_ptr<GameObject>>& SiblingList(GameObject* g, Scene* fallback) {
  // The accessors return const lists; the cast gives the sibling methods the owning vector itself,
  // so they can reorder it.
  if (g->parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>&>(g->parent()->children());
  Scene* s = g->scene() ? g->scene() : fallback;
  return const_cast<std::vector<std::unique_ptr<GameObject>>&>(s->roots());
}
}  // namespace

int Transform::GetSiblingIndex() const {
  auto& list = SiblingList(gameObject(), &SceneManager::GetActiveScene());
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == gameObject()) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto& list = SiblingList(gameObject(), &SceneManager::GetActiveScene());
  int from = GetSiblingIndex();
  // Out-of-range requests go to the nearest end: -3 becomes 0.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == index) return;
  auto item = std::move(list[from]);
  list.erase(list.begin() + from);
  // The index counts positions after the removal: moving A to 2 in A, B, C, D leaves B, C, D, and
  // the insert gives B, C, A, D.
  list.insert(list.begin() + index, std::move(item));
}

void Transform::SetAsLastSibling() {
  auto& list = SiblingList(gameObject(), &SceneManager::GetActiveScene());
  SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

Transform* Transform::Find(const std::string& path) const {
  const GameObject* g = gameObject();
  size_t start = 0;
  // Allowing start to equal the size means an empty path or a trailing slash still looks for a
  // child with an empty name, which normally ends in null.
  while (g && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const GameObject* next = nullptr;
    // The first live match is taken with no backtracking: for "A/B", if the first A has no B, a
    // second A is not tried. Inactive children match too.
    for (auto& ch : g->children())
      if (ch->name == part && !ch->IsDestroyPending()) { next = ch.get(); break; }
    g = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return g ? g->transform() : nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse
  // parenting an object to itself.
  for (const Transform* t = this; t; t = t->parent())
    if (t == ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* g = gameObject();
  if (newParent == parent()) return;
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error(Log::Cat("SetParent would make ", g->name, " its own ancestor"));
    return;
  }
  // World values and the active state must be read before detaching, while the old parent chain
  // still defines them.
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec3 worldScale = lossyScale();
  bool wasActive = g->activeInHierarchy();

  auto& engine = Engine::I();
  // Only the owning pointer moves, not the object, so g stays usable after owned is moved into its
  // new list.
  std::unique_ptr<GameObject> owned = engine.Detach(g);
  if (!owned) return;
  if (newParent) {
    owned->scene_ = nullptr;
    owned->parent_ = newParent->gameObject();
    newParent->gameObject()->children_.push_back(std::move(owned));
  } else {
    // An unparented object joins the active scene, whichever scene it came from.
    Scene& s = SceneManager::GetActiveScene();
    owned->parent_ = nullptr;
    owned->scene_ = &s;
    s.roots_.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    // Runs after the new parent is linked, because the setters convert through the current parent
    // chain.
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec3 ps = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
    // World scale 6 under parent scale 2 stores 3; for a parent scale of 0 the world value is
    // kept, which avoids an infinite result.
    auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
  }
  bool nowActive = g->activeInHierarchy();
  // Comes last so that the parent and placement are settled, and runs only when the effective
  // active state has changed.
  if (!wasActive && nowActive) engine.EnableTree(g);
  if (wasActive && !nowActive) engine.DisableTree(g);
}

}  // namespace twelve
