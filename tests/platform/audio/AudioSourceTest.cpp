// The audio-source component, with a device (the dummy driver, which plays in real time) and without one:
// it reports playing for as long as its sound lasts, loops, pauses, and stops when disabled or destroyed.
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace twelve {
namespace {

using namespace std::chrono_literals;

constexpr float kClipSeconds = 0.05f;
constexpr auto kPastTheEnd = 120ms;

// How long the source goes on playing from now; polled, so a busy machine delaying the mixer fails nothing.
double SecondsUntilStopped(const AudioSource* s) {
  const auto start = std::chrono::steady_clock::now();
  while (s->isPlaying() && std::chrono::steady_clock::now() - start < 3s) std::this_thread::sleep_for(2ms);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::shared_ptr<AudioClip> ShortClip() {
  SoundPart p = Tone(Waveform::Sine, 440, 440, kClipSeconds - 0.01f, {0.002f, 0, 1, 0.01f});
  return AudioClip::FromRecipe(SoundRecipe{{p}, 0.5f}, "short");
}

enum class Mode { Silent, Device };

class AudioSourceTest : public ::testing::TestWithParam<Mode> {
 protected:
  void SetUp() override {
    Audio::Shutdown();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(Audio::Init(GetParam() == Mode::Silent), GetParam() == Mode::Device);
    Engine::Reset();
    clip_ = ShortClip();
  }
  void TearDown() override {
    Engine::Reset();
    Audio::Shutdown();
  }
  AudioSource* MakeSource(bool loop = false) {
    auto* go = GameObject::Create("speaker");
    auto* source = go->AddComponent<AudioSource>();
    source->clip = clip_;
    source->loop = loop;
    return source;
  }
  std::shared_ptr<AudioClip> clip_;
};

TEST_P(AudioSourceTest, PlaysForTheClipsLengthThenStops) {
  AudioSource* s = MakeSource();
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  const double played = SecondsUntilStopped(s);
  EXPECT_GT(played, kClipSeconds * 0.6);
  EXPECT_LT(played, 2.0);
  s->Play();  // and again from the start
  EXPECT_TRUE(s->isPlaying());
}

TEST_P(AudioSourceTest, LoopKeepsPlayingUntilStopped) {
  AudioSource* s = MakeSource(true);
  s->Play();
  std::this_thread::sleep_for(kPastTheEnd * 2);
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Audio::PlayingCount(), 0);
}

TEST_P(AudioSourceTest, PausedTimeDoesNotCount) {
  AudioSource* s = MakeSource();
  s->Play();
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  std::this_thread::sleep_for(kPastTheEnd);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_GT(SecondsUntilStopped(s), kClipSeconds * 0.6);  // the whole clip was still to come
  EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioSourceTest, OneShotsPlayOverTheClipAndStopWithIt) {
  AudioSource* s = MakeSource(true);
  s->PlayOneShot(clip_, 0.5f);
  EXPECT_TRUE(s->isPlaying());
  SecondsUntilStopped(s);
  EXPECT_FALSE(s->isPlaying());  // a one-shot never loops
  s->Play();
  s->PlayOneShot(clip_);
  s->PlayOneShot(nullptr);
  EXPECT_EQ(Audio::PlayingCount(), 2);
  s->mute = true;  // silent, but still playing
  Engine::Frame(0.016f);
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_EQ(Audio::PlayingCount(), 0);
}

TEST_P(AudioSourceTest, PlayOnAwakeAndStopOnDisableAndDestroy) {
  auto* go = GameObject::Create("speaker");
  auto* s = go->AddComponent<AudioSource>(clip_);
  s->loop = true;
  EXPECT_TRUE(s->isPlaying());  // played as it became active
  go->SetActive(false);
  EXPECT_EQ(Audio::PlayingCount(), 0);
  go->SetActive(true);
  EXPECT_EQ(Audio::PlayingCount(), 1);
  s->Play();  // now looping
  Destroy(go);
  Engine::Frame(0.016f);
  EXPECT_EQ(Audio::PlayingCount(), 0);
  AudioSource* quiet = MakeSource();
  quiet->playOnAwake = false;
  quiet->gameObject()->SetActive(false);
  quiet->gameObject()->SetActive(true);
  EXPECT_FALSE(quiet->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Modes, AudioSourceTest, ::testing::Values(Mode::Silent, Mode::Device),
                         [](const auto& info) { return info.param == Mode::Silent ? "Silent" : "Device"; });

}  // namespace
}  // namespace twelve
