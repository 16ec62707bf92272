// The built-in sounds are audible, unclipped, short (the jingle excepted) and each unlike every other; the
// registry adds, replaces and refuses names safely.
#include "platform/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include <map>

#include "SoundMeasure.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"

namespace twelve {
namespace {

// Renders the built-in recipes to samples and judges them with the SoundMeasure functions for
// level, length and likeness, then exercises the registry itself. The rendered samples sit in one
// shared map that is filled on first use and read by the tests after that. The registry is shared
// too, and a sound registered by one test stays in it, so the checks go by kBuiltIns or by
// relative counts and not by a fixed number of names.
constexpr int kRate = Synth::kSampleRate;
// This list drives both the rendering and the checks, so a new built-in is tested once its name is
// added here.
const char* const kBuiltIns[] = {"click", "pop",   "chime", "thud", "whoosh", "victory",
                                 "tick",  "swoosh_soft", "error", "coin", "knock",  "splash"};

// Rendered once for the whole suite: every test reads the same sounds.
const std::map<std::string, std::vector<int16_t>>& Rendered() {
  // A function-local static is initialised once, on the first call. The result of Get is
  // dereferenced, so the names must be registered by then.
  static const auto sounds = [] {
    std::map<std::string, std::vector<int16_t>> out;
    for (const char* name : kBuiltIns) out[name] = Synth::Render(*SoundLibrary::Get(name), kRate);
    return out;
  }();
  return sounds;
}

double Seconds(const std::vector<int16_t>& pcm) { return static_cast<double>(pcm.size()) / kRate; }

TEST(SoundLibraryTest, EveryBuiltInIsAudibleUnclippedAndShort) {
  for (const char* name : kBuiltIns) {
    // Has is asserted first, so a missing name stops the test before its samples are used.
    ASSERT_TRUE(SoundLibrary::Has(name)) << name;
    const auto& pcm = Rendered().at(name);
    EXPECT_GT(test::Rms(pcm), 0.02) << name;
    // The small margin leaves room for rounding to 16 bits, where one step is about 0.00003.
    EXPECT_LE(test::Peak(pcm), Synth::kPeakLimit + 0.001) << name;
    // 200 is about 0.6 % of full scale, so the sound starts and ends near zero and does not click.
    EXPECT_LT(std::abs(pcm.front()), 200) << name;
    EXPECT_LT(std::abs(pcm.back()), 200) << name;
    if (std::string(name) == "victory") {
      EXPECT_NEAR(Seconds(pcm), 1.5, 0.25);
    } else {
      EXPECT_LT(Seconds(pcm), 0.5) << name;
      EXPECT_GT(Seconds(pcm), 0.01) << name;
    }
  }
}

TEST(SoundLibraryTest, VictoryIsTheLoudestAndLongest) {
  const auto& victory = Rendered().at("victory");
  for (const auto& [name, pcm] : Rendered()) {
    if (name == "victory") continue;
    // The margins are ratios: against a sound that peaks at 0.5, victory must peak above 0.6.
    EXPECT_GT(test::Peak(victory), test::Peak(pcm) * 1.2) << name;
    EXPECT_GT(test::Rms(victory), test::Rms(pcm) * 1.2) << name;
    EXPECT_GT(victory.size(), pcm.size() * 2) << name;
  }
}

TEST(SoundLibraryTest, EverySoundDiffersClearlyFromEveryOther) {
  std::map<std::string, test::SoundPrint> prints;
  for (const auto& [name, pcm] : Rendered()) prints[name] = test::Fingerprint(pcm, kRate);
  // The inner loop starts after a, so a pair is compared once: 12 sounds give 66 pairs.
  for (auto a = prints.begin(); a != prints.end(); ++a)
    for (auto b = std::next(a); b != prints.end(); ++b)
      EXPECT_GT(test::Difference(a->second, b->second), 0.2) << a->first << " vs " << b->first;
}

TEST(SoundLibraryTest, TheMeasureSeesTheSameSoundAsTheSame) {
  // Guards the measure above: a re-render, or the same recipe a touch quieter, must not count as different.
  SoundRecipe coin = *SoundLibrary::Get("coin");
  const auto print = test::Fingerprint(Rendered().at("coin"), kRate);
  // Such a tight limit holds only if rendering the same recipe twice gives the same samples.
  EXPECT_LT(test::Difference(print, test::Fingerprint(Synth::Render(coin, kRate), kRate)), 1e-9);
  // coin is a copy, so the registry keeps its gain. Fingerprint scales to the loudest band and
  // frame, which cancels most of the change.
  coin.gain *= 0.8f;
  EXPECT_LT(test::Difference(print, test::Fingerprint(Synth::Render(coin, kRate), kRate)), 0.05);
}

TEST(SoundLibraryTest, RegisterAddsAndReplacesAndCachedClipsFollow) {
  SoundPart beep;
  beep.startFrequency = beep.endFrequency = 500;
  SoundLibrary::Register("test_beep", SoundRecipe{{beep}, 0.5f});
  ASSERT_TRUE(SoundLibrary::Has("test_beep"));
  auto first = AudioClip::FromRecipe("test_beep");
  ASSERT_TRUE(first);
  EXPECT_EQ(first, AudioClip::FromRecipe("test_beep"));  // cached by name
  EXPECT_EQ(first->name(), "test_beep");
  // The tolerance covers rounding the length to whole samples.
  EXPECT_NEAR(first->length(), Synth::Length(*SoundLibrary::Get("test_beep")), 1e-4);

  beep.duration = 0.3f;
  SoundLibrary::Register("test_beep", SoundRecipe{{beep}, 0.5f});
  auto second = AudioClip::FromRecipe("test_beep");
  ASSERT_TRUE(second);
  // first still owns the old clip, so the new one cannot reuse its address and the pointers differ
  // for certain.
  EXPECT_NE(first, second);
  EXPECT_GT(second->length(), first->length());
  auto names = SoundLibrary::Names();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // Registering the name a second time replaced the entry and did not list it twice.
  EXPECT_EQ(std::count(names.begin(), names.end(), "test_beep"), 1);
}

TEST(SoundLibraryTest, UnknownAndUnnamedSoundsAreRefusedWithALogLine) {
  Log::SetCapture(true);
  Log::ClearCaptured();
  EXPECT_FALSE(SoundLibrary::Get("no_such_sound"));
  EXPECT_EQ(AudioClip::FromRecipe("no_such_sound"), nullptr);
  EXPECT_NE(Log::Captured().find("no_such_sound"), std::string::npos);
  // The size is taken here and compared later because other tests may already have added names.
  const size_t before = SoundLibrary::Names().size();
  SoundLibrary::Register("", SoundRecipe{});
  EXPECT_EQ(SoundLibrary::Names().size(), before);
  EXPECT_FALSE(SoundLibrary::Has(""));
  Log::SetCapture(false);
}

}  // namespace
}  // namespace twelve
