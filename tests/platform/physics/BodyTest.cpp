// Bodies on a tiny world: types switched between steps, pushes, moves, teleports, transforms in both
// directions, activation and destruction, layers, fast bodies and refused values.
#include <cmath>

#include "platform/core/Log.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace twelve::test {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, FallsOntoAStaticColliderAndRestsOnIt) {
  Physics2D::SetGravity({0, -9.81f});
  Wall("Floor", {0, 0}, {10, 1});  // top at 0.5
  Rigidbody2D* ball = Ball("Ball", {0, 5});
  Steps(150);
  // Box2D keeps a skin of about a centimetre between resting shapes.
  EXPECT_NEAR(Pos(ball).y, 1.0f, 0.02f);
  EXPECT_NEAR(ball->velocity().y, 0, 0.05f);
  EXPECT_NEAR(ball->position().y, Pos(ball).y, 1e-5f);
}

TEST_F(Bodies, ScenesInOtherUnitsSeeTheSameMotionInTheirUnits) {
  for (float units : {1.f, 100.f}) {
    SCOPED_TRACE(units);
    // The world is emptied and the scale set before anything is created, so each pass builds its
    // floor and ball in its own units and meets nothing from the pass before.
    Engine::Reset();
    Physics2D::SetUnitsPerMetre(units);
    Physics2D::SetGravity({0, -9.81f * units});
    Wall("Floor", {0, 0}, {10 * units, units});
    Rigidbody2D* ball = Ball("Ball", {0, 5 * units}, 0.5f * units);
    Steps(10);
    // Ten steps are 0.2 s, still free fall: -1.962 units a second at scale 1 and -196.2 at scale
    // 100. The tolerances grow with the scale too, so both passes are equally strict.
    EXPECT_NEAR(ball->velocity().y, -9.81f * units * 0.2f, 0.01f * units);
    Steps(140);
    EXPECT_NEAR(Pos(ball).y, units, 0.02f * units);
  }
}

TEST_F(Bodies, TypeSwitchesBetweenStepsTakeEffectAtTheNext) {
  Physics2D::SetGravity({0, -10});
  Rigidbody2D* rb = Ball("Ball", {0, 0});
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  Steps(10);
  EXPECT_EQ(Pos(rb), Vec2(0, 0)) << "a kinematic body ignores gravity";
  rb->SetKinematic(false);
  Steps(10);
  // Ten steps at gravity 10 give a speed of -2 and a drop of about 0.2 units, so both limits leave
  // room for how the solver integrates.
  EXPECT_LT(Pos(rb).y, -0.1f) << "dynamic: it falls";
  EXPECT_LT(rb->velocity().y, -1.f);
  rb->SetBodyType(RigidbodyType2D::Static);
  // Read after the switch to static but before the next step, so the exact comparison below shows
  // that the fall's leftover speed moves the body no further.
  float y = Pos(rb).y;
  Steps(10);
  EXPECT_EQ(Pos(rb).y, y);
  EXPECT_EQ(rb->velocity(), Vec2(0, 0));
  // Kinematic keeps the velocity it is given and moves by it.
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  rb->SetVelocity({1, 0});
  // Fifty steps are one second, so a speed of 1 covers one unit. Gravity is still on, but it does
  // not act on a kinematic body.
  Steps(50);
  EXPECT_NEAR(Pos(rb).x, 1.0f, 1e-3f);
}

// An impulse changes the velocity by push / mass at once, 10 / 2 = 5. A force is first multiplied
// by the step time, so -50 x 0.02 / 1 = -1. The expected values count on a world without gravity.
TEST_F(Bodies, ImpulsesAndOneStepForcesChangeTheVelocityByMass) {
  struct Case { ForceMode2D mode; Vec2 push; float mass; Vec2 velocity; };
  const Case cases[] = {
      {ForceMode2D::Impulse, {0, 10}, 2, {0, 5}},
      {ForceMode2D::Force, {0, 10}, 2, {0, 0.1f}},  // 10 x 0.02 s / 2
      {ForceMode2D::Force, {-50, 0}, 1, {-1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.push.x + c.push.y);
    Rigidbody2D* rb = Ball("Ball", {0, 0});
    rb->SetMass(c.mass);
    rb->AddForce(c.push, c.mode);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, c.velocity.x, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, c.velocity.y, 1e-4f);
    Steps(3);  // a force acts for one step only
    EXPECT_NEAR(rb->velocity().y, c.velocity.y, 1e-4f);
    Destroy(rb->gameObject());
  }
}

TEST_F(Bodies, AngularVelocityIsInDegreesAndFreezingRotationStopsTheTurn) {
  Rigidbody2D* rb = Ball("Wheel", {0, 0});
  // Any angular drag would slow the wheel, and exactly 90 degrees are expected after one second.
  rb->SetAngularDrag(0);
  rb->SetAngularVelocity(90);
  Steps(50);
  EXPECT_NEAR(rb->transform()->rotation(), 90, 0.01f);
  EXPECT_NEAR(rb->angularVelocity(), 90, 1e-3f);
  rb->SetFreezeRotation(true);
  Steps(10);
  EXPECT_NEAR(rb->transform()->rotation(), 90, 0.01f);
  rb->SetFreezeRotation(false);
  // One second at -45 turns the wheel back from 90 to 45 degrees; had it turned while frozen, it
  // would end elsewhere.
  rb->SetAngularVelocity(-45);
  Steps(50);
  EXPECT_NEAR(rb->transform()->rotation(), 45, 0.01f);
}

// After one second the speed is gravity times scale: 10 x 1 and 10 x 2.5. The balls start 5 apart,
// so none disturbs another. A scale of 0 adds no speed at all, hence the exact comparison for the
// floating one.
TEST_F(Bodies, GravityScaleWeighsEachBody) {
  Physics2D::SetGravity({0, -10});
  Rigidbody2D* plain = Ball("Plain", {0, 0});
  Rigidbody2D* heavy = Ball("Heavy", {5, 0});
  Rigidbody2D* floating = Ball("Floating", {10, 0});
  heavy->SetGravityScale(2.5f);
  floating->SetGravityScale(0);
  Steps(50);
  EXPECT_NEAR(plain->velocity().y, -10, 0.01f);
  EXPECT_NEAR(heavy->velocity().y, -25, 0.01f);
  EXPECT_EQ(Pos(floating), Vec2(10, 0));
}

TEST_F(Bodies, MovePositionReachesTheTargetInOneStepAndPushesWhatItMeets) {
  Rigidbody2D* paddle = Ball("Paddle", {0, 0});
  paddle->SetBodyType(RigidbodyType2D::Kinematic);
  // The gap between the two is 1.2 - 0.5 - 0.25 = 0.45, so a move of 0.5 reaches the puck within
  // the step. Covering 0.5 in 0.02 s gives the speed of 25.
  Rigidbody2D* puck = Ball("Puck", {1.2f, 0}, 0.25f);
  paddle->MovePosition({0.5f, 0});
  Steps(1);
  EXPECT_NEAR(Pos(paddle).x, 0.5f, 1e-4f);
  EXPECT_EQ(paddle->velocity(), Vec2(0, 0)) << "the move's velocity lasts one step";
  EXPECT_GT(puck->velocity().x, 1.f) << "the puck was hit at the paddle's speed of 25 units a second";
  Steps(5);
  EXPECT_NEAR(Pos(paddle).x, 0.5f, 1e-4f);
  // Farther than Box2D lets a body travel in one step: still there after the step.
  paddle->MovePosition({-4, 0});
  Steps(1);
  EXPECT_NEAR(Pos(paddle).x, -4, 1e-4f);
}

TEST_F(Bodies, TeleportsMoveBodyAndTransformAtOnce) {
  Rigidbody2D* rb = Ball("Puck", {0, 0});
  rb->SetVelocity({3, 0});
  Steps(1);
  // The checks that follow run before any step, so both the body and the transform must already
  // hold the new place.
  rb->SetPosition({0, -1});
  EXPECT_EQ(Pos(rb), Vec2(0, -1));
  EXPECT_EQ(rb->position(), Vec2(0, -1));
  // Without this the old speed of 3 would carry the puck 0.06 to the right in the next step.
  rb->SetVelocity({});
  rb->SetRotation(30);
  Steps(1);
  EXPECT_NEAR(Pos(rb).x, 0, 1e-5f);
  EXPECT_NEAR(Pos(rb).y, -1, 1e-5f);
  EXPECT_NEAR(rb->transform()->rotation(), 30, 1e-3f);
  // Moving the transform itself also moves the body.
  rb->transform()->localPosition = {4, 4, 0};
  Steps(1);
  EXPECT_EQ(rb->position(), Vec2(4, 4));
}

TEST_F(Bodies, ValuesThatAreNotFiniteAreRefusedAndLogged) {
  Log::SetCapture(true);
  // Lines from earlier are dropped, so a "refused" found below was logged by this test.
  Log::ClearCaptured();
  Rigidbody2D* rb = Ball("Ball", {0, 0});
  rb->SetVelocity({1, 0});
  Steps(1);
  rb->SetVelocity({NAN, 0});
  rb->AddForce({INFINITY, 0}, ForceMode2D::Impulse);
  rb->SetPosition({0, NAN});
  rb->MovePosition({-INFINITY, 0});
  rb->SetAngularVelocity(NAN);
  Steps(1);
  // The valid speed of 1 survives all five refused calls: two steps of 0.02 s bring the ball to
  // 0.04, as if they had not been made.
  EXPECT_NEAR(rb->velocity().x, 1, 1e-5f);
  EXPECT_TRUE(std::isfinite(rb->position().x) && std::isfinite(rb->position().y));
  EXPECT_NEAR(Pos(rb).x, 0.04f, 1e-4f);
  EXPECT_NE(Log::Captured().find("refused"), std::string::npos);
  Log::SetCapture(false);
}

TEST_F(Bodies, DeactivationTakesBodiesOutAndReactivationPutsThemBack) {
  Physics2D::SetGravity({0, -10});
  Wall("Floor", {0, -3}, {10, 1});
  Rigidbody2D* rb = Ball("Ball", {0, 0});
  Steps(5);
  Vec2 v = rb->velocity();
  rb->gameObject()->SetActive(false);
  Steps(20);
  EXPECT_EQ(rb->velocity(), v) << "nothing simulates it while inactive";
  // An inactive ball is no obstacle: another falls through where it hangs.
  Rigidbody2D* other = Ball("Other", {0, 2});
  // In 0.8 s the other ball falls from 2 to about -1.2, past the inactive one near 0 and still
  // above the floor. It is then more than a diameter away, so it does not get in the way once the
  // first ball is active again.
  Steps(40);
  EXPECT_LT(Pos(other).y, Pos(rb).y);
  rb->gameObject()->SetActive(true);
  Steps(1);
  EXPECT_LT(rb->velocity().y, v.y) << "it falls on from where it was";
}

TEST_F(Bodies, ABodyRemovedLeavesItsColliderAsAStaticShapeAndDestroyedObjectsLeave) {
  Physics2D::SetGravity({0, -10});
  GameObject* block = Object("Block", {0, 0});
  Box(block, {2, 1});
  // The removal is delayed by 0.2 s, which is ten steps. The block falls until then, and the
  // twelve steps below go past that moment before its height is read.
  Destroy(Body(block), 0.2f);
  Steps(12);
  float y = Pos(block->transform()).y;
  int bodies = Physics2D::bodyCount();
  Steps(20);
  EXPECT_EQ(Pos(block->transform()).y, y) << "no body: it stays where it was";
  EXPECT_EQ(Physics2D::bodyCount(), bodies) << "the collider keeps a static body of its own";
  Rigidbody2D* ball = Ball("Ball", {0, y + 2});
  Steps(60);
  // The block is 1 high, so its top is at y + 0.5, and the ball's radius adds another 0.5.
  EXPECT_NEAR(Pos(ball).y, y + 1.0f, 0.02f) << "the ball lands on the block's collider";
  Destroy(ball->gameObject());
  Destroy(block);
  Steps(1);
  EXPECT_EQ(Physics2D::bodyCount(), 0);
}

TEST_F(Bodies, KinematicChildrenFollowATurningAndScalingParent) {
  GameObject* target = Object("Target", {0, 0});
  Circle(target, 1);
  // The knife's place is local to the target. Turning the target by 90 degrees takes (0, -1.5) to
  // (1.5, 0), and the knife turns along with it.
  Rigidbody2D* knife = Body(Object("Knife", {0, -1.5f}, target), RigidbodyType2D::Kinematic);
  Box(knife->gameObject(), {0.2f, 1});
  Steps(1);
  target->transform()->SetLocalRotation(90);
  Steps(1);
  EXPECT_NEAR(knife->position().x, 1.5f, 1e-4f);
  EXPECT_NEAR(knife->position().y, 0, 1e-4f);
  EXPECT_NEAR(knife->rotation(), 90, 1e-3f);
  // The target's circle grows with its scale: a resting ball is pushed out.
  target->transform()->SetLocalRotation(0);
  // The ball just touches the circle: 1 + 0.5 = 1.5. At scale 2 the circle's radius is 2, so the
  // ball has to end up near 2.5, while the knife goes from -1.5 to -3.
  Rigidbody2D* ball = Ball("Ball", {0, 1.5f});
  Steps(1);
  target->transform()->localScale = {2, 2, 1};
  Steps(30);
  EXPECT_NEAR(knife->position().y, -3, 1e-4f) << "the child's place scales with the parent";
  EXPECT_GT(Pos(ball).y, 2.4f) << "the grown circle pushed the ball out";
}

TEST_F(Bodies, ABodyMadeDynamicUnderAParentSimulatesInWorldSpace) {
  GameObject* target = Object("Target", {0, 0});
  Rigidbody2D* debris = Body(Object("Debris", {1, 0}, target), RigidbodyType2D::Kinematic);
  Circle(debris->gameObject(), 0.2f);
  Steps(1);
  debris->SetKinematic(false);
  // The switch to dynamic takes effect in this step, before the parent moves.
  Steps(1);
  target->transform()->localPosition = {5, 0, 0};
  target->transform()->SetLocalRotation(45);
  Steps(3);
  // A body still carried by its parent would be near (5.7, 0.7) after the move and turn. A dynamic
  // one keeps its world place although it remains a child.
  EXPECT_NEAR(Pos(debris).x, 1, 1e-4f);
  EXPECT_NEAR(Pos(debris).y, 0, 1e-4f);
}

// The wall covers x 4.975 to 5.025. Judged only by where it is after each step, the bullet would
// go from 3.6 to 5.4 and miss it. Box2D sweeps bodies against static shapes anyway, but against a
// dynamic wall the bullet needs the continuous mode.
TEST_F(Bodies, AFastBodyDoesNotPassThroughAThinWall) {
  struct Case { const char* name; bool wallIsBody; CollisionDetectionMode2D mode; };
  const Case cases[] = {
      {"static wall", false, CollisionDetectionMode2D::Discrete},
      {"dynamic wall, continuous bullet", true, CollisionDetectionMode2D::Continuous},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxCollider2D* wall = Wall("Wall", {5, 0}, {0.05f, 4});
    // A wall this heavy hardly moves when hit, so x below 5 still means the bullet was stopped in
    // front of it.
    if (c.wallIsBody) Body(wall->gameObject())->SetMass(1000);
    Rigidbody2D* bullet = Ball("Bullet", {0, 0}, 0.1f);
    bullet->SetCollisionDetection(c.mode);
    bullet->SetVelocity({90, 0});  // 1.8 units a step, far more than the wall is thick
    Steps(10);
    EXPECT_LT(Pos(bullet).x, 5.f);
    Destroy(wall->gameObject());
    Destroy(bullet->gameObject());
    // The step lets the removals take effect before the next case puts a wall and a bullet in the
    // same places.
    Steps(1);
  }
}

TEST_F(Bodies, IgnoredLayersPassThroughEachOther) {
  Physics2D::SetGravity({0, -10});
  BoxCollider2D* floor = Wall("Floor", {0, 0}, {10, 1});
  floor->gameObject()->layer = 9;
  Rigidbody2D* ghost = Ball("Ghost", {0, 2});
  ghost->gameObject()->layer = 8;
  Rigidbody2D* solid = Ball("Solid", {3, 2});
  Physics2D::IgnoreLayerCollision(8, 9);
  // Asked with the layers in the other order, since the setting belongs to the pair.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
  Steps(60);
  // Free fall for 1.2 s takes the ghost to about -5, while the ball on the default layer lands on
  // the same floor.
  EXPECT_LT(Pos(ghost).y, -2.f);
  EXPECT_NEAR(Pos(solid).y, 1.0f, 0.02f);
}

}  // namespace
}  // namespace twelve::test
