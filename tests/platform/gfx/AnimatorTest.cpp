// Animator playback, events, direction, transitions, and the keyframe curve.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gfx/AnimationCurve.h"
#include "platform/gfx/Animator.h"
#include "platform/gfx/SpriteRenderer.h"

namespace twelve {
namespace {

// Clips are played on a small object tree in steps of 0.1 s, and the resulting pose, events and
// state names are compared with hand-worked values. The fixture puts an animator and an event
// receiver on one object and gives it a child named "arm". Clip events reach the receiver through
// the operation names it declares, and tracks reach objects by path, the empty path being the
// animator's own object. The last test evaluates keyframe curves without an engine.
class Counter : public Component {
 public:
  int hits = 0;
  std::string lastArg;
  void Hit() { ++hits; }
  void Say(const std::string& s) { lastArg = s; }
  void DeclareOperations(OperationTable& ops) override {
    ops.Add("Hit", &Counter::Hit);
    ops.Add("Say", &Counter::Say);
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  // Tests with several cases call this again to start over, so it must rebuild the whole scene and
  // reassign the four pointers; those from before the reset are stale.
  void SetUp() override {
    Engine::Reset();
    object = GameObject::Create("animated");
    child = GameObject::Create("arm", object);
    counter = object->AddComponent<Counter>();
    animator = object->AddComponent<Animator>();
  }
  void TearDown() override { Engine::Reset(); }
  // Frames of 0.1 s.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Frame(0.1f);
  }
  // x goes 0 -> 2 over one second; an event "Hit" at 0.5 s.
  static AnimationClipPtr Slide(bool loop) {
    auto clip = std::make_shared<AnimationClip>("Slide", loop);
    // No length is set here, so the clip's one second comes from its last key.
    clip->AddTrack("", AnimatedProperty::PositionX, {{0, 0}, {1, 2}});
    clip->AddEvent(0.5f, "Hit");
    return clip;
  }
  float X() const { return object->transform()->localPosition.x; }

  GameObject* object = nullptr;
  GameObject* child = nullptr;
  Counter* counter = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlaysAClipOnTheObjectAndAChildByPath) {
  auto clip = std::make_shared<AnimationClip>("Wave");
  clip->AddTrack("", AnimatedProperty::PositionX, {{0, 0}, {1, 2}})
      .AddTrack("arm", AnimatedProperty::Rotation, {{0, 0}, {1, 90}})
      .AddTrack("arm", AnimatedProperty::ScaleY, {{0, 1}, {0.5f, 3}}, AnimationTrack::Interpolation::Stepped)
      .AddTrack("arm", AnimatedProperty::Active, {{0, 1}, {0.85f, 0}}, AnimationTrack::Interpolation::Stepped)
      .AddTrack("", AnimatedProperty::ColorA, {{0, 1}, {1, 0}});
  auto* sprite = object->AddComponent<SpriteRenderer>();
  animator->AddClip(clip);
  Run(4);  // 0.4 s (the first frame's delta counts too)
  // At 0.4 s the linear tracks give 2 * 0.4 = 0.8, 90 * 0.4 = 36 and an alpha of 1 - 0.4 = 0.6.
  EXPECT_NEAR(X(), 0.8f, 1e-3);
  EXPECT_NEAR(child->transform()->localRotation(), 36, 1e-2);
  EXPECT_EQ(child->transform()->localScale.y, 1) << "stepped keys hold until the next key";
  EXPECT_NEAR(sprite->color.a, 0.6f, 1e-3);
  Run(2);
  EXPECT_EQ(child->transform()->localScale.y, 3);
  Run(10);
  EXPECT_NEAR(X(), 2, 1e-4) << "a non-looping clip holds its end";
  // The stepped Active track dropped to 0 at 0.85 s, and the clip's held end keeps the child
  // inactive.
  EXPECT_FALSE(child->activeSelf());
}

TEST_F(AnimatorTest, EventsFireByNameOncePerPass) {
  struct Case { bool loop; int frames; int hits; };
  // Three seconds of a one-shot clip pass the event once; 2.5 s of the loop pass it at 0.5, 1.5
  // and 2.5 s; 0.4 s stops short of it.
  const Case cases[] = {{false, 30, 1}, {true, 25, 3}, {true, 4, 0}};
  for (const Case& c : cases) {
    SetUp();
    animator->AddClip(Slide(c.loop));
    Run(c.frames);
    EXPECT_EQ(counter->hits, c.hits) << (c.loop ? "loop " : "once ") << c.frames;
  }
  SetUp();
  auto clip = std::make_shared<AnimationClip>("Talk");
  // This clip has no tracks to take a length from, so the length is given by hand.
  clip->length = 1;
  clip->AddEvent(0, "Say", std::string("hello"));
  animator->AddClip(clip);
  Run(1);
  EXPECT_EQ(counter->lastArg, "hello") << "an event at the start fires on entry, with its argument";
}

TEST_F(AnimatorTest, NegativeSpeedPlaysBackwards) {
  struct Case { bool fromParameter; };
  for (Case c : {Case{false}, Case{true}}) {
    SetUp();
    if (c.fromParameter) {
      // The state's own speed is 1, and the parameter named here turns playback round when it is
      // -1, with the same result as a negative animator speed.
      animator->AddState("Slide", Slide(false), 1, "Direction");
      animator->SetFloat("Direction", -1);
    } else {
      animator->AddClip(Slide(false));
      animator->speed = -1;
    }
    Run(3);  // from the end back 0.3 s
    // Backwards playback starts at the end: 1 - 0.3 = 0.7 s gives x = 1.4, still short of the
    // event at 0.5 s. Three frames later the clip is at 0.4 s and has crossed it.
    EXPECT_NEAR(X(), 1.4f, 1e-3);
    EXPECT_EQ(counter->hits, 0);
    Run(3);
    EXPECT_NEAR(X(), 0.8f, 1e-3);
    EXPECT_EQ(counter->hits, 1) << "the event fires going backwards too";
    Run(10);
    // Playback stops at the start of the clip and does not wrap, so the event is not crossed
    // again.
    EXPECT_NEAR(X(), 0, 1e-4);
    EXPECT_EQ(counter->hits, 1);
  }
}

TEST_F(AnimatorTest, TriggersAndConditionsDriveTransitions) {
  auto idle = std::make_shared<AnimationClip>("Idle", true);
  idle->AddTrack("", AnimatedProperty::PositionY, {{0, 0}, {1, 0}});
  auto jump = std::make_shared<AnimationClip>("Jump");
  jump->AddTrack("", AnimatedProperty::PositionY, {{0, 0}, {0.25f, 1}, {0.5f, 0}});
  animator->AddClip(idle);
  animator->AddClip(jump);
  // Two states may share one clip; they are told apart by state name.
  animator->AddState("Dance", idle);
  animator->AddTransition({"Idle", "Jump", {{"Jump", Animator::Condition::Mode::If}}, false, 1});
  // With no condition, this transition waits for the exit time, here 1 for the end of the clip.
  animator->AddTransition({"Jump", "Idle", {}, true, 1});
  // An empty source name means the transition can start from any state.
  animator->AddTransition({"", "Dance", {{"Mood", Animator::Condition::Mode::Greater, 2}}, false, 1});
  Run(2);
  EXPECT_EQ(animator->currentState(), "Idle");
  animator->SetTrigger("Jump");
  Run(1);
  EXPECT_EQ(animator->currentState(), "Jump");
  EXPECT_FALSE(animator->GetBool("Jump")) << "the trigger was used up";
  Run(2);
  // The jump is at 0.8 both 0.2 s in, rising (0.2 / 0.25), and 0.3 s in, falling (0.2 / 0.25
  // again), so the check does not depend on whether the entering frame's time counts.
  EXPECT_NEAR(object->transform()->localPosition.y, 0.8f, 1e-3);
  Run(4);
  EXPECT_EQ(animator->currentState(), "Idle") << "back after the jump's exit time";
  // Greater is strict, so a Mood of 2 must not pass a threshold of 2.
  animator->SetInt("Mood", 2);
  Run(1);
  EXPECT_EQ(animator->currentState(), "Idle");
  animator->SetInt("Mood", 3);
  Run(1);
  EXPECT_EQ(animator->currentState(), "Dance");
  Run(3);
  EXPECT_EQ(animator->currentState(), "Dance") << "an any-state transition does not restart its own target";
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPoseAndPlayJumps) {
  animator->AddClip(Slide(false));
  Run(3);
  animator->SetEnabled(false);
  Run(3);
  EXPECT_NEAR(X(), 0.6f, 1e-3);
  animator->SetEnabled(true);
  Run(1);
  // Time spent disabled is not caught up: playback goes on from 0.3 s to 0.4 s.
  EXPECT_NEAR(X(), 0.8f, 1e-3);
  animator->Play("Slide", 0.5f);
  // Play applies the pose at once, with no frame in between, while an unknown state name leaves
  // the current state alone.
  EXPECT_NEAR(X(), 1.0f, 1e-3);
  animator->Play("Nothing");
  EXPECT_EQ(animator->currentState(), "Slide");
}

TEST(AnimationCurveTest, EvaluatesBetweenAndBeyondItsKeys) {
  AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  const float inf = std::numeric_limits<float>::infinity();
  // An infinite tangent makes the segment a step, so the value stays 1 until the key at time 1 is
  // reached.
  AnimationCurve step({{0, 1, 0, inf}, {1, 5, inf, 0}});
  struct Case { const AnimationCurve* curve; float t, value; };
  const Case cases[] = {
      {&linear, 1, 2}, {&linear, -1, 0}, {&linear, 3, 4}, {&ease, 0.5f, 0.5f},
      {&ease, 0.25f, 0.15625f}, {&step, 0.99f, 1}, {&step, 1, 5},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.value, 1e-4) << c.t;
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
  AnimationCurve built;
  built.AddKey({1, 10});
  built.AddKey({0, 0});
  // Keys added out of order are kept sorted by time.
  EXPECT_EQ(built.keys().front().time, 0);
  EXPECT_EQ(built.duration(), 1);
}

}  // namespace
}  // namespace twelve
