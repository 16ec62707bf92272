// One Box2D world kept in step with the scene: before each step the bodies and shapes are brought up
// to date with the components (created, moved, reshaped, removed), after it the poses are written back
// and the contact notes are sent.
#include "platform/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Collider2D.h"
#include "platform/input/Dispatch.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"

namespace twelve::detail {

namespace {

constexpr float kDeg = PhysicsWorld::kRadiansPerDegree;
constexpr float kShapeTolerance = 1e-5f;  // metres; smaller reshapes are rounding, not changes
constexpr int kMaxPolygon = b2_maxPolygonVertices;

// A collider's shape in its body's frame, in metres: one circle, or convex pieces of at most eight corners.
struct Geometry {
  bool circle = false;
  b2Vec2 centre{0, 0};
  float radius = 0;
  std::vector<std::vector<b2Vec2>> pieces;

  bool Near(const Geometry& o) const {
    auto near = [](b2Vec2 a, b2Vec2 b) { return std::fabs(a.x - b.x) <= kShapeTolerance && std::fabs(a.y - b.y) <= kShapeTolerance; };
    if (circle != o.circle) return false;
    if (circle) return near(centre, o.centre) && std::fabs(radius - o.radius) <= kShapeTolerance;
    if (pieces.size() != o.pieces.size()) return false;
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (pieces[i].size() != o.pieces[i].size()) return false;
      for (size_t j = 0; j < pieces[i].size(); ++j)
        if (!near(pieces[i][j], o.pieces[i][j])) return false;
    }
    return true;
  }
  bool SameLayout(const Geometry& o) const {
    if (circle != o.circle || pieces.size() != o.pieces.size()) return false;
    for (size_t i = 0; i < pieces.size(); ++i)
      if (pieces[i].size() != o.pieces[i].size()) return false;
    return true;
  }
  bool Empty() const { return circle ? radius <= 0 : pieces.empty(); }
};

struct ShapeRecord {
  Ref<Collider2D> collider;
  std::shared_ptr<BodyState> carrier;  // the body carrying the shape, or null: the record's own static body
  b2Body* ownBody = nullptr;
  b2Body* attachedTo = nullptr;  // where the fixtures live
  std::vector<b2Fixture*> fixtures;
  Geometry geom;
  bool trigger = false;
  int layer = 0;
  float density = 1, friction = 0.4f, bounciness = 0;
  Vec2 ownPos;
  float ownAngle = 0;
  unsigned long long seen = 0;
};

// A contact that began or ended, as the step saw it.
struct Note {
  bool begin = true, trigger = false;
  Ref<Collider2D> a, b;
  Ref<Rigidbody2D> bodyA, bodyB;
  Vec2 point, normal;  // normal from a towards b
  Vec2 velA, velB;
};

struct World : b2ContactListener, b2ContactFilter {
  std::unique_ptr<b2World> world;
  std::vector<std::shared_ptr<BodyState>> bodies;
  std::unordered_map<Collider2D*, std::unique_ptr<ShapeRecord>> shapes;
  std::map<std::pair<ShapeRecord*, ShapeRecord*>, int> touching;  // fixtures touching, per collider pair
  std::vector<Note> notes;
  std::vector<std::function<void()>> deferred;
  float unitsPerMetre = 1;
  Vec2 gravity{0, -9.81f};
  unsigned ignore[32] = {};
  unsigned long long generation = 0;
  bool hooked = false;

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
};

// Never destroyed, like the collider registry: bodies may outlive static destruction at exit.
World& S() {
  static auto* w = new World();
  return *w;
}

float Mpu() { return 1.0f / S().unitsPerMetre; }
using PhysicsWorld::FromB2;
using PhysicsWorld::ToB2;

ShapeRecord* RecordOf(b2Fixture* f) { return reinterpret_cast<ShapeRecord*>(f->GetUserData().pointer); }
BodyState* StateOf(b2Body* b) { return reinterpret_cast<BodyState*>(b->GetUserData().pointer); }

b2World& B2() {
  World& w = S();
  if (!w.world) {
    w.world = std::make_unique<b2World>(ToB2(w.gravity));
    w.world->SetContactListener(&w);
    w.world->SetContactFilter(&w);
  }
  return *w.world;
}

// ---- contacts ----

void World::BeginContact(b2Contact* contact) {
  b2Fixture *fa = contact->GetFixtureA(), *fb = contact->GetFixtureB();
  ShapeRecord *ra = RecordOf(fa), *rb = RecordOf(fb);
  if (ra == rb || ++touching[{std::min(ra, rb), std::max(ra, rb)}] != 1) return;
  Note n;
  n.trigger = fa->IsSensor() || fb->IsSensor();
  n.a = ra->collider;
  n.b = rb->collider;
  if (BodyState* s = StateOf(fa->GetBody())) n.bodyA = s->owner;
  if (BodyState* s = StateOf(fb->GetBody())) n.bodyB = s->owner;
  n.velA = FromB2(fa->GetBody()->GetLinearVelocity());
  n.velB = FromB2(fb->GetBody()->GetLinearVelocity());
  // Box2D keeps no manifold for a sensor: the shapes are collided here to find where they meet.
  b2Manifold m;
  const b2Transform &xa = fa->GetBody()->GetTransform(), &xb = fb->GetBody()->GetTransform();
  if (n.trigger)
    contact->Evaluate(&m, xa, xb);
  else
    m = *contact->GetManifold();
  if (m.pointCount > 0) {
    b2WorldManifold wm;
    wm.Initialize(&m, xa, fa->GetShape()->m_radius, xb, fb->GetShape()->m_radius);
    n.point = FromB2(wm.points[0]);
    n.normal = {wm.normal.x, wm.normal.y};
  } else {
    b2Vec2 ca = fa->GetAABB(0).GetCenter(), cb = fb->GetAABB(0).GetCenter();
    n.point = FromB2(0.5f * (ca + cb));
    n.normal = Vec2{cb.x - ca.x, cb.y - ca.y}.Normalized();
  }
  notes.push_back(std::move(n));
}

void World::EndContact(b2Contact* contact) {
  ShapeRecord *ra = RecordOf(contact->GetFixtureA()), *rb = RecordOf(contact->GetFixtureB());
  auto it = touching.find({std::min(ra, rb), std::max(ra, rb)});
  if (ra == rb || it == touching.end() || --it->second > 0) return;
  touching.erase(it);
  Note n;
  n.begin = false;
  n.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  n.a = ra->collider;
  n.b = rb->collider;
  if (BodyState* s = StateOf(contact->GetFixtureA()->GetBody())) n.bodyA = s->owner;
  if (BodyState* s = StateOf(contact->GetFixtureB()->GetBody())) n.bodyB = s->owner;
  notes.push_back(std::move(n));
}

bool World::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  int la = RecordOf(a)->layer, lb = RecordOf(b)->layer;
  return !((ignore[la] >> lb) & 1u);
}

template <class I, class F>
void SendTo(const Ref<Collider2D>& self, const Ref<Rigidbody2D>& body, F fn) {
  Collider2D* c = self.get();
  if (!c) return;
  GameObject* own = c->gameObject();
  Dispatch::Send<I>(own, fn);
  Rigidbody2D* rb = body.get();
  if (rb && rb->gameObject() != own) Dispatch::Send<I>(rb->gameObject(), fn);
}

void Deliver(const Note& n, bool sideA) {
  const Ref<Collider2D>& self = sideA ? n.a : n.b;
  const Ref<Collider2D>& other = sideA ? n.b : n.a;
  Collider2D *mine = self.get(), *theirs = other.get();
  if (!mine || !theirs || !mine->gameObject() || !theirs->gameObject()) return;
  Collision2D c;
  c.gameObject = theirs->gameObject();
  c.collider = theirs;
  c.otherCollider = mine;
  c.rigidbody = (sideA ? n.bodyB : n.bodyA).get();
  c.point = n.point;
  c.normal = sideA ? -n.normal : n.normal;
  c.relativeVelocity = sideA ? n.velB - n.velA : n.velA - n.velB;
  const Ref<Rigidbody2D>& body = sideA ? n.bodyA : n.bodyB;
  if (n.trigger && n.begin)
    SendTo<ITriggerEnter2DHandler>(self, body, [&](ITriggerEnter2DHandler* h) { h->OnTriggerEnter2D(c); });
  else if (n.trigger)
    SendTo<ITriggerExit2DHandler>(self, body, [&](ITriggerExit2DHandler* h) { h->OnTriggerExit2D(c); });
  else if (n.begin)
    SendTo<ICollisionEnter2DHandler>(self, body, [&](ICollisionEnter2DHandler* h) { h->OnCollisionEnter2D(c); });
  else
    SendTo<ICollisionExit2DHandler>(self, body, [&](ICollisionExit2DHandler* h) { h->OnCollisionExit2D(c); });
}

// Handlers may end or start contacts themselves (a type switch, a disabled collider); those notes go
// out in the same pass. The round limit only guards against handlers that keep toggling each other.
void DispatchNotes() {
  for (int round = 0; round < 8 && !S().notes.empty(); ++round) {
    std::vector<Note> batch;
    batch.swap(S().notes);
    for (const Note& n : batch) {
      Deliver(n, true);
      Deliver(n, false);
    }
  }
  S().notes.clear();
}

// ---- bodies ----

bool Live(const Rigidbody2D* rb) {
  return rb && rb->gameObject() && rb->isActiveAndEnabled() && !rb->IsDestroyPending() &&
         !rb->gameObject()->IsDestroyPending();
}

// Fixtures die with their body; their records must not keep them.
void DestroyB2Body(b2Body* b) {
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
    ShapeRecord* r = RecordOf(f);
    r->fixtures.clear();
    r->attachedTo = nullptr;
  }
  B2().DestroyBody(b);
}

void CreateBody(BodyState& s) {
  Transform* t = s.owner->transform();
  b2BodyDef d;
  d.type = ToB2(s.type);
  d.position = ToB2(Vec2(t->position()));
  d.angle = t->rotation() * kDeg;
  d.linearVelocity = ToB2(s.velocity);
  d.angularVelocity = s.angularVelocity * kDeg;
  d.linearDamping = s.drag;
  d.angularDamping = s.angularDrag;
  d.gravityScale = s.gravityScale;
  d.fixedRotation = s.freezeRotation;
  d.bullet = s.continuous;
  d.userData.pointer = reinterpret_cast<uintptr_t>(&s);
  s.body = B2().CreateBody(&d);
  PhysicsWorld::ApplyMass(s);
  PhysicsWorld::RecordPose(s);
}

// A kinematic or static body goes where its transform is; a dynamic one only where its own local
// pose was set, so a parent's motion does not drag it along.
void FollowTransform(BodyState& s) {
  Transform* t = s.owner->transform();
  bool moved;
  if (s.type == RigidbodyType2D::Dynamic)
    moved = Vec2(t->localPosition) != s.localPos || t->localRotation() != s.localAngle;
  else
    moved = Vec2(t->position()) != s.worldPos || t->rotation() != s.worldAngle;
  if (!moved && s.posed) return;
  s.body->SetTransform(ToB2(Vec2(t->position())), t->rotation() * kDeg);
  if (s.type == RigidbodyType2D::Dynamic) s.body->SetAwake(true);
  PhysicsWorld::RecordPose(s);
}

// Compared with the transform as it is now, so a dynamic body under a parent that moved is put back
// where it simulates.
void WriteBack(BodyState& s) {
  b2Body* b = s.body;
  Vec2 p = FromB2(b->GetPosition());
  float a = b->GetAngle() / kDeg;
  Transform* t = s.owner->transform();
  Vec3 now = t->position();
  if (std::fabs(p.x - now.x) < 1e-6f && std::fabs(p.y - now.y) < 1e-6f && std::fabs(a - t->rotation()) < 1e-5f)
    return;
  t->SetPosition({p.x, p.y, now.z});
  t->SetRotation(a);
  PhysicsWorld::RecordPose(s);
}

void SyncBodies() {
  auto& list = S().bodies;
  for (size_t i = 0; i < list.size();) {
    BodyState& s = *list[i];
    if (!s.owner || !s.owner->gameObject() || s.owner->IsDestroyPending() || s.owner->gameObject()->IsDestroyPending()) {
      if (s.body) DestroyB2Body(s.body);
      s.body = nullptr;
      if (!s.owner) {
        list.erase(list.begin() + static_cast<long>(i));
        continue;
      }
    } else if (!Live(s.owner)) {
      if (s.body && s.body->IsEnabled()) s.body->SetEnabled(false);
    } else if (!s.body) {
      CreateBody(s);
    } else {
      if (!s.body->IsEnabled()) s.body->SetEnabled(true);
      FollowTransform(s);
    }
    ++i;
  }
}

// ---- shapes ----

std::shared_ptr<BodyState> CarrierOf(const Collider2D* c) {
  for (GameObject* g = c->gameObject(); g; g = g->parent())
    for (auto& comp : g->components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && Live(rb)) return rb->sharedState();
  return nullptr;
}

// The frame a shape is described in: the carrying object's world position and rotation, no scale.
Affine2 FrameOf(const Transform* t) { return Affine2::TRS(Vec2(t->position()), t->rotation(), {1, 1}); }

Geometry Build(const Collider2D* c, const Transform* frame) {
  Affine2 rel = FrameOf(frame).Inverse() * c->transform()->LocalToWorld();
  float mpu = Mpu();
  Collider2D::LocalShape s = c->Shape();
  Geometry g;
  if (s.circle) {
    g.circle = true;
    Vec2 p = rel.Apply(s.centre);
    g.centre = {p.x * mpu, p.y * mpu};
    float sx = std::sqrt(rel.a * rel.a + rel.b * rel.b), sy = std::sqrt(rel.c * rel.c + rel.d * rel.d);
    g.radius = s.radius * std::max(sx, sy) * mpu;
    if (g.radius < b2_linearSlop) g.radius = 0;
    return g;
  }
  std::vector<Vec2> pts;
  for (Vec2 p : s.outline) pts.push_back(rel.Apply(p) * mpu);
  std::vector<Vec2> hull = ConvexHull(std::move(pts));
  // Box2D welds corners closer than half a slop and refuses slivers: such a shape takes no part.
  float area = 0;
  for (size_t i = 0; i < hull.size(); ++i) {
    Vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
    area += a.x * b.y - a.y * b.x;
    if ((b - a).Length() < b2_linearSlop) return g;
  }
  if (hull.size() < 3 || area / 2 < b2_linearSlop * b2_linearSlop) return g;
  auto toB2 = [](Vec2 v) { return b2Vec2{v.x, v.y}; };
  if (static_cast<int>(hull.size()) <= kMaxPolygon) {
    std::vector<b2Vec2> piece;
    for (Vec2 v : hull) piece.push_back(toB2(v));
    g.pieces.push_back(std::move(piece));
  } else {
    // Larger hulls are fanned into triangles from the first corner.
    for (size_t i = 1; i + 1 < hull.size(); ++i) g.pieces.push_back({toB2(hull[0]), toB2(hull[i]), toB2(hull[i + 1])});
  }
  return g;
}

void DestroyFixtures(ShapeRecord& r) {
  if (r.attachedTo)
    for (b2Fixture* f : r.fixtures) r.attachedTo->DestroyFixture(f);
  r.fixtures.clear();
  r.attachedTo = nullptr;
}

void DestroyRecord(ShapeRecord& r) {
  b2Body* carried = r.attachedTo && r.attachedTo != r.ownBody ? r.attachedTo : nullptr;
  DestroyFixtures(r);
  if (r.ownBody) B2().DestroyBody(r.ownBody);
  r.ownBody = nullptr;
  if (carried)
    if (BodyState* s = StateOf(carried)) PhysicsWorld::ApplyMass(*s);
}

void ApplySurface(ShapeRecord& r) {
  for (b2Fixture* f : r.fixtures) {
    f->SetSensor(r.trigger);
    f->SetFriction(r.friction);
    f->SetRestitution(r.bounciness);
    f->SetDensity(r.density);
    f->Refilter();
  }
}

void CreateFixtures(ShapeRecord& r, b2Body* on) {
  r.attachedTo = on;
  b2FixtureDef d;
  d.isSensor = r.trigger;
  d.friction = r.friction;
  d.restitution = r.bounciness;
  d.density = r.density;
  d.userData.pointer = reinterpret_cast<uintptr_t>(&r);
  if (r.geom.circle) {
    b2CircleShape cs;
    cs.m_p = r.geom.centre;
    cs.m_radius = r.geom.radius;
    d.shape = &cs;
    r.fixtures.push_back(on->CreateFixture(&d));
    return;
  }
  for (auto& piece : r.geom.pieces) {
    b2PolygonShape ps;
    ps.Set(piece.data(), static_cast<int>(piece.size()));
    d.shape = &ps;
    r.fixtures.push_back(on->CreateFixture(&d));
  }
}

// Same kind and corner counts: the shapes are changed where they are, so resting contacts go on
// (a target growing under a tween keeps its knives touching) instead of ending and beginning again.
void ReshapeInPlace(ShapeRecord& r) {
  for (size_t i = 0; i < r.fixtures.size(); ++i) {
    b2Shape* shape = r.fixtures[i]->GetShape();
    if (r.geom.circle) {
      auto* cs = static_cast<b2CircleShape*>(shape);
      cs->m_p = r.geom.centre;
      cs->m_radius = r.geom.radius;
    } else {
      auto& piece = r.geom.pieces[i];
      static_cast<b2PolygonShape*>(shape)->Set(piece.data(), static_cast<int>(piece.size()));
    }
  }
  // Moving the body where it is refreshes the shapes' bounds in the broad phase.
  r.attachedTo->SetTransform(r.attachedTo->GetPosition(), r.attachedTo->GetAngle());
}

void SyncShape(Collider2D* c, std::unique_ptr<ShapeRecord>& slot) {
  if (!slot) {
    slot = std::make_unique<ShapeRecord>();
    slot->collider = c;
  }
  ShapeRecord& r = *slot;
  r.seen = S().generation;
  std::shared_ptr<BodyState> carrier = CarrierOf(c);
  if (carrier && !carrier->body) carrier = nullptr;  // cannot happen after SyncBodies; kept safe
  if (carrier != r.carrier) {
    DestroyRecord(r);
    r.carrier = carrier;
  }
  const Transform* frame = carrier ? carrier->owner->transform() : c->transform();
  Geometry g = Build(c, frame);
  int layer = std::clamp(c->gameObject()->layer, 0, 31);
  bool surfaceChanged = r.trigger != c->isTrigger || r.layer != layer || r.density != c->density ||
                        r.friction != c->friction || r.bounciness != c->bounciness;
  r.trigger = c->isTrigger;
  r.layer = layer;
  r.density = c->density;
  r.friction = c->friction;
  r.bounciness = c->bounciness;

  b2Body* target;
  if (carrier) {
    target = carrier->body;
  } else {
    Transform* t = c->transform();
    Vec2 pos(t->position());
    float angle = t->rotation();
    if (!r.ownBody) {
      b2BodyDef d;
      d.type = b2_staticBody;
      d.position = ToB2(pos);
      d.angle = angle * kDeg;
      r.ownBody = B2().CreateBody(&d);
    } else if (pos != r.ownPos || angle != r.ownAngle) {
      r.ownBody->SetTransform(ToB2(pos), angle * kDeg);
    }
    r.ownPos = pos;
    r.ownAngle = angle;
    target = r.ownBody;
  }

  bool massChanged = false;
  if (r.attachedTo != target || g.Empty() != r.geom.Empty() || !g.SameLayout(r.geom)) {
    DestroyFixtures(r);
    r.geom = std::move(g);
    if (!r.geom.Empty()) CreateFixtures(r, target);
    massChanged = true;
  } else if (!g.Near(r.geom)) {
    r.geom = std::move(g);
    if (!r.fixtures.empty()) ReshapeInPlace(r);
    massChanged = true;
  }
  if (surfaceChanged) {
    ApplySurface(r);
    massChanged = true;
  }
  if (massChanged && carrier) PhysicsWorld::ApplyMass(*carrier);
}

void SyncShapes() {
  World& w = S();
  for (Collider2D* c : Collider2D::All()) {
    auto it = w.shapes.find(c);
    // A record left by a freed collider at the same address is not this one's.
    if (it != w.shapes.end() && it->second->collider.get() != c) {
      DestroyRecord(*it->second);
      w.shapes.erase(it);
      it = w.shapes.end();
    }
    if (!c->IsLive()) {
      if (it != w.shapes.end()) {
        DestroyRecord(*it->second);
        w.shapes.erase(it);
      }
      continue;
    }
    SyncShape(c, w.shapes[c]);
  }
  for (auto it = w.shapes.begin(); it != w.shapes.end();) {
    if (it->second->seen != w.generation) {
      DestroyRecord(*it->second);
      it = w.shapes.erase(it);
    } else {
      ++it;
    }
  }
}

// ---- the step ----

void ApplyPending(BodyState& s, float dt, Vec2& keptVelocity, float& keptSpin, bool& moving, bool& turning) {
  b2Body* b = s.body;
  float mpu = Mpu();
  if (s.type == RigidbodyType2D::Dynamic) {
    if (s.force != Vec2{}) b->ApplyForceToCenter(ToB2(s.force), true);
    if (s.impulse != Vec2{}) b->ApplyLinearImpulseToCenter(ToB2(s.impulse), true);
    if (s.torque != 0) b->ApplyTorque(s.torque * mpu * mpu, true);
    if (s.angularImpulse != 0) b->ApplyAngularImpulse(s.angularImpulse * mpu * mpu, true);
  }
  s.force = s.impulse = {};
  s.torque = s.angularImpulse = 0;
  moving = turning = false;
  if (s.type == RigidbodyType2D::Static) {
    s.moveTo.reset();
    s.turnTo.reset();
    return;
  }
  keptVelocity = FromB2(b->GetLinearVelocity());
  keptSpin = b->GetAngularVelocity();
  if (s.moveTo) {
    b->SetLinearVelocity(ToB2((*s.moveTo - FromB2(b->GetPosition())) / dt));
    b->SetAwake(true);
    moving = true;
  }
  if (s.turnTo && !s.freezeRotation) {
    b->SetAngularVelocity((*s.turnTo * kDeg - b->GetAngle()) / dt);
    b->SetAwake(true);
    turning = true;
  }
  s.moveTo.reset();
  s.turnTo.reset();
}

void RunDeferred() {
  for (int round = 0; round < 4 && !S().deferred.empty(); ++round) {
    std::vector<std::function<void()>> batch;
    batch.swap(S().deferred);
    for (auto& f : batch) f();
  }
}

void ResetWorld() {
  World& w = S();
  for (auto& s : w.bodies) {
    s->body = nullptr;
    s->posed = false;
  }
  std::erase_if(w.bodies, [](const std::shared_ptr<BodyState>& s) { return !s->owner; });
  for (auto& [c, r] : w.shapes) {
    r->fixtures.clear();
    r->attachedTo = r->ownBody = nullptr;
  }
  w.shapes.clear();
  w.touching.clear();
  w.notes.clear();
  w.deferred.clear();
  w.world.reset();
  w.unitsPerMetre = 1;
  w.gravity = {0, -9.81f};
  std::fill(std::begin(w.ignore), std::end(w.ignore), 0u);
}

}  // namespace

namespace PhysicsWorld {

void Register(const std::shared_ptr<BodyState>& state) {
  World& w = S();
  if (!w.hooked) {
    w.hooked = true;
    Engine::AddHook(Engine::Hook::FixedStep, [] {
      if (!S().bodies.empty()) Step(Time::fixedDeltaTime());
    });
    Engine::AddHook(Engine::Hook::Reset, [] { ResetWorld(); });
  }
  w.bodies.push_back(state);
}

void Change(std::function<void()> change) {
  World& w = S();
  if (w.world && w.world->IsLocked())
    w.deferred.push_back(std::move(change));
  else
    change();
}

float MetresPerUnit() { return Mpu(); }

void ApplyMass(BodyState& s) {
  b2Body* b = s.body;
  if (!b || b->GetType() != b2_dynamicBody) return;
  b->ResetMassData();
  b2MassData md;
  b->GetMassData(&md);
  if (md.mass > 0) {
    md.I *= s.mass / md.mass;
  } else {
    // No shape (all disabled, or none yet): Box2D would leave the body massless, so that an impulse
    // given in that frame, or a force while it has no shape, would be lost. It keeps its own mass.
    md.center = b2Vec2_zero;
    md.I = 0;
  }
  md.mass = s.mass;
  b->SetMassData(&md);
}

void RecordPose(BodyState& s) {
  Transform* t = s.owner->transform();
  s.worldPos = Vec2(t->position());
  s.worldAngle = t->rotation();
  s.localPos = Vec2(t->localPosition);
  s.localAngle = t->localRotation();
  s.posed = true;
}

void Step(float dt) {
  if (!(dt > 0) || !std::isfinite(dt)) return;
  World& w = S();
  B2();
  ++w.generation;
  RunDeferred();
  SyncBodies();
  SyncShapes();
  struct Kept { BodyState* s; Vec2 v; float w; bool moving, turning; Vec2 target; };
  std::vector<Kept> kept;
  for (auto& sp : w.bodies) {
    BodyState& s = *sp;
    if (!s.body || !s.body->IsEnabled()) continue;
    Kept k{&s, {}, 0, false, false, s.moveTo.value_or(Vec2{})};
    ApplyPending(s, dt, k.v, k.w, k.moving, k.turning);
    if (k.moving || k.turning) kept.push_back(k);
  }
  w.world->Step(dt, 8, 3);
  // A move drives one step; afterwards the body has the velocity it had before.
  for (Kept& k : kept) {
    if (!k.s->body) continue;
    // Box2D caps a step's travel; a kinematic move longer than that still ends on its target.
    if (k.moving && k.s->type == RigidbodyType2D::Kinematic && Vec2::Distance(FromB2(k.s->body->GetPosition()), k.target) > 1e-4f)
      k.s->body->SetTransform(ToB2(k.target), k.s->body->GetAngle());
    if (k.moving) k.s->body->SetLinearVelocity(ToB2(k.v));
    if (k.turning) k.s->body->SetAngularVelocity(k.w);
  }
  for (auto& sp : w.bodies)
    if (sp->owner && sp->body && sp->body->IsEnabled() && sp->type != RigidbodyType2D::Static) WriteBack(*sp);
  RunDeferred();
  DispatchNotes();
}

int BodyCount() { return S().world ? S().world->GetBodyCount() : 0; }

}  // namespace PhysicsWorld

}  // namespace twelve::detail

namespace twelve {

namespace W = detail::PhysicsWorld;

float Physics2D::unitsPerMetre() { return detail::S().unitsPerMetre; }
void Physics2D::SetUnitsPerMetre(float units) {
  if (!(units > 0) || !std::isfinite(units)) {
    Log::Error("Physics2D units per metre refused: it must be a finite value above zero");
    return;
  }
  if (W::BodyCount() > 0) Log::Warning("Physics2D units per metre changed while bodies exist; their shapes follow at the next step");
  detail::S().unitsPerMetre = units;
}

Vec2 Physics2D::gravity() { return detail::S().gravity; }
void Physics2D::SetGravity(Vec2 g) {
  if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
    Log::Error("Physics2D gravity refused: the value is not finite");
    return;
  }
  detail::S().gravity = g;
  if (detail::S().world) detail::S().world->SetGravity(detail::PhysicsWorld::ToB2(g));
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Error(Log::Cat("Physics2D layer collision ", a, "/", b, " refused: layers run from 0 to 31"));
    return;
  }
  auto& m = detail::S().ignore;
  if (ignore) {
    m[a] |= 1u << b;
    m[b] |= 1u << a;
  } else {
    m[a] &= ~(1u << b);
    m[b] &= ~(1u << a);
  }
  // Pairs already touching are filtered again at the next step.
  for (auto& [c, r] : detail::S().shapes)
    for (b2Fixture* f : r->fixtures) f->Refilter();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (detail::S().ignore[a] >> b) & 1u;
}

int Physics2D::bodyCount() { return W::BodyCount(); }
void Physics2D::Simulate(float dt) { W::Step(dt); }

}  // namespace twelve
