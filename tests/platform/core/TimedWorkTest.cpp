// Clocks, fixed steps, routines, delayed calls by name and tasks, at several time scales.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Tasks.h"
#include "platform/core/Time.h"

namespace twelve::test {
namespace {

// Simulated time is driven through hand-fed frames, and the tests check when delayed calls,
// coroutine waits, fixed steps and worker callbacks take effect. A small component records what
// reached it: a named operation and the coroutines append to its counters and marks, and the tests
// read these after running a known number of frames. The engine is one shared global state, so it
// is reset before a test, and a component pointer must not be used after a later reset. Frame
// lengths are passed in, so scaled time can be worked out by hand; the pipe and worker tests also
// involve a real process and real threads.
class Timed : public Component {
 public:
  int calls = 0;
  int fixedSteps = 0;
  // Ping and the scaled wait append the scaled clock; the real-time wait appends -1 instead.
  std::vector<double> marks;
  void Ping() { ++calls; marks.push_back(Time::timeAsDouble()); }
  void DeclareOperations(OperationTable& ops) override { ops.Add("Ping", &Timed::Ping); }
  void FixedUpdate() override {
    ++fixedSteps;
    // While a fixed step runs, deltaTime must report the fixed step and not the length of the
    // frame around it.
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::fixedDeltaTime());
  }

  Routine WaitThenMark(double seconds) {
    co_await WaitForSeconds(seconds);
    marks.push_back(Time::timeAsDouble());
  }
  Routine WaitRealThenMark(double seconds) {
    co_await WaitForSecondsRealtime(seconds);
    marks.push_back(-1);
  }
  Routine CountFrames(int* counter) {
    for (;;) {
      ++*counter;
      co_await NextFrame{};
    }
  }
};

class TimedWork : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Reset(); }
  Timed* MakeTimed() { return GameObject::Create("t")->AddComponent<Timed>(); }
  static void RunSeconds(double realSeconds, float dt = 0.01f) {
    // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under a whole
    // number does not lose one: 1.05 s at 0.01 s gives 105 frames.
    int frames = static_cast<int>(realSeconds / dt + 0.5);
    for (int i = 0; i < frames; ++i) Engine::Frame(dt);
  }
};

struct ScaleCase { float scale; double realSeconds; bool fires; };

TEST_F(TimedWork, DelayedCallsAndRoutineWaitsFollowTheTimeScale) {
  for (ScaleCase c : {ScaleCase{1, 1.05, true}, ScaleCase{1, 0.95, false}, ScaleCase{2, 0.55, true},
                      ScaleCase{2, 0.45, false}, ScaleCase{0, 5.0, false}}) {
    // SetUp ran once for the whole test, so the loop resets by itself to keep one case's clock and
    // pending calls out of the next. The component has to be made after this.
    Engine::Reset();
    Timed* t = MakeTimed();
    Time::SetTimeScale(c.scale);
    t->Invoke("Ping", 1.0f);
    t->StartCoroutine(t->WaitThenMark(1.0));
    RunSeconds(c.realSeconds);
    EXPECT_EQ(t->calls == 1, c.fires) << "scale " << c.scale << " after " << c.realSeconds << " s";
    // Two marks are expected because Ping and the routine add one each. At scale 2, 0.55 real
    // seconds is 1.1 scaled and passes the 1 s mark, while 0.45 is 0.9 and does not.
    EXPECT_EQ(t->marks.size(), c.fires ? 2u : 0u) << "scale " << c.scale;
  }
}

TEST_F(TimedWork, RealTimeWaitsAndFrameWaitsIgnoreTheTimeScale) {
  Timed* t = MakeTimed();
  Time::SetTimeScale(0);
  int frames = 0;
  t->StartCoroutine(t->CountFrames(&frames));
  t->StartCoroutine(t->WaitRealThenMark(0.5));
  EXPECT_EQ(frames, 1) << "a routine runs to its first wait at once";
  RunSeconds(0.6);
  // One count comes from starting the routine and 60 from the frames of 0.01 s.
  EXPECT_EQ(frames, 61);
  EXPECT_EQ(t->marks.size(), 1u);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
}

TEST_F(TimedWork, RepeatingCallsAndCancellation) {
  Timed* t = MakeTimed();
  t->InvokeRepeating("Ping", 0.5f, 0.25f);
  RunSeconds(1.01);
  EXPECT_EQ(t->calls, 3);  // 0.5, 0.75, 1.0
  EXPECT_TRUE(t->IsInvoking("Ping"));
  t->CancelInvoke("Ping");
  RunSeconds(1.0);
  EXPECT_EQ(t->calls, 3);
}

TEST_F(TimedWork, RoutinesLiveAndDieWithTheirHost) {
  Timed* host = MakeTimed();
  Timed* other = MakeTimed();
  int frames = 0;
  // Started on another component: it belongs to that host.
  RoutineHandle h = host->StartCoroutine(other->CountFrames(&frames));
  Engine::Frame(0.01f);
  EXPECT_EQ(frames, 2);
  host->gameObject()->SetActive(false);
  Engine::Frame(0.01f);
  EXPECT_EQ(frames, 2) << "deactivating the host stops its routines";
  EXPECT_FALSE(h.IsRunning());

  int more = 0;
  RoutineHandle h2 = other->StartCoroutine(other->CountFrames(&more));
  other->StopCoroutine(h2);
  Engine::Frame(0.01f);
  EXPECT_EQ(more, 1);

  int last = 0;
  other->StartCoroutine(other->CountFrames(&last));
  Destroy(other->gameObject());
  Engine::Frame(0.01f);
  Engine::Frame(0.01f);
  // The start counts once, and the bound leaves room for one more resume in the frame that carries
  // out the destruction.
  EXPECT_LE(last, 2) << "a destroyed host's routine is not resumed";
}

// Marks its end by writing to a pipe, so another process can tell that a routine's frame was destroyed.
struct EndMark {
  int fd;
  ~EndMark() {
    if (write(fd, "x", 1) != 1) std::perror("write");
  }
};

Routine WaitForever(int fd) {
  // The mark lives in the coroutine's own frame. The wait is far longer than the test, so its
  // destructor runs when that frame is destroyed, not because the body finished.
  EndMark mark{fd};
  co_await WaitForSeconds(1e9);
}

TEST_F(TimedWork, ASuspendedRoutineEndsWithTheEngineEvenWithoutAReset) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    close(fds[0]);
    MakeTimed()->StartCoroutine(WaitForever(fds[1]));
    Engine::Frame(0.01f);
    std::exit(0);  // runs the static destructors, as a test binary's end does
  }
  // The parent has to drop its copy of the write end. Otherwise, if the child wrote nothing, the
  // read below would block instead of returning 0 at end of file.
  close(fds[1]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  char c = 0;
  EXPECT_EQ(read(fds[0], &c, 1), 1) << "the routine's frame was never destroyed";
  close(fds[0]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(TimedWork, FixedStepsRunBeforeUpdatesOnScaledTime) {
  Timed* t = MakeTimed();
  Engine::Frame(0.1f);  // the first frame also runs Start
  // Five steps in 0.1 s match a fixed step of 0.02 s. At scale 2 the same frame covers 0.2 s and
  // adds ten, and at scale 0 it adds none though the frame is still counted.
  EXPECT_EQ(t->fixedSteps, 5);
  Time::SetTimeScale(2);
  Engine::Frame(0.1f);
  EXPECT_EQ(t->fixedSteps, 15);
  Time::SetTimeScale(0);
  Engine::Frame(0.1f);
  EXPECT_EQ(t->fixedSteps, 15);
  EXPECT_EQ(Time::frameCount(), 3);
}

TEST_F(TimedWork, WorkerResultsReachTheMainThreadThroughTheQueue) {
  std::atomic<bool> onWorker{false};
  bool onMain = false;
  bool cancelledRan = false;
  Tasks::Run([&] { onWorker = !MainThread::IsMainThread(); }, [&] { onMain = MainThread::IsMainThread(); });
  CancellationToken token;
  Tasks::Delay(0.05, token, [&] { cancelledRan = true; });
  token.Cancel();
  // The lambdas hold references to locals of this test, so the work must be over before they are
  // read or go out of scope.
  Tasks::WaitAll();
  EXPECT_TRUE(onWorker);
  EXPECT_FALSE(onMain) << "nothing runs on the main thread before the frame drains the queue";
  Engine::Frame(0.01f);
  EXPECT_TRUE(onMain);
  EXPECT_FALSE(cancelledRan);
}

}  // namespace
}  // namespace twelve::test
