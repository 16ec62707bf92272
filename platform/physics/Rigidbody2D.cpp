// The body component: settings kept in its record, applied to the Box2D body when there is one.
#include "platform/physics/Rigidbody2D.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace twelve {

using detail::BodyState;
namespace W = detail::PhysicsWorld;

namespace {
// Multiply by this to go from the component's degrees to Box2D's radians, divide to come back: 180
// is about 3.1416.
constexpr float kDeg = W::kRadiansPerDegree;
using W::FromB2;
using W::ToB2;

// A value that is not finite would poison the whole Box2D world, so it never gets there.
bool Finite(const Rigidbody2D* rb, const char* what, float x, float y = 0) {
  // Setters with a single value leave y at 0, which passes.
  if (std::isfinite(x) && std::isfinite(y)) return true;
  Log::Error(Log::Cat("Rigidbody2D ", what, " on ", rb->gameObject() ? rb->gameObject()->name : std::string("?"),
                      " refused: the value is not finite"));
  return false;
}

// Runs f on the record (and its Box2D body, possibly null) now or after the current step; the record
// is held weakly so a body gone meanwhile is skipped.
template <class F>
void Apply(const std::shared_ptr<BodyState>& state, F f) {
  // The world's list holds the record too, so lock can succeed after the component is destroyed; a
  // null owner then marks the body as gone. The body pointer is read when the change runs, not
  // when it was asked for.
  std::weak_ptr<BodyState> weak = state;
  W::Change([weak, f] {
    if (auto s = weak.lock(); s && s->owner) f(*s, s->body);
  });
}
}  // namespace

Rigidbody2D::Rigidbody2D() : state_(std::make_shared<BodyState>()) {
  // The owner is set before the world gets the record. No Box2D body exists until a step creates
  // one, and settings made earlier wait in the record for it.
  state_->owner = this;
  W::Register(state_);
}

// The world drops the Box2D body at its next step; none runs before that.
Rigidbody2D::~Rigidbody2D() { state_->owner = nullptr; }

RigidbodyType2D Rigidbody2D::bodyType() const { return state_->type; }
void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  Apply(state_, [type](BodyState& s, b2Body* b) {
    // Compared when the change runs, so of two queued switches the second is judged against the
    // result of the first.
    if (s.type == type) return;
    s.type = type;
    if (!b) return;
    b->SetType(ToB2(type));
    // SetType makes Box2D recompute the mass from the shapes' densities, so the configured mass
    // has to be put back afterwards.
    W::ApplyMass(s);
    b->SetAwake(true);
  });
}

// The step changes the velocity inside Box2D without updating the record, so a live body's own
// value wins. A change queued during a step shows here only once it has run.
Vec2 Rigidbody2D::velocity() const { return state_->body ? FromB2(state_->body->GetLinearVelocity()) : state_->velocity; }
void Rigidbody2D::SetVelocity(Vec2 v) {
  if (!Finite(this, "velocity", v.x, v.y)) return;
  Apply(state_, [v](BodyState& s, b2Body* b) {
    // Kept even when a body exists, because CreateBody starts any later body from the record.
    s.velocity = v;
    if (b) b->SetLinearVelocity(ToB2(v));
  });
}

float Rigidbody2D::angularVelocity() const {
  return state_->body ? state_->body->GetAngularVelocity() / kDeg : state_->angularVelocity;
}
void Rigidbody2D::SetAngularVelocity(float w) {
  if (!Finite(this, "angular velocity", w)) return;
  Apply(state_, [w](BodyState& s, b2Body* b) {
    s.angularVelocity = w;
    if (b) b->SetAngularVelocity(w * kDeg);
  });
}

void Rigidbody2D::AddForce(Vec2 f, ForceMode2D mode) {
  if (!Finite(this, "force", f.x, f.y)) return;
  Apply(state_, [f, mode](BodyState& s, b2Body* b) {
    // An impulse on a live dynamic body acts at once. The rest is summed for the step to apply and
    // clear: two forces of (3, 0) act as (6, 0). Sums on a kinematic or static body are discarded
    // there.
    if (mode == ForceMode2D::Impulse && b && s.type == RigidbodyType2D::Dynamic)
      b->ApplyLinearImpulseToCenter(ToB2(f), true);
    else
      (mode == ForceMode2D::Force ? s.force : s.impulse) += f;
  });
}

void Rigidbody2D::AddTorque(float t, ForceMode2D mode) {
  if (!Finite(this, "torque", t)) return;
  Apply(state_, [t, mode](BodyState& s, b2Body* b) {
    // Torque contains length squared, so it is scaled twice: at 100 units per metre m is 0.01, and
    // 20000 becomes 2. The stored sums stay in scene units because the step scales them itself.
    float m = W::MetresPerUnit();
    if (mode == ForceMode2D::Impulse && b && s.type == RigidbodyType2D::Dynamic)
      b->ApplyAngularImpulse(t * m * m, true);
    else
      (mode == ForceMode2D::Force ? s.torque : s.angularImpulse) += t;
  });
}

Vec2 Rigidbody2D::position() const {
  return state_->body ? FromB2(state_->body->GetPosition()) : Vec2(transform()->position());
}
void Rigidbody2D::SetPosition(Vec2 p) {
  if (!Finite(this, "position", p.x, p.y)) return;
  Apply(state_, [p](BodyState& s, b2Body* b) {
    Transform* t = s.owner->transform();
    // Physics knows only x and y, so the object's depth is carried over.
    t->SetPosition({p.x, p.y, t->position().z});
    if (b) {
      b->SetTransform(ToB2(p), b->GetAngle());
      // SetTransform does not wake a sleeping body, which could otherwise hang unsupported at its
      // new place.
      b->SetAwake(true);
    }
    // Marks the new pose as known, so FollowTransform does not take it for an outside move at the
    // next step.
    W::RecordPose(s);
  });
}

// Box2D's angle is not wrapped: after two full turns a live body reads about 720.
float Rigidbody2D::rotation() const { return state_->body ? state_->body->GetAngle() / kDeg : transform()->rotation(); }
void Rigidbody2D::SetRotation(float degrees) {
  if (!Finite(this, "rotation", degrees)) return;
  Apply(state_, [degrees](BodyState& s, b2Body* b) {
    s.owner->transform()->SetRotation(degrees);
    if (b) {
      b->SetTransform(b->GetPosition(), degrees * kDeg);
      b->SetAwake(true);
    }
    W::RecordPose(s);
  });
}

void Rigidbody2D::MovePosition(Vec2 p) {
  if (!Finite(this, "move target", p.x, p.y)) return;
  // Only notes the target; the step turns it into a velocity of distance / dt, so 1 unit in 0.02 s
  // gives 50 units a second. A later call before the step replaces this one, and a static body
  // drops it.
  Apply(state_, [p](BodyState& s, b2Body*) { s.moveTo = p; });
}
void Rigidbody2D::MoveRotation(float degrees) {
  if (!Finite(this, "move rotation", degrees)) return;
  // The step uses the plain difference from the unwrapped angle, so going from 350 to 10 turns
  // back by 340. With rotation frozen the request is discarded.
  Apply(state_, [degrees](BodyState& s, b2Body*) { s.turnTo = degrees; });
}

float Rigidbody2D::gravityScale() const { return state_->gravityScale; }
void Rigidbody2D::SetGravityScale(float g) {
  if (!Finite(this, "gravity scale", g)) return;
  Apply(state_, [g](BodyState& s, b2Body* b) {
    s.gravityScale = g;
    if (b) {
      b->SetGravityScale(g);
      // Gravity does not act on a sleeping body, so without waking it a new scale would have no
      // visible effect.
      b->SetAwake(true);
    }
  });
}

bool Rigidbody2D::freezeRotation() const { return state_->freezeRotation; }
void Rigidbody2D::SetFreezeRotation(bool on) {
  Apply(state_, [on](BodyState& s, b2Body* b) {
    s.freezeRotation = on;
    if (!b) return;
    b->SetFixedRotation(on);
    // SetFixedRotation also recomputes the mass from the shapes, so the configured one is restored
    // after it.
    W::ApplyMass(s);
    b->SetAwake(true);
  });
}

float Rigidbody2D::mass() const { return state_->mass; }
void Rigidbody2D::SetMass(float m) {
  if (!Finite(this, "mass", m) || m <= 0) {
    // Finite has already logged NaN and infinity, which leaves zero and negative values to report
    // here.
    if (std::isfinite(m)) Log::Error("Rigidbody2D mass refused: it must be above zero");
    return;
  }
  Apply(state_, [m](BodyState& s, b2Body*) {
    s.mass = m;
    // Inertia scales along with the mass: shapes giving mass 4 and inertia 2 end up with 0.5 at
    // mass 1. A body that is not dynamic just keeps the value for a later switch.
    W::ApplyMass(s);
  });
}

float Rigidbody2D::drag() const { return state_->drag; }
void Rigidbody2D::SetDrag(float d) {
  if (!Finite(this, "drag", d)) return;
  Apply(state_, [d](BodyState& s, b2Body* b) {
    s.drag = d;
    if (b) b->SetLinearDamping(d);
  });
}

float Rigidbody2D::angularDrag() const { return state_->angularDrag; }
void Rigidbody2D::SetAngularDrag(float d) {
  if (!Finite(this, "angular drag", d)) return;
  Apply(state_, [d](BodyState& s, b2Body* b) {
    s.angularDrag = d;
    if (b) b->SetAngularDamping(d);
  });
}

CollisionDetectionMode2D Rigidbody2D::collisionDetection() const {
  return state_->continuous ? CollisionDetectionMode2D::Continuous : CollisionDetectionMode2D::Discrete;
}
void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
  Apply(state_, [mode](BodyState& s, b2Body* b) {
    s.continuous = mode == CollisionDetectionMode2D::Continuous;
    if (b) b->SetBullet(s.continuous);
  });
}

// False until a step has created the body, although a new body starts awake.
bool Rigidbody2D::IsAwake() const { return state_->body && state_->body->IsAwake(); }
void Rigidbody2D::WakeUp() {
  Apply(state_, [](BodyState&, b2Body* b) {
    if (b) b->SetAwake(true);
  });
}

}  // namespace twelve
