// Function-callback tweens: transforms and values, chaining, stopping with and without finishing, holding,
// tags, owners, and the frame a tween lands on.
#include <gtest/gtest.h>

#include "platform/tween/Motions.h"
#include "platform/tween/TweenRunner.h"
#include "tests/platform/tween/TweenFixture.h"

namespace twelve::test {
namespace {

using MotionTest = TweenTest;

// Drives tweens frame by frame and looks at the values they write, the callbacks they fire and how
// many stay registered. Each tween is started through Motions, which returns a handle for
// stopping, holding or asking its state, and moves on only when frames are run. Frames steps 0.1 s
// unless told otherwise, so expected values follow from counting frames. The variables that the
// callbacks capture by reference must outlive the tween.
TEST_F(MotionTest, ATweenLandsExactlyOnItsEndOnTheFrameItsTimeIsUp) {
  struct Case {
    float seconds;
    float dt;
    int frames;
  };
  // The frames add up to the duration, as in 60 steps of 1/60 s for 1 s, but sums of floats may
  // fall a hair short; the tween must still land on the last one. A duration of 0 lands on the
  // first frame.
  const Case cases[] = {
      {0.3f, 0.1f, 3}, {1.0f, 1 / 60.0f, 60}, {0.25f, 0.05f, 5}, {0.2f, 1 / 30.0f, 6}, {0.0f, 0.1f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    Engine::Reset();
    float value = 0;
    int done = 0;
    Motions::Float([&] { return value; }, [&](float v) { value = v; }, 7.3f, c.seconds).WhenDone([&] { ++done; });
    // Stops one frame early, so that the checks below see the tween still short of its end. With a
    // single frame this loop does nothing.
    for (int i = 1; i < c.frames; ++i) Engine::Frame(c.dt);
    EXPECT_NE(value, 7.3f);
    EXPECT_EQ(done, 0);
    Engine::Frame(c.dt);
    EXPECT_EQ(value, 7.3f);
    EXPECT_EQ(done, 1);
    Frames(3, c.dt);
    EXPECT_EQ(done, 1);
  }
}

TEST_F(MotionTest, TransformTweensMoveScaleAndTurnTheirObject) {
  GameObject* parent = MakeObject("parent");
  parent->transform()->localPosition = {0, 10, 0};
  GameObject* g = MakeObject("g", parent);
  Transform* t = g->transform();
  // The target is a world position: under a parent at (0, 10, 0) the local position ends at (3,
  // -7, 0).
  Motions::Move(t, {3, 3, 0}, 0.5f);
  Motions::Scale(t, 2.0f, 0.5f);
  Motions::RotateLocal(t, 360, 0.5f).Eased(EaseKind::Linear);
  Frames(2);
  // Two of five frames at an even pace: 0.4 * 360 = 144.
  EXPECT_NEAR(t->localRotation(), 144, 1e-3f);  // literal angles: a full turn is a full turn
  Frames(3);
  EXPECT_EQ(t->position(), (Vec3{3, 3, 0}));
  EXPECT_EQ(t->localScale, (Vec3{2, 2, 2}));
  EXPECT_EQ(t->localRotation(), 360.0f);
}

TEST_F(MotionTest, OneAxisMovesAlone) {
  GameObject* g = MakeObject();
  Transform* t = g->transform();
  t->localPosition = {1, 0, 2};
  // Each run lasts a single 0.05 s frame, so the first frame ends at the top and the second ends
  // back at 0.
  Motions::MoveLocal(t, TweenAxis::Y, 0.1f, 0.05f).Repeat(2, LoopMode::PingPong);
  Frames(1, 0.05f);
  t->localPosition.x = 5;  // something else moves x meanwhile
  EXPECT_FLOAT_EQ(t->localPosition.y, 0.1f);
  Frames(1, 0.05f);
  EXPECT_EQ(t->localPosition, (Vec3{5, 0, 2}));  // there and back once
  EXPECT_EQ(TweenRunner::Count(), 0);
}

TEST_F(MotionTest, ChainedSettingsDelayEaseRepeatOffsetAndRealTime) {
  float a = 1, b = 0, c = 0;
  // Offset makes the 2 a distance from the value at the start instead of an end value.
  Motions::Float([&] { return a; }, [&](float v) { a = v; }, 2, 1).Offset().Eased(EaseKind::Linear).After(0.5f);
  // Three runs of 0.2 s: after 0.5 s two are over and the third has used 0.1 of its 0.2 s.
  Motions::Float([&] { return b; }, [&](float v) { b = v; }, 1, 0.2f).Eased(EaseKind::Linear).Repeat(3);
  // A plain function of the progress can stand in for a named ease.
  Motions::Float([&] { return c; }, [&](float v) { c = v; }, 1, 0.5f).RealTime().Eased([](float t) {
    return t * t;
  });
  Time::SetTimeScale(0.5f);
  Frames(10);                   // 0.5 s of scaled time, 1 s of real time
  EXPECT_EQ(a, 1.0f);           // its delay has just run out
  EXPECT_NEAR(b, 0.5f, 1e-5f);  // third run, half way
  EXPECT_EQ(c, 1.0f);
  Time::SetTimeScale(1);
  Frames(10);
  EXPECT_EQ(a, 3.0f);  // 1 + the offset 2
  EXPECT_EQ(b, 1.0f);
}

TEST_F(MotionTest, StoppingWithOrWithoutFinishing) {
  float stopped = 0, finished = 0;
  std::vector<std::string> events;
  Motion plain = Motions::Float([&] { return stopped; }, [&](float v) { stopped = v; }, 1, 1)
                     .WhenDone([&] { events.push_back("plain done"); })
                     .WhenEnded([&] { events.push_back("plain ended"); });
  Motion completing = Motions::Float([&] { return finished; }, [&](float v) { finished = v; }, 1, 1)
                          .WhenDone([&] { events.push_back("completing done"); })
                          .WhenEnded([&] { events.push_back("completing ended"); });
  Frames(3);
  float mid = stopped;
  // A plain stop leaves the value where it is and fires only the ended callback. Stopping with
  // true first writes the end value and fires done, then ended.
  plain.Stop();
  completing.Stop(true);
  EXPECT_FALSE(plain.Alive());
  EXPECT_FALSE(completing.Alive());
  Frames(10);
  EXPECT_EQ(stopped, mid);
  EXPECT_EQ(finished, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"plain ended", "completing done", "completing ended"}));
  plain.Stop(true);  // a handle of an ended tween does nothing
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(MotionTest, StopByOwnerOrTagWithOrWithoutFinishing) {
  GameObject* a = MakeObject("a");
  GameObject* b = MakeObject("b");
  float v = 0;
  int done = 0;
  Motions::MoveLocal(a->transform(), {1, 0, 0}, 1);
  // A tween on a plain variable has no object to belong to, so it is tied to one by hand; the move
  // above is counted under its object without that.
  Motions::Float([&] { return v; }, [&](float x) { v = x; }, 1, 1).OwnedBy(a).WhenDone([&] { ++done; });
  Motions::Scale(b->transform(), 2.0f, 1).Tagged("pulse");
  Frames(2);
  EXPECT_EQ(Motions::CountOn(a), 2);
  EXPECT_EQ(Motions::StopAll(a, true), 2);
  EXPECT_EQ(a->transform()->localPosition, (Vec3{1, 0, 0}));
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Motions::StopTagged("other"), 0);
  EXPECT_EQ(Motions::StopTagged("pulse"), 1);
  // Stopping by tag does not finish by default, so the scale stays short of its end.
  EXPECT_NE(b->transform()->localScale, (Vec3{2, 2, 2}));
  EXPECT_EQ(TweenRunner::Count(), 0);
}

TEST_F(MotionTest, HoldAndResume) {
  float v = 0;
  Motion m = Motions::Float([&] { return v; }, [&](float x) { v = x; }, 1, 1).Eased(EaseKind::Linear);
  Frames(2);
  // Holding keeps the tween alive but takes it out of the running state. The five held frames do
  // not count: 0.2 s before and 0.8 s after make up the full second.
  m.Hold();
  EXPECT_TRUE(m.Alive());
  EXPECT_FALSE(m.Running());
  Frames(5);
  EXPECT_NEAR(v, 0.2f, 1e-5f);
  m.Resume();
  EXPECT_TRUE(m.Running());
  Frames(8);
  EXPECT_EQ(v, 1.0f);
  EXPECT_FALSE(m.Alive());
}

TEST_F(MotionTest, AnOwnerDestroyedMidTweenEndsItWithoutCallbacks) {
  GameObject* g = MakeObject();
  int calls = 0;
  // All three callbacks share one counter. Three frames give three updates, so a count that stays
  // at 3 also shows that neither done nor ended was fired.
  Motion m = Motions::MoveLocal(g->transform(), {5, 0, 0}, 1)
                 .WhenUpdated([&] { ++calls; })
                 .WhenDone([&] { ++calls; })
                 .WhenEnded([&] { ++calls; });
  Frames(3);
  EXPECT_EQ(calls, 3);
  Destroy(g);
  Frames(10);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(m.Alive());
  EXPECT_EQ(TweenRunner::Count(), 0);
}

TEST_F(MotionTest, KeepsRunningOnAnInactiveObjectSoItsStartCanShowIt) {
  GameObject* panel = MakeObject("panel");
  panel->SetActive(false);
  // The delay and the run together take three frames. The start callback has to fire while the
  // panel is still inactive, since nothing else would switch it on.
  Motions::Scale(panel->transform(), 1.0f, 0.2f).After(0.1f).WhenStarted([&] { panel->SetActive(true); });
  Frames(3);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(panel->transform()->localScale, (Vec3{1, 1, 1}));
}

TEST_F(MotionTest, ColoursAndNumbers) {
  Color color{1, 0, 0, 1};
  std::vector<float> counted;
  Motions::Tint([&] { return color; }, [&](Color c) { color = c; }, Color(0, 1, 0, 1), 0.5f);
  Frames(5);
  EXPECT_EQ(color, Color(0, 1, 0, 1));
  // Fade changes only the alpha: the green that Tint left behind is still there at the end.
  Motions::Fade([&] { return color; }, [&](Color c) { color = c; }, 0, 0.5f).Eased(EaseKind::Linear);
  Motions::Number(0, 75, 0.5f, [&](float x) { counted.push_back(x); }).Eased(EaseKind::Linear).RealTime();
  // With time standing still only the real-time count moves on. Its second call comes at 0.2 of
  // 0.5 s, which is 0.4 * 75 = 30.
  Time::SetTimeScale(0);
  Frames(5);
  EXPECT_EQ(color, Color(0, 1, 0, 1));  // scaled fade stands still
  ASSERT_EQ(counted.size(), 5u);
  EXPECT_NEAR(counted[1], 30, 1e-4f);
  EXPECT_EQ(counted.back(), 75.0f);
  Time::SetTimeScale(1);
  Frames(5);
  EXPECT_EQ(color, Color(0, 1, 0, 0));
}

TEST_F(MotionTest, CallbacksMayStopOrStartTweensWhileTheyRun) {
  float v = 0;
  int chained = 0;
  // Declared before the tween is made, so that the callback can reach its own handle through the
  // reference.
  Motion self;
  self = Motions::Float([&] { return v; }, [&](float x) { v = x; }, 1, 1).WhenUpdated([&] {
    if (v > 0.5f) self.Stop();
  });
  // The done callback adds a tween while the runner is still working through the current ones; the
  // new tween must neither be lost nor upset that pass.
  Motions::Number(0, 1, 0.1f, [](float) {}).WhenDone([&] {
    Motions::Number(0, 1, 0.1f, [](float) {}).WhenDone([&] { ++chained; });
  });
  Frames(20);
  EXPECT_FALSE(self.Alive());
  EXPECT_EQ(chained, 1);
  EXPECT_EQ(TweenRunner::Count(), 0);
}

TEST_F(MotionTest, EngineResetDropsEveryTween) {
  int calls = 0;
  Motions::Number(0, 1, 1, [&](float) { ++calls; }).WhenEnded([&] { ++calls; });
  Frames(2);
  Engine::Reset();
  EXPECT_EQ(TweenRunner::Count(), 0);
  Frames(5);
  // Two updates came before the reset. A tween dropped by a reset does not report that it ended,
  // or this would be 3.
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace twelve::test

namespace twelve::test {
namespace {

// A transform whose local translation comes from a layout (as a UI rect's does): localPosition only
// catches up when the effective position is asked for.
class LaidOutTransform : public Transform {
 public:
  Vec2 layout;
  // Const for callers, yet it brings localPosition up to date, hence the cast. Any code that reads
  // localPosition without calling this first may see an old value.
  Vec3 EffectiveLocalPosition() const override {
    auto* self = const_cast<LaidOutTransform*>(this);
    // A difference from the last synced value means someone wrote to localPosition since then.
    // With 100 synced and 150 written, the layout moves by 50 and the write is kept.
    if (Vec2(localPosition) != synced_) self->layout += Vec2(localPosition) - synced_;  // a write moves the layout
    self->localPosition.x = layout.x;
    self->localPosition.y = layout.y;
    synced_ = layout;
    return localPosition;
  }

 private:
  // The x and y last copied from the layout, kept to tell a direct write from a layout change.
  mutable Vec2 synced_;
};

TEST(MotionLayout, ALocalMoveStartsWhereALaidOutObjectWasJustPlaced) {
  Engine::Reset();
  GameObject* g = GameObject::Create<LaidOutTransform>("spark");
  auto* t = static_cast<LaidOutTransform*>(g->transform());
  t->layout = {100, 0};  // placed this frame; localPosition is still stale
  // Halfway from 100 to 200 is 150. Starting from the stale 0 would give 100 instead, far outside
  // the tolerance.
  Motions::MoveLocal(t, {200, 0, 0}, 1).Eased(EaseKind::Linear);
  for (int i = 0; i < 30; ++i) Engine::Frame(1.0f / 60);
  EXPECT_NEAR(t->EffectiveLocalPosition().x, 150, 1.0f);
}

}  // namespace
}  // namespace twelve::test
