// Timelines: order of placed tweens, joins, inserts, pauses and calls; repeats; nesting; stopping.
#include <gtest/gtest.h>

#include "platform/tween/Motions.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/TweenRunner.h"
#include "tests/platform/tween/TweenFixture.h"

namespace twelve::test {
namespace {

using TimelineTest = TweenTest;

// The halfway checks below expect values in proportion to elapsed time, such as x = 1 after 0.1 of
// a 0.2 s move to 2, and that holds only under a linear ease.
Motion Linear(Motion m) { return m.Eased(EaseKind::Linear); }

TEST_F(TimelineTest, PlaysInOrderWithJoinsPausesAndCalls) {
  GameObject* g = MakeObject();
  Transform* t = g->transform();
  std::vector<std::string> log;
  auto timeline = Timeline::Create();
  // In seconds: move 0 to 0.2, scale beside it 0 to 0.4, pause to 0.5, call at 0.5, second move
  // 0.5 to 0.7. The pause counts from the end of the longer joined tween, not from the end of the
  // move. At() takes a time from the timeline's start, so the rotation fills 0.1 to 0.3 and adds
  // nothing to the length.
  timeline.Then(Linear(Motions::MoveLocal(t, {2, 0, 0}, 0.2f)).WhenDone([&] { log.push_back("moved"); }))
      .With(Linear(Motions::Scale(t, 3.0f, 0.4f)))
      .ThenWait(0.1f)
      .ThenCall([&] { log.push_back("called"); })
      .Then(Linear(Motions::MoveLocal(t, {2, 4, 0}, 0.2f)))
      .At(0.1f, Linear(Motions::RotateLocal(t, 90, 0.2f)));
  timeline.WhenDone([&] { log.push_back("timeline done"); });
  EXPECT_FLOAT_EQ(timeline.Length(), 0.7f);  // 0.4 of scaling (joined), 0.1 pause, 0.2 of moving
  EXPECT_EQ(TweenRunner::Count(), 1);        // the placed tweens play only as part of it

  Frames(1);
  EXPECT_NEAR(t->localPosition.x, 1, 1e-5f);
  EXPECT_NEAR(t->localScale.x, 1.5f, 1e-5f);  // joined: runs at the same time
  EXPECT_EQ(t->localRotation(), 0.0f);        // placed at 0.1: not yet
  Frames(1);
  EXPECT_EQ(t->localPosition, (Vec3{2, 0, 0}));
  EXPECT_NEAR(t->localRotation(), 45, 1e-3f);
  EXPECT_EQ(log, (std::vector<std::string>{"moved"}));
  Frames(2);
  EXPECT_EQ(t->localScale, (Vec3{3, 3, 3}));
  EXPECT_EQ(log.size(), 1u);  // the call sits after the 0.1 pause
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "called"}));
  EXPECT_EQ(t->localPosition, (Vec3{2, 0, 0}));
  Frames(1);
  // Time 0.6: the second move runs on from where the first ended, so y is halfway from 0 to 4.
  EXPECT_NEAR(t->localPosition.y, 2, 1e-5f);
  Frames(1);
  EXPECT_EQ(t->localPosition, (Vec3{2, 4, 0}));
  EXPECT_EQ(t->localRotation(), 90.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "called", "timeline done"}));
  EXPECT_EQ(TweenRunner::Count(), 0);
}

TEST_F(TimelineTest, ALongFrameStillRunsEveryCallInOrder) {
  std::vector<int> order;
  auto timeline = Timeline::Create();
  // The calls sit at 0, 0.05, 0.1 and 0.15 and the last wait ends at 0.2, so one 0.3 frame has to
  // pass them all. i is captured by value because calls can run after the loop variable is gone.
  for (int i = 0; i < 4; ++i) timeline.ThenCall([&order, i] { order.push_back(i); }).ThenWait(0.05f);
  Frames(1, 0.3f);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(TimelineTest, AnEndlessLoopOfCallsAndPausesRepeatsFromTheStart) {
  // A tapping hand: the pressed look, 0.2 s, the normal look, 0.4 s, again and again.
  std::vector<std::string> looks;
  auto loop = Timeline::Create();
  loop.ThenCall([&] { looks.push_back("press"); })
      .ThenWait(0.2f)
      .ThenCall([&] { looks.push_back("normal"); })
      .ThenWait(0.4f)
      .Repeat(-1);
  Frames(1);
  EXPECT_EQ(looks, (std::vector<std::string>{"press"}));
  Frames(12);  // 1.3 s: runs start at 0, 0.6 and 1.2
  // "normal" falls at 0.2 and 0.8; the next is due at 1.4, so the list ends with a press.
  EXPECT_EQ(looks, (std::vector<std::string>{"press", "normal", "press", "normal", "press"}));
  loop.Stop();
  // One more second would pass the "normal" at 1.4 and the press at 1.8, so an unchanged count
  // shows that the stop held.
  Frames(10);
  EXPECT_EQ(looks.size(), 5u);
}

TEST_F(TimelineTest, RestartingRewindsTheTweensAndPingPongPlaysThemBack) {
  GameObject* g = MakeObject();
  Transform* t = g->transform();
  auto restart = Timeline::Create();
  restart.Then(Linear(Motions::MoveLocal(t, TweenAxis::X, 1, 0.2f)))
      .Then(Linear(Motions::MoveLocal(t, TweenAxis::X, 3, 0.2f)));
  restart.Repeat(2);
  Frames(5);  // 0.5: second run, 0.1 in
  // The first tween starts again from 0 and is halfway to 1. Starting from the 3 that the first
  // run ended on, it would give 2.
  EXPECT_NEAR(t->localPosition.x, 0.5f, 1e-5f);
  Frames(3);
  EXPECT_EQ(t->localPosition.x, 3.0f);

  // A fresh object, because the first one was left at x = 3 and the way back must end at 0.
  GameObject* h = MakeObject("h");
  Transform* u = h->transform();
  auto pingPong = Timeline::Create();
  pingPong.Then(Linear(Motions::MoveLocal(u, TweenAxis::X, 1, 0.2f)))
      .Then(Linear(Motions::MoveLocal(u, TweenAxis::X, 3, 0.2f)));
  pingPong.Repeat(2, LoopMode::PingPong);
  Frames(5);  // on the way back, 0.1 from the end
  // The way back plays the last tween first, so this is halfway between 3 and 1.
  EXPECT_NEAR(u->localPosition.x, 2, 1e-5f);
  Frames(3);
  EXPECT_EQ(u->localPosition.x, 0.0f);
}

TEST_F(TimelineTest, StoppingWithAndWithoutFinishing) {
  float a = 0, b = 0;
  int calls = 0;
  // Capturing the reference parameter v refers to the caller's float, so the getters and setters
  // stay valid after make returns, as long as a and b live.
  auto make = [&](float& v) {
    auto tl = Timeline::Create();
    tl.Then(Motions::Float([&v] { return v; }, [&v](float x) { v = x; }, 1, 0.5f))
        .ThenCall([&] { ++calls; })
        .Then(Motions::Float([&v] { return v; }, [&v](float x) { v = x; }, 5, 0.5f));
    return tl;
  };
  auto stopped = make(a);
  auto finished = make(b);
  Frames(2);
  // At 0.2 both timelines are inside their first 0.5 s tween, before the call. The ease is not
  // linear by request here, so the value is read rather than worked out.
  float mid = a;
  stopped.Stop();
  finished.Stop(true);
  // This brings the total to 1.2 s, past the 1 s length, so a timeline still running would show in
  // the values.
  Frames(10);
  EXPECT_EQ(a, mid);
  EXPECT_EQ(b, 5.0f);
  EXPECT_EQ(calls, 1);  // only the finished one passed its call
  EXPECT_FALSE(stopped.Alive());
  EXPECT_FALSE(finished.Alive());
}

TEST_F(TimelineTest, NestedTimelinesAndOwnedTimelines) {
  GameObject* g = MakeObject();
  Transform* t = g->transform();
  auto inner = Timeline::Create();
  inner.Then(Linear(Motions::MoveLocal(t, TweenAxis::X, 1, 0.2f)))
      .Then(Linear(Motions::MoveLocal(t, TweenAxis::X, 0, 0.2f)));
  auto outer = Timeline::Create();
  int done = 0;
  // The inner timeline becomes one 0.4 s step, which puts the call at 0.4. g is both the owner and
  // the object being moved, so nothing may go on moving it once it is destroyed.
  outer.Then(inner).ThenCall([&] { ++done; }).OwnedBy(g);
  EXPECT_FLOAT_EQ(outer.Length(), 0.4f);
  Frames(2);
  EXPECT_EQ(t->localPosition.x, 1.0f);
  Destroy(g);  // the owner goes: the timeline ends without its call
  Frames(5);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(TweenRunner::Count(), 0);
}

TEST_F(TimelineTest, RefusesTweensThatCannotBePlaced) {
  float v = 0;
  Motion once = Motions::Float([&] { return v; }, [&](float x) { v = x; }, 1, 0.1f);
  auto first = Timeline::Create();
  auto second = Timeline::Create();
  first.Then(once);
  second.Then(once);  // already placed
  // A refused tween takes no time in the timeline that refused it.
  EXPECT_FLOAT_EQ(second.Length(), 0.0f);
  second.Then(Motion());  // an empty handle
  Motion forever = Motions::Number(0, 1, 0.2f, [](float) {}).Repeat(-1);
  second.Then(forever);  // plays one run inside
  EXPECT_FLOAT_EQ(second.Length(), 0.2f);
  EXPECT_NE(Log::Captured().find("already placed"), std::string::npos);
  // 0.3 s outlasts both timelines, 0.1 and 0.2. v reaches 1 through the first one, and the empty
  // runner shows that the endless tween does not go on looping by itself.
  Frames(3);
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(TweenRunner::Count(), 0);
}

}  // namespace
}  // namespace twelve::test
