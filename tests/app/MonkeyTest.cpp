// The monkey: every scene of the app's scene list, driven by a seeded stream of random taps, drags,
// multi-touch, back keys, focus and pause changes, with points far off the screen among them. It fails
// on a crash, on a sanitizer report (in the sanitizer build) and on a frame that never ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/SceneList.h"
#include "platform/app/testing/SceneHarness.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/fakes/FakeUrlOpener.h"

namespace twelve {
namespace {

constexpr int kFrames = 3000;
constexpr int kSeed = 20261226;
constexpr int kDrawEvery = 3;
// A frame that takes this long is taken for a hang.
constexpr auto kHangAfter = std::chrono::seconds(60);

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const SceneDefinition& d : TwelveScenes()) names.push_back(d.name);
  return names;
}

// Aborts the process (so the test fails with the scene, the seed and the frame) when no frame ends for
// too long.
class Watchdog {
 public:
  Watchdog(std::string scene) : scene_(std::move(scene)), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    stop_ = true;
    thread_.join();
  }
  void Tick(int frame) {
    frame_ = frame;
    lastTick_ = Clock::now().time_since_epoch().count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  void Watch() {
    while (!stop_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const auto last = Clock::time_point(Clock::duration(lastTick_.load()));
      if (Clock::now() - last > kHangAfter) {
        std::fprintf(stderr, "monkey: scene %s hangs at frame %d (seed %d)\n", scene_.c_str(), frame_.load(), kSeed);
        std::abort();
      }
    }
  }
  std::string scene_;
  std::atomic<bool> stop_{false};
  std::atomic<int> frame_{0};
  std::atomic<Clock::rep> lastTick_{Clock::now().time_since_epoch().count()};
  std::thread thread_;
};

// One finger on the screen: down at the start, moved along a line, up (or cancelled) at the end.
struct Gesture {
  int pointer;
  Vec2 from, to;
  int frames, done = 0;
  bool cancel = false;
};

class Monkey {
 public:
  explicit Monkey(const std::string& scene) : rng_(kSeed ^ std::hash<std::string>{}(scene)) {}

  // What happens before this frame.
  void Act() {
    for (KeyCode key : keysUp_) InputSystem::KeyUp(key);
    keysUp_.clear();
    for (size_t i = 0; i < gestures_.size();) {
      Gesture& g = gestures_[i];
      ++g.done;
      if (g.done >= g.frames) {
        if (g.cancel) InputSystem::PointerCancel(g.pointer);
        else InputSystem::PointerUp(g.pointer, g.to);
        gestures_.erase(gestures_.begin() + static_cast<long>(i));
        continue;
      }
      InputSystem::PointerMove(g.pointer, Vec2::Lerp(g.from, g.to, static_cast<float>(g.done) / g.frames));
      ++i;
    }
    if (unfocusedFor_ > 0 && --unfocusedFor_ == 0) Engine::SendFocus(true);
    if (pausedFor_ > 0 && --pausedFor_ == 0) Engine::SendPause(false);

    const double roll = Uniform(0, 1);
    if (roll < 0.05) Start(Between(1, 3));                      // a tap
    else if (roll < 0.07) Start(Between(5, 40));                // a drag
    else if (roll < 0.08) Start(Between(5, 30)), Start(Between(5, 30));  // two fingers
    else if (roll < 0.083) Key(Uniform(0, 1) < 0.5 ? KeyCode::Escape : KeyCode::Back);
    else if (roll < 0.085 && unfocusedFor_ == 0) {
      Engine::SendFocus(false);
      unfocusedFor_ = Between(1, 20);
    } else if (roll < 0.086 && pausedFor_ == 0) {
      Engine::SendPause(true);
      pausedFor_ = Between(1, 20);
    }
  }

  // Lifts every finger and gives focus back, so the run ends in a plain state.
  void Finish() {
    for (KeyCode key : keysUp_) InputSystem::KeyUp(key);
    keysUp_.clear();
    for (const Gesture& g : gestures_) InputSystem::PointerUp(g.pointer, g.to);
    gestures_.clear();
    if (unfocusedFor_ > 0) Engine::SendFocus(true);
    if (pausedFor_ > 0) Engine::SendPause(false);
  }

 private:
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  // Mostly on the screen, sometimes on its edge or far off it.
  Vec2 Point() {
    const double where = Uniform(0, 1);
    if (where < 0.85) return {static_cast<float>(Uniform(0, 720)), static_cast<float>(Uniform(0, 1280))};
    if (where < 0.92) return {Uniform(0, 1) < 0.5 ? 0.0f : 720.0f, static_cast<float>(Uniform(0, 1280))};
    return {static_cast<float>(Uniform(-1e5, 1e5)), static_cast<float>(Uniform(-1e5, 1e5))};
  }
  void Start(int frames) {
    if (gestures_.size() >= 4) return;
    Gesture g{nextPointer_++, Point(), Point(), frames};
    if (frames <= 3) g.to = g.from;
    g.cancel = Uniform(0, 1) < 0.05;
    if (nextPointer_ > 40) nextPointer_ = 1;
    InputSystem::PointerDown(g.pointer, g.from);
    gestures_.push_back(g);
  }
  // Pressed for this frame, released before the next.
  void Key(KeyCode key) {
    InputSystem::KeyDown(key);
    keysUp_.push_back(key);
  }

  std::mt19937_64 rng_;
  std::vector<Gesture> gestures_;
  std::vector<KeyCode> keysUp_;
  int nextPointer_ = 1;
  int unfocusedFor_ = 0;
  int pausedFor_ = 0;
};

class MonkeyTest : public ::testing::TestWithParam<std::string> {};

TEST_P(MonkeyTest, RandomInputNeverCrashesOrHangs) {
  const std::string scene = GetParam();
  Log::SetEnabled(false);  // thousands of frames of refused taps would flood the output
  // The scenes save at every other tap; in memory those saves do not wait for a disk.
  std::error_code ec;
  if (std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0) setenv("TMPDIR", "/dev/shm", 1);
  SceneHarness harness(TwelveScenes());
  // Links the scenes may open must not start a browser.
  Sdk::Install(std::make_shared<FakeUrlOpener>());
  harness.Load(scene);
  Watchdog watchdog(scene);
  Monkey monkey(scene);
  for (int frame = 0; frame < kFrames; ++frame) {
    monkey.Act();
    harness.Frames(1);
    // Drawn often enough that a state which breaks the drawing is met, without paying for every frame.
    if (frame % kDrawEvery == 0) harness.DrawFrame();
    watchdog.Tick(frame);
  }
  monkey.Finish();
  harness.Frames(2);
  Log::SetEnabled(true);
  SUCCEED() << "ended in " << harness.ActiveScene();
}

INSTANTIATE_TEST_SUITE_P(EveryScene, MonkeyTest, ::testing::ValuesIn(SceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace twelve
