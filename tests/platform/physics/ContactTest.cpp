// Contact messages: sent after the step with the other side and where they met, to handlers that may
// change the world; which pairs touch at all.
#include <functional>
#include <vector>

#include <gmock/gmock.h>

#include "platform/physics/Collision2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace twelve::test {
namespace {

// Logs "enter Wall(Wall) in step" style lines, and runs a reaction to the first collision it gets.
class Recorder : public Component, public ICollisionEnter2DHandler, public ICollisionExit2DHandler,
                 public ITriggerEnter2DHandler, public ITriggerExit2DHandler {
 public:
  // Borrowed, not owned. It must be set before the first message arrives, because Note uses it
  // without a check; Listen does so.
  std::vector<std::string>* log = nullptr;
  std::function<void(Recorder*, const Collision2D&)> onEnter;
  Collision2D entered;  // the last enter message, collision or trigger

  // The line starts with the object that received the message and ends with the other side and its
  // tag, as in "Puck enter Wall(GoPhai)".
  void Note(const char* what, const Collision2D& c) {
    log->push_back(name() + " " + what + " " + c.gameObject->name + "(" + c.gameObject->tag + ")");
  }
  void OnCollisionEnter2D(const Collision2D& c) override {
    Note("enter", c);
    entered = c;
    // The reaction is moved to a local before the call, so the running function does not live in
    // this component, which the reaction may destroy. The message is logged and stored first for
    // the same reason.
    if (auto f = std::move(onEnter)) f(this, c);
  }
  void OnCollisionExit2D(const Collision2D& c) override { Note("exit", c); }
  // Stores the message like a collision does, but does not run onEnter.
  void OnTriggerEnter2D(const Collision2D& c) override {
    Note("trigger-enter", c);
    entered = c;
  }
  void OnTriggerExit2D(const Collision2D& c) override { Note("trigger-exit", c); }
};

// All recorders of a test write to one log, so it shows the order of messages across objects as
// well as their number.
class Contacts : public PhysicsTest {
 protected:
  // Takes any component and listens on its game object, so a body and a bare collider are handled
  // alike.
  Recorder* Listen(Component* c) {
    auto* r = c->gameObject()->AddComponent<Recorder>();
    r->log = &log;
    return r;
  }
  std::vector<std::string> log;
};

TEST_F(Contacts, CollisionsNameTheOtherSideAndTheFirstContactPoint) {
  BoxCollider2D* wall = Wall("Wall", {2, 0}, {1, 4});  // left face at x 1.5
  wall->gameObject()->tag = "GoPhai";
  Rigidbody2D* puck = Ball("Puck", {0, 0});
  puck->gameObject()->tag = "Puck";
  Recorder* onPuck = Listen(puck);
  Listen(wall);
  puck->SetVelocity({5, 0});
  Steps(30);
  // The whole log is compared: one message for each side, no repeats and no exit. Which side hears
  // first is left open.
  EXPECT_THAT(log, ::testing::UnorderedElementsAre("Puck enter Wall(GoPhai)", "Wall enter Puck(Puck)"));
  EXPECT_NEAR(onPuck->entered.point.x, 1.5f, 0.02f);
  EXPECT_NEAR(onPuck->entered.point.y, 0, 0.02f);
  EXPECT_NEAR(onPuck->entered.normal.x, -1, 1e-3f) << "from the wall towards the puck";
  // The other side's velocity minus the listener's own, from before the hit: 0 - 5 = -5.
  EXPECT_NEAR(onPuck->entered.relativeVelocity.x, -5, 0.1f);
  // In a message, collider is the other side's shape and otherCollider the listener's own.
  EXPECT_EQ(onPuck->entered.otherCollider, puck->GetComponent<Collider2D>());
}

TEST_F(Contacts, HandlersChangeTheWorldFreelyAfterTheStep) {
  Physics2D::SetGravity({0, -10});
  BoxCollider2D* wood = Wall("Wood", {0, 0}, {4, 1});
  wood->gameObject()->tag = "Wood";
  Rigidbody2D* knife = Ball("Knife", {0, 2}, 0.25f);
  knife->gameObject()->tag = "Knife";
  Rigidbody2D* other = Ball("Other", {3, 0.5f}, 0.25f);
  Recorder* r = Listen(knife);
  // The locals are captured by reference, which works because the handler runs inside Steps below,
  // while they still exist.
  r->onEnter = [&](Recorder*, const Collision2D& c) {
    // What a knife does when it sticks: stop, turn kinematic, join the wood; and more besides.
    knife->SetBodyType(RigidbodyType2D::Kinematic);
    knife->SetVelocity({});
    knife->transform()->SetParent(c.gameObject->transform());
    // This switches off the very collider whose contact is being reported.
    c.collider->SetEnabled(false);
    other->SetBodyType(RigidbodyType2D::Static);
    other->SetPosition({-3, 0});
    Ball("Spawned", {0, 5});
    Destroy(other->gameObject());
  };
  Steps(60);
  ASSERT_FALSE(log.empty());
  // Only the first line is checked, since disabling the wood's collider ends the contact and may
  // add an exit.
  EXPECT_EQ(log[0], "Knife enter Wood(Wood)");
  EXPECT_EQ(knife->transform()->parent(), wood->transform());
  EXPECT_EQ(knife->velocity(), Vec2(0, 0));
  Vec2 stuck = Pos(knife);
  // The wood moves by 1 through its transform alone, and the knife's body must move by the same
  // amount.
  wood->transform()->localPosition = {1, 0, 0};
  Steps(1);
  EXPECT_NEAR(knife->position().x, stuck.x + 1, 1e-4f) << "a kinematic child follows the wood";
  EXPECT_EQ(GameObject::Find("Other"), nullptr);
}

TEST_F(Contacts, AnObjectDestroyedFromItsOwnHandlerGetsNoFurtherMessages) {
  Physics2D::SetGravity({0, -10});
  Wall("Floor", {0, 0}, {10, 1});
  // The right face of this wall is at x -0.7, exactly where the ball's left edge is (-0.2 - 0.5).
  // The ball slides down along it towards the floor, so there is a second contact that could still
  // send a message after the first one destroys the ball.
  Wall("Left", {-1.2f, 1.5f}, {1, 2});
  Rigidbody2D* ball = Ball("Ball", {-0.2f, 3});
  Recorder* r = Listen(ball);
  r->onEnter = [](Recorder* self, const Collision2D&) { Destroy(self->gameObject()); };
  Steps(60);
  // One line only: neither a second enter nor an exit follows the destruction.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(Physics2D::bodyCount(), 2) << "only the two walls' static bodies are left";
}

TEST_F(Contacts, TriggersReportWhereTheyOverlapAndDoNotPush) {
  BoxCollider2D* star = Wall("Star", {3, 0}, {1, 1});
  star->isTrigger = true;
  star->gameObject()->tag = "2";
  Rigidbody2D* ball = Ball("Ball", {0, 0.2f}, 0.5f);
  Recorder* r = Listen(ball);
  Listen(star);
  ball->SetVelocity({10, 0});
  Steps(60);
  // The ball overlaps the star from x 2 to x 4 and travels 12 units in all, so it enters and
  // leaves once, with a message to each side both times. The two halves are compared separately
  // because only the order within a half is open.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(log.begin(), log.begin() + 2),
              ::testing::UnorderedElementsAre("Ball trigger-enter Star(2)", "Star trigger-enter Ball(Untagged)"));
  EXPECT_THAT(std::vector<std::string>(log.begin() + 2, log.end()),
              ::testing::UnorderedElementsAre("Ball trigger-exit Star(2)", "Star trigger-exit Ball(Untagged)"));
  // The speed is the same after passing through, so the trigger did not push back.
  EXPECT_NEAR(ball->velocity().x, 10, 1e-4f);
  EXPECT_EQ(r->entered.collider, star);
}

TEST_F(Contacts, TheTriggerContactPointLiesInTheOverlap) {
  CircleCollider2D* apple = Circle(Object("Apple", {0, 2}), 0.5f);
  apple->isTrigger = true;
  Rigidbody2D* knife = Ball("Knife", {0, 0}, 0.25f);
  Recorder* r = Listen(knife);
  knife->SetVelocity({0, 5});
  Steps(30);
  // The knife's top reaches the apple's bottom, 1.5, when its centre is at 1.25. At 0.1 a step it
  // is first found overlapping at about 1.3, so the point lies near 1.5. The knife later leaves
  // the apple, but an exit does not overwrite the stored message.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0], "Knife trigger-enter Apple(Untagged)");
  EXPECT_NEAR(r->entered.point.x, 0, 0.02f);
  EXPECT_GT(r->entered.point.y, 1.2f);
  EXPECT_LT(r->entered.point.y, 1.8f);
}

TEST_F(Contacts, OnlyPairsWithADynamicBodyTouch) {
  // When otherHasBody is false the target is a collider alone, which counts as static; other then
  // only labels the case in the trace.
  struct Case { RigidbodyType2D mover; bool otherHasBody; RigidbodyType2D other; bool touches; };
  const Case cases[] = {
      {RigidbodyType2D::Kinematic, true, RigidbodyType2D::Kinematic, false},
      {RigidbodyType2D::Kinematic, false, RigidbodyType2D::Static, false},
      {RigidbodyType2D::Kinematic, true, RigidbodyType2D::Static, false},
      {RigidbodyType2D::Kinematic, true, RigidbodyType2D::Dynamic, true},
      {RigidbodyType2D::Dynamic, true, RigidbodyType2D::Kinematic, true},
      {RigidbodyType2D::Dynamic, false, RigidbodyType2D::Static, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mover) * 10 + static_cast<int>(c.other));
    // Each case is judged by its own messages, so what the previous pair left in the log must go.
    log.clear();
    Rigidbody2D* mover = Ball("Mover", {0, 0}, 0.5f);
    mover->SetBodyType(c.mover);
    // The centres are 0.8 apart and the radii add up to 1, so no movement is needed for the pair
    // to touch.
    GameObject* target = Object("Target", {0.8f, 0});  // overlapping from the start
    Circle(target, 0.5f);
    if (c.otherHasBody) Body(target, c.other);
    Listen(mover);
    Steps(2);
    EXPECT_EQ(!log.empty(), c.touches);
    Destroy(mover->gameObject());
    Destroy(target);
    // Both objects must be out of the world before the next pair is placed on the same spot.
    Steps(1);
  }
}

TEST_F(Contacts, DisablingAColliderEndsItsContacts) {
  Physics2D::SetGravity({0, -10});
  BoxCollider2D* floor = Wall("Finish", {0, 0}, {10, 1});
  floor->gameObject()->tag = "Finish";
  Rigidbody2D* ball = Ball("Ball", {0, 1.2f});
  Listen(ball);
  Steps(30);
  // The ball drops 0.2 and rests, and in 30 steps there is a single enter, so resting neither
  // repeats the message nor breaks the contact.
  ASSERT_EQ(log, (std::vector<std::string>{"Ball enter Finish(Finish)"}));
  floor->SetEnabled(false);
  Steps(1);
  // The exit comes in the next step, although the ball has hardly moved: the contact ends with the
  // collider, not with the distance.
  EXPECT_EQ(log.back(), "Ball exit Finish(Finish)");
  Steps(30);
  EXPECT_LT(Pos(ball).y, 0.5f) << "it falls through where the floor was";
}

}  // namespace
}  // namespace twelve::test
