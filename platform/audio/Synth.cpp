// Oscillators, envelopes and filters of the sound recipes, mixed in floating point and written as 16-bit PCM.
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace twelve {
namespace {

constexpr float kTwoPi = 6.28318530718f;
// Shortest envelope edges: a voice that starts or stops in less time than this clicks.
constexpr float kMinAttack = 0.001f;
constexpr float kMinRelease = 0.003f;
// Fades over the whole sound's ends, so even a recipe that starts at full level does not click.
constexpr float kFadeIn = 0.002f;
constexpr float kFadeOut = 0.005f;
// In samples, so at 44100 Hz the pitch is refreshed about every 0.36 ms.
constexpr size_t kPitchStep = 16;

// NaN and infinity become the fallback here, which keeps one bad recipe number from spreading
// through the whole mix.
float Finite(float v, float fallback = 0) { return std::isfinite(v) ? v : fallback; }
float NonNegative(float v) { return std::max(0.0f, Finite(v)); }
// Times are bounded so that converting them to sample counts cannot overflow.
float Seconds(float v) { return std::min(NonNegative(v), Synth::kMaxSeconds); }

// One played instance of a part: the part itself for a part without notes, or the part once per note.
struct Voice {
  // Points into the recipe's parts, so the recipe must outlive the voice list and stay unchanged
  // while it is in use.
  const SoundPart* part;
  float start, held, f0, f1, gain;
  Envelope env;
  unsigned seed;
  // Attack and decay run inside the held time and the release is added after it. A voice held for
  // 0.5 s with a 0.2 s release ends 0.7 s after its start.
  float End() const { return start + held + env.release; }
};

// Flattens the recipe into voices whose numbers are already bounded, so the rendering code does
// not check them again. Seeds count up from 1 in recipe order: noise differs between voices but
// repeats exactly from one render to the next.
std::vector<Voice> Voices(const SoundRecipe& recipe) {
  std::vector<Voice> out;
  unsigned seed = 1;
  for (const SoundPart& p : recipe.parts) {
    Envelope env{std::max(kMinAttack, Seconds(p.envelope.attack)), Seconds(p.envelope.decay),
                 std::clamp(Finite(p.envelope.sustain), 0.0f, 1.0f),
                 std::max(kMinRelease, Seconds(p.envelope.release))};
    float f0 = NonNegative(p.startFrequency), f1 = NonNegative(p.endFrequency);
    float gain = NonNegative(p.gain);
    if (p.notes.empty()) {
      out.push_back({&p, Seconds(p.start), Seconds(p.duration), f0, f1, gain, env, seed++});
      continue;
    }
    // With notes, the part's two frequencies act as a ratio. A part going from 440 to 880 makes a
    // 300 Hz note sweep to 600; a start frequency of 0 gives no ratio, so notes hold their pitch.
    float ratio = f0 > 0 ? f1 / f0 : 1.0f;
    for (const Note& n : p.notes) {
      float nf = NonNegative(n.frequency);
      out.push_back({&p, Seconds(n.start), Seconds(n.duration), nf, nf * ratio, gain * NonNegative(n.gain),
                     env, seed++});
    }
  }
  return out;
}

float SweepProgress(SweepCurve curve, float u) {
  switch (curve) {
    case SweepCurve::EaseOut: return 1 - (1 - u) * (1 - u) * (1 - u);
    case SweepCurve::EaseIn: return u * u * u;
    // Exponential also lands here: its progress stays linear and Frequency applies the curve.
    default: return u;
  }
}

float Frequency(const Voice& v, float t) {
  // The sweep spans the held time and stays at its end pitch through the release. A voice held for
  // 0 s begins at the end pitch, which also avoids dividing by zero.
  float u = v.held > 0 ? std::min(1.0f, t / v.held) : 1.0f;
  float k = SweepProgress(v.part->sweep, u);
  float f;
  // A geometric sweep needs both ends above zero, otherwise the linear form takes over. Halfway
  // from 200 to 800 Hz the geometric sweep is at 400 and the linear one at 500.
  if (v.part->sweep == SweepCurve::Exponential && v.f0 > 0 && v.f1 > 0)
    f = v.f0 * std::pow(v.f1 / v.f0, k);
  else
    f = v.f0 + (v.f1 - v.f0) * k;
  // The depth is in cents, 1200 to the octave, so the swing is equally wide in pitch above and
  // below the note.
  if (v.part->vibratoRate > 0 && v.part->vibratoDepth != 0)
    f *= std::pow(2.0f, Finite(v.part->vibratoDepth) / 1200.0f * std::sin(kTwoPi * v.part->vibratoRate * t));
  return f;
}

float EnvelopeLevel(const Envelope& e, float held, float t) {
  // Level while the voice is held: a linear rise to 1, then a squared fall to the sustain level.
  // With attack 0.01, decay 0.1 and sustain 0.5, at 0.06 s r is 0.5 and the level 0.625.
  auto heldLevel = [&](float x) {
    if (x < e.attack) return x / e.attack;
    x -= e.attack;
    if (x < e.decay) {
      float r = 1 - x / e.decay;
      return e.sustain + (1 - e.sustain) * r * r;
    }
    return e.sustain;
  };
  if (t < held) return heldLevel(t);
  // The release falls from the level reached when the hold ended, so a note cut short during its
  // attack does not jump. A voice held for 0 s has reached level 0 and stays silent.
  float r = 1 - std::min(1.0f, (t - held) / e.release);
  return heldLevel(held) * r * r;
}

// Band-limiting correction for the jumps of square and saw waves, so high notes do not alias into hiss.
float PolyBlep(float phase, float dt) {
  if (dt <= 0) return 0;
  // Just after the jump the correction climbs from -1 to 0 within one sample step; the branch
  // below mirrors it, rising from 0 to 1 just before the jump.
  if (phase < dt) {
    float x = phase / dt;
    return x + x - x * x - 1;
  }
  if (phase > 1 - dt) {
    float x = (phase - 1) / dt;
    return x * x + x + x + 1;
  }
  return 0;
}

// One-pole smoothing filter. It carries y from sample to sample, so each voice needs its own
// instances, fed in time order.
struct OnePole {
  float a = 0, y = 0;
  // The share of the distance to the input covered per sample: a 1000 Hz cutoff at 44100 Hz gives
  // about 0.13.
  void Set(float cutoff, float rate) { a = 1 - std::exp(-kTwoPi * cutoff / rate); }
  float Low(float x) { return y += a * (x - y); }
};

void RenderVoice(const Voice& v, float rate, std::vector<float>& mix) {
  const SoundPart& p = *v.part;
  size_t first = static_cast<size_t>(v.start * rate);
  // The extra sample covers a fractional end. The cap at the mix size cuts voices that run past
  // the length limit, and one that starts beyond it is skipped below.
  size_t last = std::min(mix.size(), static_cast<size_t>(v.End() * rate) + 1);
  if (first >= last || v.gain <= 0) return;
  // For noise the frequency says how many random values are drawn per second, so it may reach the
  // sample rate. Pitched waves stay below half the rate.
  float maxF = p.wave == Waveform::Noise ? rate : 0.45f * rate;
  bool lowPass = p.lowPass > 0 && p.lowPass < 0.45f * rate, highPass = p.highPass > 0;
  OnePole lp1, lp2, hp1, hp2;
  if (lowPass) { lp1.Set(p.lowPass, rate); lp2.Set(p.lowPass, rate); }
  if (highPass) { hp1.Set(std::min(p.highPass, 0.45f * rate), rate); hp2 = hp1; }
  unsigned rng = v.seed * 2654435761u + 12345u;
  auto nextNoise = [&rng] {
    rng ^= rng << 13; rng ^= rng >> 17; rng ^= rng << 5;
    return static_cast<float>(rng) / 2147483648.0f - 1.0f;
  };
  // Phase counts cycles from 0 up to 1. The two noise values are the ends of the segment being
  // interpolated.
  float phase = 0, held = nextNoise(), next = nextNoise(), dt = 0;
  for (size_t i = first; i < last; ++i) {
    float t = static_cast<float>(i - first) / rate;
    // Pitch moves slowly next to the sample rate: work it out every kPitchStep samples, which keeps long
    // sweeps and jingles cheap to render.
    if ((i - first) % kPitchStep == 0) dt = std::clamp(Frequency(v, t), 0.0f, maxF) / rate;
    float s = 0;
    switch (p.wave) {
      case Waveform::Sine: s = std::sin(kTwoPi * phase); break;
      case Waveform::Square: {
        // The square wave falls half a cycle after it rises, so the same correction is subtracted
        // at a phase shifted by 0.5.
        float shifted = phase + 0.5f >= 1 ? phase - 0.5f : phase + 0.5f;
        s = (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(shifted, dt);
        break;
      }
      case Waveform::Triangle: s = 4 * std::fabs(phase - 0.5f) - 1; break;
      case Waveform::Saw: s = 2 * phase - 1 - PolyBlep(phase, dt); break;
      case Waveform::Noise: s = held + (next - held) * phase; break;
    }
    phase += dt;
    while (phase >= 1) {
      phase -= 1;
      held = next;
      next = nextNoise();
    }
    // Two equal filters in series cut twice as steeply as one. The high-pass below does the same
    // by subtracting the smoothed signal twice.
    if (lowPass) s = lp2.Low(lp1.Low(s));
    if (highPass) {
      s -= hp1.Low(s);
      s -= hp2.Low(s);
    }
    mix[i] += s * EnvelopeLevel(v.env, v.held, t) * v.gain;
  }
}

float EndOf(const std::vector<Voice>& voices) {
  float end = 0;
  for (const Voice& v : voices) end = std::max(end, v.End());
  return end;
}

}  // namespace

// Builds the same voices as Render and applies the same cap, so the two agree to within the sample
// that Render rounds up.
float Synth::Length(const SoundRecipe& recipe) { return std::min(EndOf(Voices(recipe)), kMaxSeconds); }

std::vector<int16_t> Synth::Render(const SoundRecipe& recipe, int sampleRate) {
  if (sampleRate < 8000 || sampleRate > 192000) {
    Log::Warning(Log::Cat("Synth: sample rate ", sampleRate, " is out of range; nothing rendered"));
    return {};
  }
  const float rate = static_cast<float>(sampleRate);
  std::vector<Voice> voices = Voices(recipe);
  float end = EndOf(voices);
  if (end > kMaxSeconds) {
    Log::Warning(Log::Cat("Synth: a ", end, " s recipe is cut to ", kMaxSeconds, " s"));
    end = kMaxSeconds;
  }
  std::vector<float> mix(static_cast<size_t>(std::ceil(end * rate)), 0.0f);
  for (const Voice& v : voices) RenderVoice(v, rate, mix);

  float peak = 0;
  for (float s : mix) peak = std::max(peak, std::fabs(s));
  // Only the relative gains of the parts matter, since the peak is divided out. A peak of 2.0 with
  // recipe gain 0.5 gives a scale of about 0.223 and a final peak of 0.4455. A silent mix gets 0
  // instead of a division by zero.
  float scale = peak > 1e-9f ? kPeakLimit * std::clamp(Finite(recipe.gain), 0.0f, 1.0f) / peak : 0.0f;

  const size_t n = mix.size();
  // Each fade takes at most a quarter of the sound, so the two never overlap. At 44100 Hz they are
  // 88 and 220 samples, but 25 each in a 100-sample sound.
  const size_t fadeIn = std::min(n / 4, static_cast<size_t>(kFadeIn * rate));
  const size_t fadeOut = std::min(n / 4, static_cast<size_t>(kFadeOut * rate));
  std::vector<int16_t> pcm(n);
  for (size_t i = 0; i < n; ++i) {
    float g = scale;
    if (i < fadeIn) g *= 0.5f - 0.5f * std::cos(kTwoPi * 0.5f * static_cast<float>(i) / fadeIn);
    if (n - 1 - i < fadeOut) g *= 0.5f - 0.5f * std::cos(kTwoPi * 0.5f * static_cast<float>(n - 1 - i) / fadeOut);
    float s = std::clamp(mix[i] * g, -1.0f, 1.0f);
    pcm[i] = static_cast<int16_t>(std::lrint(s * 32767.0f));
  }
  return pcm;
}

}  // namespace twelve
