// Option-table tweens: defaults, values, transforms, named callbacks, loops, time, stopping, and the life of
// the tweened object.
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/tween/TableTween.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/TweenTargets.h"
#include "tests/platform/tween/TweenFixture.h"

namespace twelve::test {
namespace {

using Kind = TableTween::Kind;

class TableTweenTest : public TweenTest {
 protected:
  // A 0 -> 1 value tween reporting to "ChangeAlpha" and "DoneShow" on the recorder's object.
  static Motion Fade01(Recorder* r, TweenOptions extra = {}) {
    extra.Set("from", 0).Set("to", 1).Set("updateOp", "ChangeAlpha").Set("completeOp", "DoneShow");
    return TableTween::Run(r->gameObject(), Kind::Value, extra);
  }
};

TEST_F(TableTweenTest, ALeftOutTableUsesOutExpoOverOneSecondWithoutDelay) {
  Recorder* r = MakeRecorder();
  Fade01(r);
  Frames(1);
  EXPECT_NEAR(r->Last("ChangeAlpha"), Ease::Evaluate(EaseKind::OutExpo, 0.1f), 1e-6f);  // started at once
  Frames(4);
  // 1 - 2^-5 = 0.96875, a value that a linear ease would be far from.
  EXPECT_NEAR(r->Last("ChangeAlpha"), 0.96875f, 1e-5f);  // out-expo at half time
  Frames(4);
  // Nine frames have passed, so the run is one frame short of its second.
  EXPECT_EQ(r->Count("DoneShow"), 0);
  Frames(1);
  EXPECT_EQ(r->Last("ChangeAlpha"), 1.0f);
  EXPECT_EQ(r->Count("DoneShow"), 1);
  // One update for each frame, the landing frame included.
  EXPECT_EQ(r->Count("ChangeAlpha"), 10);
  Frames(5);
  EXPECT_EQ(r->Count("DoneShow"), 1);
  EXPECT_EQ(TweenRunner::Count(), 0);
}

TEST_F(TableTweenTest, IntegerEndsCountAsFloats) {
  Recorder* r = MakeRecorder();
  TableTween::Run(r->gameObject(), Kind::Value,
                  TweenOptions()
                      .Set("from", 0)
                      .Set("to", 3)
                      .Set("duration", 1u)
                      .Set("ease", "linear")
                      .Set("updateOp", "ChangeAlpha"));
  Frames(5);
  EXPECT_NEAR(r->Last("ChangeAlpha"), 1.5f, 1e-5f);
  Frames(5);
  EXPECT_EQ(r->Last("ChangeAlpha"), 3.0f);
}

TEST_F(TableTweenTest, ValueTweensOfVectorsAndColoursHandTheirValue) {
  Recorder* r = MakeRecorder();
  TableTween::Run(r->gameObject(), Kind::Value,
                  TweenOptions()
                      .Set("from", Vec3{0, 0, 0})
                      .Set("to", Vec3{2, 4, 0})
                      .Set("ease", "linear")
                      .Set("updateOp", "Moved"));
  TableTween::Run(r->gameObject(), Kind::Value,
                  TweenOptions()
                      .Set("from", Color(0, 0, 0, 0))
                      .Set("to", Color(1, 1, 1, 1))
                      .Set("ease", "linear")
                      .Set("updateOp", "Tinted"));
  Frames(5);
  // Without these two checks the searches below would pass quietly when no call was recorded.
  ASSERT_GE(r->Count("Moved"), 1);
  ASSERT_GE(r->Count("Tinted"), 1);
  // Both tweens report to the same recorder, so their calls are mixed; searching from the back
  // finds the latest one of each operation.
  for (auto it = r->calls.rbegin(); it != r->calls.rend(); ++it) {
    if (it->op == "Moved") {
      // std::get throws when the argument holds another type, so this also checks that a vector
      // tween hands over a Vec3.
      Vec3 v = std::get<Vec3>(it->arg);
      EXPECT_NEAR(v.x, 1, 1e-5f);
      EXPECT_NEAR(v.y, 2, 1e-5f);
      break;
    }
  }
  for (auto it = r->calls.rbegin(); it != r->calls.rend(); ++it) {
    if (it->op == "Tinted") {
      EXPECT_NEAR(std::get<Color>(it->arg).a, 0.5f, 1e-5f);
      break;
    }
  }
}

TEST_F(TableTweenTest, StartUpdateAndCompleteReachTheirOperationsInOrder) {
  Recorder* r = MakeRecorder();
  Fade01(r, TweenOptions().Set("duration", 0.2).Set("startOp", "Begun").Set("ease", "linear"));
  Frames(2);
  // Two frames cover the 0.2 s: one start, two updates and one completion. The check must stop the
  // test on failure, because the lines below index into the list.
  ASSERT_EQ(r->calls.size(), 4u);
  EXPECT_EQ(r->calls[0].op, "Begun");
  EXPECT_EQ(r->calls[1].op, "ChangeAlpha");
  EXPECT_NEAR(OperationTable::AsFloat(r->calls[1].arg), 0.5f, 1e-5f);
  EXPECT_EQ(r->calls[2].op, "ChangeAlpha");
  EXPECT_EQ(OperationTable::AsFloat(r->calls[2].arg), 1.0f);
  EXPECT_EQ(r->calls[3].op, "DoneShow");
}

TEST_F(TableTweenTest, CallbacksGoToTheNamedReceiverAndEveryComponentDeclaringThem) {
  Recorder* tweened = MakeRecorder("tweened");
  GameObject* receiver = MakeObject("receiver");
  Recorder* first = receiver->AddComponent<Recorder>();
  Recorder* second = receiver->AddComponent<Recorder>();
  // Only the completion is redirected. Both recorders on the receiver get it, although they are of
  // the same type and sit on one object.
  Fade01(tweened, TweenOptions().Set("duration", 0.3).Set("completeReceiver", receiver));
  Frames(3);
  EXPECT_EQ(first->Count("DoneShow"), 1);
  EXPECT_EQ(second->Count("DoneShow"), 1);
  EXPECT_EQ(tweened->Count("DoneShow"), 0);
  EXPECT_EQ(tweened->Count("ChangeAlpha"), 3);  // the update still goes to the tweened object
}

TEST_F(TableTweenTest, AnOperationNobodyDeclaresIsLoggedOnce) {
  Recorder* r = MakeRecorder();
  TableTween::Run(r->gameObject(), Kind::Value,
                  TweenOptions().Set("from", 0).Set("to", 1).Set("duration", 0.5).Set("updateOp", "Nope"));
  Frames(5);
  std::string log = Log::Captured();
  size_t first = log.find("\"Nope\"");
  // Must end the test when nothing is found, because npos + 1 wraps to 0 and the next search would
  // start over from the beginning.
  ASSERT_NE(first, std::string::npos);
  // Five frames try the missing operation, yet its name may appear in the log only once.
  EXPECT_EQ(log.find("\"Nope\"", first + 1), std::string::npos);
}

// Each case runs a 1 s linear tween to its end on a child at local (1, 0, 0) of a parent at (10, 0, 0).
struct TransformCase {
  const char* name;
  Kind kind;
  TweenOptions options;
  // The defaults are the child's starting state, so a row names only what its tween changes.
  Vec3 endLocalPosition{1, 0, 0};
  Vec3 endScale{1, 1, 1};
  // In degrees, and not wrapped to a single turn.
  float endLocalZ = 0;
};

TEST_F(TableTweenTest, TransformKindsLandOnTheirEnds) {
  // World targets lose the parent's offset: 0 - 10 = -10. Relative moves add, relative scales
  // multiply: (1, 1, 1) by (2, 3, 1) gives (2, 3, 1), not (3, 4, 2). Relative turns count whole
  // turns, so 0.04 * 360 = 14.4 and -2 * 360 = -720, while a turn to an end takes degrees. The
  // kinds that start from a given value end where the object stood before.
  const TransformCase cases[] = {
      {"move-to world", Kind::Move, TweenOptions().Set("to", Vec3{0, 5, 0}), {-10, 5, 0}},
      {"move-to local", Kind::Move, TweenOptions().Set("to", Vec3{0, 5, 0}).Set("local", true), {0, 5, 0}},
      {"move-by world", Kind::MoveRelative, TweenOptions().Set("by", Vec3{1, 1, 0}), {2, 1, 0}},
      {"move-from local",
       Kind::MoveBack,
       TweenOptions().Set("from", Vec3{0, -3, 0}).Set("local", true),
       {1, 0, 0}},
      {"scale-to number", Kind::Resize, TweenOptions().Set("to", 2), {1, 0, 0}, {2, 2, 2}},
      {"scale-by vector", Kind::ResizeRelative, TweenOptions().Set("by", Vec3{2, 3, 1}), {1, 0, 0}, {2, 3, 1}},
      {"scale-from", Kind::ResizeBack, TweenOptions().Set("from", 0), {1, 0, 0}, {1, 1, 1}},
      {"rotate-by a fraction of a turn",
       Kind::TurnRelative,
       TweenOptions().Set("by", 0.04),
       {1, 0, 0},
       {1, 1, 1},
       14.4f},
      {"rotate-by two turns back", Kind::TurnRelative, TweenOptions().Set("by", -2), {1, 0, 0}, {1, 1, 1}, -720},
      {"rotate-to", Kind::Turn, TweenOptions().Set("to", 90).Set("local", true), {1, 0, 0}, {1, 1, 1}, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    GameObject* parent = MakeObject("parent");
    parent->transform()->localPosition = {10, 0, 0};
    GameObject* child = MakeObject("child", parent);
    child->transform()->localPosition = {1, 0, 0};
    // The table rows are const, so the shared ease goes into a copy.
    TweenOptions o = c.options;
    o.Set("ease", "linear");
    ASSERT_TRUE(TableTween::Run(child, c.kind, o).Alive());
    Frames(5);
    // Halfway through, the tween must still be registered; after the other five frames it must be
    // gone.
    EXPECT_TRUE(TweenRunner::CountOwnedBy(child) == 1);
    Frames(5);
    Transform* t = child->transform();
    EXPECT_EQ(t->localPosition, c.endLocalPosition);
    EXPECT_EQ(t->localScale, c.endScale);
    EXPECT_FLOAT_EQ(t->localEulerAngles.z, c.endLocalZ);
    EXPECT_EQ(TweenRunner::CountOwnedBy(child), 0);
  }
}

TEST_F(TableTweenTest, FromTweensJumpAtOnceAndRotateToTakesTheShorterWay) {
  GameObject* g = MakeObject();
  g->transform()->localPosition = {1, 0, 0};
  TableTween::Run(g, Kind::MoveBack, TweenOptions().Set("from", Vec3{0, -3, 0}).Set("delay", 0.5));
  // The jump happens inside Run, before any frame has passed and in spite of the delay, so the
  // object is not seen at its old place while it waits.
  EXPECT_EQ(g->transform()->localPosition, (Vec3{0, -3, 0}));

  GameObject* r = MakeObject("turner");
  r->transform()->SetLocalRotation(350);
  // From 350 to 10 the short way is 20 degrees forward, so halfway is 360. Wrapped, that may come
  // out as 0 or as a value just under 360, and the check below takes either.
  TableTween::Run(r, Kind::Turn, TweenOptions().Set("to", 10).Set("duration", 1).Set("ease", "linear"));
  Frames(5);
  float mid = Mathf::Repeat(r->transform()->localRotation(), 360);
  EXPECT_TRUE(mid < 1e-3f || mid > 360 - 1e-3f) << mid;  // through 0, not back through 180
  Frames(5);
  // The end is the angle that was asked for, not the 370 that the way through 360 would add up to.
  EXPECT_EQ(r->transform()->localRotation(), 10.0f);
}

TEST_F(TableTweenTest, PunchAndShakeReturnExactlyToWhereTheyStarted) {
  // A fixed seed makes the shake take the same path in each run of the test.
  Random::InitState(7);
  GameObject* g = MakeObject();
  g->transform()->localPosition = {1, 2, 0};
  TableTween::Run(g, Kind::KickScale, TweenOptions().Set("by", 0.5).Set("duration", 0.6));
  TableTween::Run(g, Kind::Shake, TweenOptions().Set("by", Vec3{0.2f, 0.1f, 0}).Set("duration", 0.6));
  Frames(1);
  // One frame of 0.1 s out of 0.6 s is a progress of 1/6; the punch adds its shape there, times
  // the strength of 0.5, to the starting scale.
  EXPECT_NEAR(g->transform()->localScale.x, 1 + 0.5f * Ease::PunchShape(1 / 6.0f), 1e-5f);
  bool moved = false;
  for (int i = 0; i < 5; ++i) {
    Vec3 p = g->transform()->localPosition;
    // A shake that did nothing would pass the limits below, so some movement has to be seen as
    // well.
    moved = moved || p != Vec3{1, 2, 0};
    // The table's vector is the largest distance on each axis, to either side of the start. An
    // axis given 0 does not move at all.
    EXPECT_LE(std::fabs(p.x - 1), 0.2f);
    EXPECT_LE(std::fabs(p.y - 2), 0.1f);
    EXPECT_EQ(p.z, 0);
    Frames(1);
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(g->transform()->localScale, (Vec3{1, 1, 1}));
  EXPECT_EQ(g->transform()->localPosition, (Vec3{1, 2, 0}));
}

TEST_F(TableTweenTest, PingPongAndRestartLoopsRunUntilStopped) {
  Recorder* pingPong = MakeRecorder("pingpong");
  Recorder* restart = MakeRecorder("restart");
  Fade01(pingPong, TweenOptions().Set("ease", "linear").Set("loop", "pingpong"));
  Fade01(restart, TweenOptions().Set("ease", "linear").Set("loop", "restart"));
  Frames(13);  // 1.3 s: the second run
  // The second run of a ping-pong goes backwards: 1 - 0.3 = 0.7. The restarting loop begins again
  // at 0 and has reached 0.3.
  EXPECT_NEAR(pingPong->Last("ChangeAlpha"), 0.7f, 1e-4f);
  EXPECT_NEAR(restart->Last("ChangeAlpha"), 0.3f, 1e-4f);
  Frames(10);  // 2.3 s: the third run
  EXPECT_NEAR(pingPong->Last("ChangeAlpha"), 0.3f, 1e-4f);
  EXPECT_NEAR(restart->Last("ChangeAlpha"), 0.3f, 1e-4f);
  Frames(30);
  // An endless loop has no completion, even after more than five runs.
  EXPECT_EQ(pingPong->Count("DoneShow") + restart->Count("DoneShow"), 0);
  // Stop returns how many tweens it ended, here the one loop on each object.
  EXPECT_EQ(TableTween::Stop(pingPong->gameObject()), 1);
  EXPECT_EQ(TableTween::Stop(restart->gameObject()), 1);
  EXPECT_EQ(TweenRunner::Count(), 0);
}

TEST_F(TableTweenTest, ADelayHoldsTheStartAndTheUpdates) {
  Recorder* r = MakeRecorder();
  Fade01(r, TweenOptions().Set("delay", 0.5).Set("duration", 0.5).Set("startOp", "Begun").Set("ease", "linear"));
  Frames(4);
  EXPECT_TRUE(r->calls.empty());
  Frames(1);
  // The fifth frame uses up the delay exactly. The start and a first update with progress 0 both
  // fall on it, which leaves five full frames for the run.
  ASSERT_EQ(r->Count("Begun"), 1);
  EXPECT_EQ(r->Last("ChangeAlpha"), 0.0f);
  Frames(5);
  EXPECT_EQ(r->Last("ChangeAlpha"), 1.0f);
  EXPECT_EQ(r->Count("DoneShow"), 1);
}

TEST_F(TableTweenTest, ScaledTweensFollowTheTimeScaleAndRealtimeOnesDoNot) {
  struct Case {
    float scale;
    // The frame on which the tween should complete, or -1 if it must not complete at all.
    int scaledFrames;
    int realFrames;
  };
  // At double speed a frame is worth 0.2 s, so the scaled tween needs 5 frames and the real-time
  // one still 10. At scale 0 the scaled tween starts but stays at its first value.
  for (Case c : {Case{2, 5, 10}, Case{0, -1, 10}}) {
    SCOPED_TRACE(c.scale);
    Engine::Reset();
    Recorder* scaled = MakeRecorder("scaled");
    Recorder* real = MakeRecorder("real");
    Time::SetTimeScale(c.scale);
    Fade01(scaled);
    Fade01(real, TweenOptions().Set("realtime", true));
    int scaledDone = -1, realDone = -1;
    for (int frame = 1; frame <= 20; ++frame) {
      Frames(1);
      // Keeps only the first frame on which the completion was seen; -1 means not yet.
      if (scaledDone < 0 && scaled->Count("DoneShow")) scaledDone = frame;
      if (realDone < 0 && real->Count("DoneShow")) realDone = frame;
    }
    EXPECT_EQ(scaledDone, c.scaledFrames);
    EXPECT_EQ(realDone, c.realFrames);
    if (c.scale == 0) {
      EXPECT_EQ(scaled->Last("ChangeAlpha"), 0.0f);  // stood still at its start
    }
  }
}

TEST_F(TableTweenTest, StopEndsTheTweensOfAnObjectAndOptionallyItsChildren) {
  GameObject* parent = MakeObject("parent");
  GameObject* child = MakeObject("child", parent);
  for (GameObject* g : {parent, child})
    TableTween::Run(g, Kind::MoveRelative, TweenOptions().Set("by", Vec3{1, 0, 0}));
  TableTween::Run(child, Kind::Resize, TweenOptions().Set("to", 2));
  Frames(2);
  // Without the second argument the child's two tweens are left running.
  EXPECT_EQ(TableTween::Stop(parent), 1);
  EXPECT_EQ(TweenRunner::CountOwnedBy(child), 2);
  TableTween::Run(parent, Kind::MoveRelative, TweenOptions().Set("by", Vec3{1, 0, 0}));
  // The parent's new tween and the child's two make 3.
  EXPECT_EQ(TableTween::Stop(parent, true), 3);
  Vec3 where = child->transform()->localPosition;
  Frames(3);
  EXPECT_EQ(child->transform()->localPosition, where);  // kept where it was stopped
}

TEST_F(TableTweenTest, DestroyingTheTweenedObjectEndsItSilently) {
  Recorder* r = MakeRecorder("tweened");
  Recorder* elsewhere = MakeRecorder("elsewhere");
  // Both receivers outlive the tweened object, so the silence after its destruction comes from the
  // tween ending and not from a missing receiver.
  Fade01(r, TweenOptions()
                .Set("updateReceiver", elsewhere->gameObject())
                .Set("completeReceiver", elsewhere->gameObject()));
  TableTween::Run(r->gameObject(), Kind::Move, TweenOptions().Set("to", Vec3{5, 5, 0}));
  Frames(3);
  EXPECT_EQ(elsewhere->Count("ChangeAlpha"), 3);
  Destroy(r->gameObject());
  Frames(12);
  EXPECT_EQ(elsewhere->Count("ChangeAlpha"), 3);
  EXPECT_EQ(elsewhere->Count("DoneShow"), 0);
  // The move on the same object is gone as well as the value tween.
  EXPECT_EQ(TweenRunner::Count(), 0);
}

TEST_F(TableTweenTest, ADestroyedReceiverIsSkippedWhileTheTweenGoesOn) {
  Recorder* r = MakeRecorder("tweened");
  Recorder* receiver = MakeRecorder("receiver");
  TableTween::Run(r->gameObject(), Kind::Move,
                  TweenOptions()
                      .Set("to", Vec3{5, 0, 0})
                      .Set("completeOp", "DoneShow")
                      .Set("completeReceiver", receiver->gameObject())
                      .Set("duration", 0.5));
  Frames(2);
  // Destroyed at 0.2 of 0.5 s. When the completion comes due its receiver no longer exists; the
  // call is skipped, and the object still lands on its end.
  Destroy(receiver->gameObject());
  Frames(3);
  EXPECT_EQ(r->transform()->position(), (Vec3{5, 0, 0}));
}

TEST_F(TableTweenTest, AnInactiveObjectPausesItsTweenInPlace) {
  Recorder* r = MakeRecorder();
  Fade01(r, TweenOptions().Set("ease", "linear"));
  Frames(3);
  r->gameObject()->SetActive(false);
  // These ten frames do not count: 3 before, 6 after and 1 more make up the ten of the run. Tweens
  // made through Motions differ here, as they go on while their object is inactive.
  Frames(10);
  EXPECT_NEAR(r->Last("ChangeAlpha"), 0.3f, 1e-5f);
  EXPECT_EQ(r->Count("DoneShow"), 0);
  r->gameObject()->SetActive(true);
  Frames(6);
  EXPECT_NEAR(r->Last("ChangeAlpha"), 0.9f, 1e-5f);
  Frames(1);
  EXPECT_EQ(r->Last("ChangeAlpha"), 1.0f);
  EXPECT_EQ(r->Count("DoneShow"), 1);
}

TEST_F(TableTweenTest, ANewMoveReplacesTheRunningMoveWhenItStarts) {
  GameObject* g = MakeObject();
  TableTween::Run(g, Kind::Move, TweenOptions().Set("to", Vec3{10, 0, 0}).Set("duration", 2));
  // It takes over when its delay ends, not when it is made. At 0.4 s all three tweens are alive;
  // at 0.6 s the first move is gone, while the resize, being of another kind, goes on.
  TableTween::Run(g, Kind::Move, TweenOptions().Set("to", Vec3{0, 3, 0}).Set("duration", 0.5).Set("delay", 0.5));
  TableTween::Run(g, Kind::Resize, TweenOptions().Set("to", 3).Set("duration", 2));
  Frames(4);
  EXPECT_EQ(TweenRunner::CountOwnedBy(g), 3);  // the second move still waits
  Frames(2);
  EXPECT_EQ(TweenRunner::CountOwnedBy(g), 2);
  // Brings the time to 2.1 s, past the 2 s at which the first move would have put the object at x
  // = 10.
  Frames(15);
  EXPECT_EQ(g->transform()->position(), (Vec3{0, 3, 0}));  // the long first move did not take over again
  EXPECT_EQ(g->transform()->localScale, (Vec3{3, 3, 3}));
}

TEST_F(TableTweenTest, ACurveServesAsEase) {
  Recorder* r = MakeRecorder();
  Fade01(r, TweenOptions().Set("ease", [](float t) { return t * t; }));
  Frames(5);
  // 0.5 * 0.5 = 0.25, so the function gets the plain progress.
  EXPECT_NEAR(r->Last("ChangeAlpha"), 0.25f, 1e-5f);
}

TEST_F(TableTweenTest, BadTablesLogAndFallBack) {
  Recorder* r = MakeRecorder();
  // Each refused table gives back a handle that is not alive: one lacks its end, one mixes a
  // number with a vector, one has no object.
  EXPECT_FALSE(TableTween::Run(r->gameObject(), Kind::Move, TweenOptions().Set("duration", 1)).Alive());
  EXPECT_FALSE(
      TableTween::Run(r->gameObject(), Kind::Value, TweenOptions().Set("from", 0).Set("to", Vec3{})).Alive());
  EXPECT_FALSE(TableTween::Run(nullptr, Kind::Move, TweenOptions().Set("to", Vec3{})).Alive());
  // An unknown ease, an unknown loop, a misspelt key and a wrong type: the defaults stand in.
  Fade01(r,
         TweenOptions().Set("ease", "easeOutWobble").Set("loop", "forever").Set("duraton", 3).Set("delay", "x"));
  Frames(5);
  // Reaching 0.96875 after 0.5 s shows the default ease, no delay and a duration of 1 s at once,
  // whatever the bad entries asked for.
  EXPECT_NEAR(r->Last("ChangeAlpha"), 0.96875f, 1e-5f);
  Frames(5);
  // An endless loop would not have completed.
  EXPECT_EQ(r->Count("DoneShow"), 1);
  std::string log = Log::Captured();
  // Each of the bad tables and bad entries must leave its own trace in the log, with the offending
  // word in it; only the call without an object is not looked for.
  for (const char* word : {"needs \"to\"", "one type", "easeOutWobble", "forever", "duraton", "\"delay\""})
    EXPECT_NE(log.find(word), std::string::npos) << word;
}

// A stand-in for a drawing component, reached through a registered accessor.
class Tint : public Component {
 public:
  Color color{1, 0, 0, 1};
};

// Registers the accessor for as long as the object lives. The destructor takes it out again, so
// that later tests do not find it.
class TintAccessors {
 public:
  TintAccessors() {
    id_ = TweenTargets::RegisterColorAccessor([](GameObject* g) -> TweenChannel<Color> {
      Ref<Tint> t = g->GetComponent<Tint>();
      // An empty channel tells the tween code that this object has no colour here.
      if (!t) return {};
      // Both functions hold the reference and test it on each call, because the component may be
      // destroyed while a tween still uses them. Reading then gives a default colour, and writing
      // does nothing.
      return {[t] { return t ? t->color : Color(); },
              [t](Color c) {
                if (t) t->color = c;
              }};
    });
  }
  ~TintAccessors() { TweenTargets::Unregister(id_); }

 private:
  // The number handed out on registration, needed to remove exactly this accessor.
  int id_;
};

TEST_F(TableTweenTest, ColourAndFadeGoThroughTheRegisteredAccessor) {
  // Must exist before the first tween below, since the colour of the object is reached only
  // through it.
  TintAccessors accessors;
  GameObject* g = MakeObject();
  Tint* tint = g->AddComponent<Tint>();
  TableTween::Run(g, Kind::Recolor, TweenOptions().Set("to", Color(0, 0, 1, 1)).Set("duration", 0.5));
  Frames(5);
  EXPECT_EQ(tint->color, Color(0, 0, 1, 1));
  TableTween::Run(g, Kind::Fade, TweenOptions().Set("to", 0.25).Set("duration", 0.5).Set("ease", "linear"));
  Frames(5);
  // Only the alpha moved; the blue set by the first tween is kept.
  EXPECT_EQ(tint->color, Color(0, 0, 1, 0.25f));
  // An object without a colour logs and starts nothing; destroying the component mid-fade is harmless.
  EXPECT_FALSE(TableTween::Run(MakeObject("plain"), Kind::Fade, TweenOptions().Set("to", 0)).Alive());
  TableTween::Run(g, Kind::Fade, TweenOptions().Set("to", 1));
  Frames(2);
  // Two frames into the one-second fade. The frames after it run the accessor's functions with a
  // reference that no longer leads to a component.
  Destroy(tint);
  Frames(10);
  EXPECT_NE(Log::Captured().find("has no alpha"), std::string::npos);
}

}  // namespace
}  // namespace twelve::test
