// The synthesiser follows its recipe (pitch, sweeps, notes, filters, level) and stays safe on bad input.
#include "platform/audio/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SoundMeasure.h"
#include "platform/core/Log.h"

namespace twelve {
namespace {

// Renders small recipes and checks the samples by measurement instead of against stored output.
// The helpers build a part, add vibrato or notes to it and wrap it in a recipe; Synth::Render
// turns that into samples, and the test measures pitch, band share, peak or length. The last test
// feeds in broken numbers and limits and also reads the log, which it captures and releases
// itself.
constexpr int kRate = Synth::kSampleRate;

// The tone sounds for held seconds and then fades for 0.02 s, so held = 0.2 gives 0.22 s. The
// fades are short, which leaves the middle at a steady level for measuring.
SoundPart Part(Waveform wave, float f0, float f1, float held, SweepCurve sweep = SweepCurve::Exponential) {
  SoundPart p = Tone(wave, f0, f1, held, {0.005f, 0.0f, 1.0f, 0.02f});
  p.sweep = sweep;
  return p;
}

SoundRecipe One(SoundPart p) { return SoundRecipe{{std::move(p)}, 1.0f}; }

SoundPart Vibrato(SoundPart p) {
  // Five cycles a second put the crest at 0.05 s and the trough at 0.15 s. A depth of 100 is a
  // semitone: 1000 * 2^(100/1200) = 1059 Hz up and 944 Hz down.
  p.vibratoRate = 5;
  p.vibratoDepth = 100;
  return p;
}

SoundPart WithNotes(SoundPart p) {
  // The first two numbers of a note are its start and held time in seconds, the third its pitch in
  // Hz. The notes take the place of the part's own pitch and length, which callers set to 1 Hz and
  // 0 s.
  p.notes = {{0.0f, 0.1f, 440, 1}, {0.3f, 0.1f, 880, 1}};
  return p;
}

struct PitchCase {
  const char* what;
  SoundRecipe recipe;
  // Pitch expected between from and to, both in seconds.
  double from, to, hz;
};

TEST(SynthTest, PitchFollowsTheRecipe) {
  // The halfway cases sweep from 300 to 1200 Hz and are measured around 0.15 s of 0.3 s.
  // Exponential gives 300 * 4^0.5 = 600 and linear 300 + 900 / 2 = 750. The eased curves are
  // cubic, with 0.875 or 0.125 of the way covered, which gives about 1087 and 412. The held-end
  // case measures after 0.1 s, inside the release.
  const PitchCase cases[] = {
      {"steady sine", One(Part(Waveform::Sine, 440, 440, 0.2f)), 0.05, 0.15, 440},
      {"steady square", One(Part(Waveform::Square, 440, 440, 0.2f)), 0.05, 0.15, 440},
      {"steady triangle", One(Part(Waveform::Triangle, 440, 440, 0.2f)), 0.05, 0.15, 440},
      {"steady saw", One(Part(Waveform::Saw, 440, 440, 0.2f)), 0.05, 0.15, 440},
      {"exponential sweep halfway", One(Part(Waveform::Sine, 300, 1200, 0.3f)), 0.14, 0.16, 600},
      {"linear sweep halfway", One(Part(Waveform::Sine, 300, 1200, 0.3f, SweepCurve::Linear)), 0.14, 0.16, 750},
      {"ease-out sweep halfway", One(Part(Waveform::Sine, 300, 1200, 0.3f, SweepCurve::EaseOut)), 0.14, 0.16, 1087},
      {"ease-in sweep halfway", One(Part(Waveform::Sine, 300, 1200, 0.3f, SweepCurve::EaseIn)), 0.14, 0.16, 412},
      {"sweep holds its end", One(Part(Waveform::Sine, 300, 1200, 0.1f)), 0.105, 0.12, 1200},
      {"vibrato crest", One(Vibrato(Part(Waveform::Sine, 1000, 1000, 0.3f))), 0.04, 0.06, 1059},
      {"vibrato trough", One(Vibrato(Part(Waveform::Sine, 1000, 1000, 0.3f))), 0.14, 0.16, 944},
      {"first note", One(WithNotes(Part(Waveform::Sine, 1, 1, 0))), 0.02, 0.09, 440},
      {"second note", One(WithNotes(Part(Waveform::Sine, 1, 1, 0))), 0.32, 0.39, 880},
  };
  for (const PitchCase& c : cases) {
    auto pcm = Synth::Render(c.recipe, kRate);
    // 4 % allows for the spacing of the spectrum bins: at 440 Hz it is 17.6 Hz, while at 44100 Hz
    // a bin centre is at most about 11 Hz away.
    EXPECT_NEAR(test::DominantFrequency(pcm, kRate, c.from, c.to), c.hz, c.hz * 0.04) << c.what;
  }
}

TEST(SynthTest, NotesAreSilentBetweenThemAndSetTheLength) {
  auto pcm = Synth::Render(One(WithNotes(Part(Waveform::Sine, 1, 1, 0))), kRate);
  // Second note: 0.3 s + 0.1 s held + 0.02 s release.
  EXPECT_EQ(pcm.size(), static_cast<size_t>(std::ceil(0.42 * kRate)));
  // The first note has faded out by 0.12 s and the second starts at 0.3 s, so this stretch lies
  // clear of both.
  std::vector<int16_t> gap(pcm.begin() + static_cast<long>(0.15 * kRate), pcm.begin() + static_cast<long>(0.29 * kRate));
  EXPECT_EQ(test::Peak(gap), 0.0);
}

TEST(SynthTest, FiltersShapeNoise) {
  // A cut-off of 0 leaves that filter out, so noise(0, 0) is the unfiltered reference.
  auto noise = [](float lowPass, float highPass) {
    SoundPart p = Part(Waveform::Noise, 44100, 44100, 0.3f);
    p.lowPass = lowPass;
    p.highPass = highPass;
    return Synth::Render(One(p), kRate);
  };
  const double rawHigh = test::BandShare(noise(0, 0), kRate, 5000, 22050);
  // White noise spreads its power evenly, so at 44100 Hz the lowest 500 Hz hold about 2 %. The
  // filtered limits are set relative to these measured shares.
  const double rawLow = test::BandShare(noise(0, 0), kRate, 0, 500);
  EXPECT_GT(rawHigh, 0.5);  // white noise: most power is high up
  EXPECT_LT(test::BandShare(noise(500, 0), kRate, 5000, 22050), rawHigh / 20);
  EXPECT_GT(test::BandShare(noise(500, 0), kRate, 0, 1000), 0.5);
  EXPECT_LT(test::BandShare(noise(0, 5000), kRate, 0, 500), rawLow / 20);
}

TEST(SynthTest, LevelIsNormalisedBelowClippingAndScaledByGain) {
  SoundRecipe loud;
  for (int i = 0; i < 10; ++i) loud.parts.push_back(Part(Waveform::Square, 220, 220, 0.1f));  // 10x full scale
  // A gain above 1 cannot lift the peak over the limit, and a gain of 0 gives silence.
  struct Case { float gain; double peak; } cases[] = {{1.0f, Synth::kPeakLimit}, {0.5f, Synth::kPeakLimit / 2},
                                                     {3.0f, Synth::kPeakLimit}, {0.0f, 0.0}};
  for (const Case& c : cases) {
    loud.gain = c.gain;
    EXPECT_NEAR(test::Peak(Synth::Render(loud, kRate)), c.peak, 0.002) << "gain " << c.gain;
  }
}

TEST(SynthTest, EndsFadeSoAnAbruptRecipeDoesNotClick) {
  SoundPart p = Part(Waveform::Square, 200, 200, 0.1f);
  p.envelope = {0, 0, 1, 0};  // asks for an instant start and stop
  auto pcm = Synth::Render(One(p), kRate);
  // The loops below index 40 samples from both ends, so a too short result must stop the test
  // here.
  ASSERT_GT(pcm.size(), 100u);
  int largestStep = 0;
  // The sample difference is computed as int, so a full-scale jump cannot overflow.
  for (size_t i = 0; i < 40; ++i) largestStep = std::max(largestStep, std::abs(pcm[i + 1] - pcm[i]));
  for (size_t i = pcm.size() - 40; i + 1 < pcm.size(); ++i)
    largestStep = std::max(largestStep, std::abs(pcm[i + 1] - pcm[i]));
  EXPECT_LT(largestStep, 3000);  // a click would jump by the full 29000 at once
  EXPECT_LT(std::abs(pcm.front()), 100);
  EXPECT_LT(std::abs(pcm.back()), 100);
}

TEST(SynthTest, BadInputGivesASafeResult) {
  Log::SetCapture(true);
  Log::ClearCaptured();
  EXPECT_TRUE(Synth::Render(One(Part(Waveform::Sine, 440, 440, 0.1f)), 0).empty());
  EXPECT_NE(Log::Captured().find("sample rate"), std::string::npos);
  EXPECT_TRUE(Synth::Render(SoundRecipe{}, kRate).empty());

  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  SoundPart broken = Part(Waveform::Saw, nan, inf, nan);
  broken.envelope = {nan, -1, nan, inf};
  broken.gain = nan;
  // A sound part goes along with the broken one, so the result must not be empty, even though the
  // recipe's gain is NaN as well.
  SoundRecipe r{{broken, Part(Waveform::Sine, 440, 440, 0.1f)}, nan};
  auto pcm = Synth::Render(r, kRate);
  EXPECT_FALSE(pcm.empty());
  EXPECT_LE(test::Peak(pcm), Synth::kPeakLimit + 0.001);

  // Cleared so that the message looked for below can come only from the next render.
  Log::ClearCaptured();
  // A request for a million seconds is cut to kMaxSeconds, which also bounds the memory used.
  pcm = Synth::Render(One(Part(Waveform::Sine, 440, 440, 1e6f)), kRate);
  EXPECT_EQ(pcm.size(), static_cast<size_t>(Synth::kMaxSeconds * kRate));
  EXPECT_NE(Log::Captured().find("is cut to"), std::string::npos);
  Log::SetCapture(false);
}

}  // namespace
}  // namespace twelve
