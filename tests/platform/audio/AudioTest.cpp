// The device: silent mode and a failed device still answer sensibly; with the disk driver, played clips really
// reach the output at the volume asked for.
#include "platform/audio/Audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "SoundMeasure.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"

namespace twelve {
namespace {

using namespace std::chrono_literals;

// Plays short sine clips through the static Audio device in three situations: silent, with a
// driver that cannot open, and with SDL's disk driver, which writes raw samples to a file. Audio,
// the log capture and the SDL environment variables outlive a single test, so the fixture resets
// them around the tests. In the disk test the variables are set before Init, the clip is played,
// the device is shut down, and then the file is read back and measured.
std::shared_ptr<AudioClip> Beep(float seconds, float hz = 1000) {
  return AudioClip::FromRecipe(SoundRecipe{{Tone(Waveform::Sine, hz, hz, seconds, {0.005f, 0, 1, 0.005f})}, 1.0f},
                               "beep");
}

// The search resumes one character after a match, so overlapping matches count: "aa" occurs twice
// in "aaa".
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The device is static, so one opened by an earlier test would still be there without this.
    Audio::Shutdown();
    Log::SetCapture(true);
    Log::ClearCaptured();
  }
  void TearDown() override {
    Audio::Shutdown();
    // A failed assertion can leave the disk test with the master volume at 0.25, so it is put back
    // here.
    Audio::SetMasterVolume(1);
    // Replaces "disk" or "no_such_driver", which would otherwise stay set for later tests in this
    // process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetCapture(false);
  }
};

TEST_F(AudioTest, SilentModeSaysSoOnceAndStillReportsState) {
  EXPECT_FALSE(Audio::Init(true));
  EXPECT_FALSE(Audio::HasDevice());
  auto clip = Beep(0.05f);
  EXPECT_EQ(clip->chunk(), nullptr);
  // The clip is 0.05 s held plus a 0.005 s release, so the five overlap and are still counted
  // straight afterwards.
  for (int i = 0; i < 5; ++i) Audio::PlayClipAtPoint(clip, Vec3(1, 2, 0), 1);
  EXPECT_EQ(Audio::PlayingCount(), 5);
  Audio::PlayMusic(clip, true, 0.5f);
  EXPECT_TRUE(Audio::IsMusicPlaying());
  // 80 ms is longer than the 55 ms clip, so the one-shots have run out by the clock alone.
  std::this_thread::sleep_for(80ms);
  EXPECT_EQ(Audio::PlayingCount(), 1);  // the one-shots ended on time, the looping music plays on
  EXPECT_TRUE(Audio::IsMusicPlaying());
  Audio::StopMusic();
  EXPECT_FALSE(Audio::IsMusicPlaying());
  EXPECT_EQ(Occurrences(Log::Captured(), "running silent"), 1u);
}

TEST_F(AudioTest, NoDeviceFallsBackToSilent) {
  // Set before Init, because SDL picks its driver when audio is opened.
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  EXPECT_FALSE(Audio::Init(false));
  EXPECT_FALSE(Audio::HasDevice());
  EXPECT_NE(Log::Captured().find("no audio device"), std::string::npos);
  Audio::PlayMusic(Beep(0.05f), false, 1);
  EXPECT_TRUE(Audio::IsMusicPlaying());
  std::this_thread::sleep_for(80ms);
  EXPECT_FALSE(Audio::IsMusicPlaying());  // not looped: it ends after its length
}

TEST_F(AudioTest, PlayBeforeInitRunsSilent) {
  auto clip = Beep(0.05f);
  Audio::PlayClipAtPoint(clip, Vec3(), 1);
  Audio::PlayClipAtPoint(clip, Vec3(), 1);
  // A null clip is accepted and starts nothing, so the count below is 2 and not 3.
  Audio::PlayClipAtPoint(nullptr, Vec3(), 1);
  EXPECT_EQ(Audio::PlayingCount(), 2);
  EXPECT_EQ(Occurrences(Log::Captured(), "running silent"), 1u);
}

// Reads the left channel of what the disk driver wrote (signed 16-bit stereo).
std::vector<int16_t> LeftChannel(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::vector<int16_t> frames;
  // One frame is two samples, four bytes; an incomplete frame at the end fails the read and is
  // dropped.
  int16_t lr[2];
  while (f.read(reinterpret_cast<char*>(lr), sizeof lr)) frames.push_back(lr[0]);
  return frames;
}

TEST_F(AudioTest, DiskDriverReceivesTheClipAtTheRequestedLevel) {
  struct Case { float volume, master; } cases[] = {{1, 1}, {0.5f, 1}, {1, 0.25f}, {0, 1}};
  const auto dir = std::filesystem::temp_directory_path();
  for (const Case& c : cases) {
    // The process id keeps test runs at the same time from writing to one file.
    const std::string path = (dir / ("twelve_audio_test_" + std::to_string(getpid()) + ".raw")).string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    ASSERT_TRUE(Audio::Init(false)) << Log::Captured();
    Audio::SetMasterVolume(c.master);
    auto clip = Beep(0.2f);
    ASSERT_NE(clip->chunk(), nullptr);
    Audio::PlayClipAtPoint(clip, Vec3(), c.volume);
    // The driver runs faster than real time; wait until it has written well past the clip.
    for (int i = 0; i < 200 && Audio::PlayingCount() > 0; ++i) std::this_thread::sleep_for(5ms);
    // The wait gives up after 200 rounds of 5 ms, about a second, and a clip still playing then
    // fails here.
    EXPECT_EQ(Audio::PlayingCount(), 0);
    // Shut down before reading, so that the driver has finished with the file.
    Audio::Shutdown();
    auto written = LeftChannel(path);
    std::filesystem::remove(path);
    // Both volumes multiply: volume 1 with master 0.25 should give a quarter of the peak limit.
    const double expected = Synth::kPeakLimit * c.volume * c.master;
    EXPECT_NEAR(test::Peak(written), expected, 0.03) << "volume " << c.volume << " master " << c.master;
    // Silence has no strongest frequency, so the pitch is checked for audible cases alone.
    if (c.volume > 0) {
      EXPECT_NEAR(test::DominantFrequency(written, Audio::kDeviceRate, 0, 1e9), 1000, 30);
    }
  }
}

}  // namespace
}  // namespace twelve
