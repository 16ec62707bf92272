// Pushes, velocities and moves given in the same frame as the body is rebuilt around them (a collider
// switched, the object reactivated, the type switched, the body just added) must all reach the step.
#include <functional>

#include "tests/platform/physics/PhysicsFixture.h"

namespace twelve::test {
namespace {

using SameFramePushes = PhysicsTest;

constexpr float kMass = 2;

// A ball whose body is set up by `prepare` and stepped once, then changed by `change` in the frame
// of the push. `change` returns the body (the one it adds, for a body just created).
struct Change {
  const char* name;
  std::function<Rigidbody2D*(GameObject*)> prepare;
  std::function<Rigidbody2D*(GameObject*, Rigidbody2D*)> change;
};

struct Push {
  const char* name;
  std::function<void(Rigidbody2D*)> give;
  Vec2 velocity;  // after one step
  Vec2 position;  // after one step
};

Rigidbody2D* Heavy(Rigidbody2D* rb) {
  rb->SetMass(kMass);
  return rb;
}

TEST_F(SameFramePushes, ReachTheStepWhateverChangesBesideThem) {
  const Change changes[] = {
      {"collider enabled",
       [](GameObject* g) {
         Circle(g, 0.5f)->SetEnabled(false);
         return Heavy(Body(g));
       },
       [](GameObject* g, Rigidbody2D* rb) {
         g->GetComponent<CircleCollider2D>()->SetEnabled(true);
         return rb;
       }},
      {"collider disabled",
       [](GameObject* g) {
         Circle(g, 0.5f);
         return Heavy(Body(g));
       },
       [](GameObject* g, Rigidbody2D* rb) {
         g->GetComponent<CircleCollider2D>()->SetEnabled(false);
         return rb;
       }},
      {"object reactivated",
       [](GameObject* g) {
         Circle(g, 0.5f);
         Rigidbody2D* rb = Heavy(Body(g));
         Steps(1);
         g->SetActive(false);
         return rb;
       },
       [](GameObject* g, Rigidbody2D* rb) {
         g->SetActive(true);
         return rb;
       }},
      {"kinematic made dynamic",
       [](GameObject* g) {
         Circle(g, 0.5f);
         return Heavy(Body(g, RigidbodyType2D::Kinematic));
       },
       [](GameObject*, Rigidbody2D* rb) {
         rb->SetKinematic(false);
         return rb;
       }},
      {"collider enabled on a kinematic body made dynamic",
       [](GameObject* g) {
         Circle(g, 0.5f)->SetEnabled(false);
         return Heavy(Body(g, RigidbodyType2D::Kinematic));
       },
       [](GameObject* g, Rigidbody2D* rb) {
         g->GetComponent<CircleCollider2D>()->SetEnabled(true);
         rb->SetKinematic(false);
         return rb;
       }},
      {"body just created",
       [](GameObject* g) {
         Circle(g, 0.5f);
         return nullptr;
       },
       [](GameObject* g, Rigidbody2D*) { return Heavy(Body(g)); }},
  };
  const Push pushes[] = {
      {"impulse", [](Rigidbody2D* rb) { rb->AddForce({0, 10}, ForceMode2D::Impulse); }, {0, 10 / kMass},
       {0, 10 / kMass * 0.02f}},
      {"one-step force", [](Rigidbody2D* rb) { rb->AddForce({0, 100}); }, {0, 100 * 0.02f / kMass},
       {0, 100 * 0.02f / kMass * 0.02f}},
      {"velocity", [](Rigidbody2D* rb) { rb->SetVelocity({3, 0}); }, {3, 0}, {0.06f, 0}},
      // The move's velocity lasts its step only; the ball was at rest before it.
      {"move", [](Rigidbody2D* rb) { rb->MovePosition({0, -0.1f}); }, {0, 0}, {0, -0.1f}},
  };
  for (const Change& c : changes) {
    for (const Push& p : pushes) {
      for (bool pushFirst : {false, true}) {
        if (pushFirst && std::string(c.name) == "body just created") continue;  // no body to push yet
        SCOPED_TRACE(std::string(c.name) + ", " + p.name + (pushFirst ? " before the change" : " after the change"));
        GameObject* g = Object("Ball", {0, 0});
        Rigidbody2D* rb = c.prepare(g);
        Steps(1);
        if (pushFirst) p.give(rb);
        rb = c.change(g, rb);
        if (!pushFirst) p.give(rb);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, p.velocity.x, 1e-4f);
        EXPECT_NEAR(rb->velocity().y, p.velocity.y, 1e-4f);
        EXPECT_NEAR(Pos(rb).x, p.position.x, 1e-4f);
        EXPECT_NEAR(Pos(rb).y, p.position.y, 1e-4f);
        Destroy(g);
        Steps(1);
      }
    }
  }
}

}  // namespace
}  // namespace twelve::test
