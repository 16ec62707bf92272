// A sound described by parameters instead of samples: layered parts, each an oscillator with a pitch sweep,
// an envelope, optional vibrato and filters, played once or once per note of a small score.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

namespace twelve {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// How a part's pitch travels from its start to its end frequency over the part's held time.
enum class SweepCurve {
  Linear,       // evenly in Hz
  Exponential,  // evenly in pitch (octaves), which sounds even to the ear
  EaseOut,      // most of the change early, then settling (drops, pops)
  EaseIn,       // slow start, most of the change at the end (rises into a hit)
};

// Attack, decay and release in seconds; sustain is the level (0..1) held after the decay until release.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.6f;
  float release = 0.08f;
};

// One note of a part's score: when it starts (seconds from the sound's start), how long it is held and its pitch.
struct Note {
  float start = 0;
  float duration = 0.1f;
  float frequency = 440;
  float gain = 1;
};

struct SoundPart {
  Waveform wave = Waveform::Sine;
  float start = 0;             // seconds from the sound's start
  float duration = 0.1f;       // held time; the envelope's release follows it
  float startFrequency = 440;  // Hz; for noise, the rate at which new random values are drawn
  float endFrequency = 440;
  SweepCurve sweep = SweepCurve::Exponential;
  Envelope envelope;
  float vibratoRate = 0;   // Hz; 0 means no vibrato
  float vibratoDepth = 0;  // cents either side of the pitch
  float lowPass = 0;       // cut-off in Hz, 0 = off (two one-pole stages, 12 dB per octave)
  float highPass = 0;      // cut-off in Hz, 0 = off
  float gain = 1;          // level of this part in the mix
  // When not empty the part plays once per note: the note sets start, held time and pitch (the sweep keeps its
  // ratio, endFrequency / startFrequency), and start and duration above are ignored.
  std::vector<Note> notes;
};

struct SoundRecipe {
  std::vector<SoundPart> parts;
  // Peak level of the finished sound relative to the loudest allowed (about -1 dBFS); 0..1.
  float gain = 0.7f;
};

// A part built from its most used settings: what plays, its pitch sweep, held time, envelope and level.
inline SoundPart Tone(Waveform wave, float startFrequency, float endFrequency, float duration, Envelope envelope = {},
                      float gain = 1) {
  SoundPart p;
  p.wave = wave;
  p.startFrequency = startFrequency;
  p.endFrequency = endFrequency;
  p.duration = duration;
  p.envelope = envelope;
  p.gain = gain;
  return p;
}

// Frequency of a note counted in semitones from A4 (440 Hz): 3 is C5, -9 is C4.
inline float SemitonesFromA4(float semitones) { return 440.0f * std::pow(2.0f, semitones / 12.0f); }

// The shapes every sound file builds its recipes from, next to `Tone`. In their own namespace so a
// file's local helpers of the same name never collide with them: `using namespace SoundParts;`.
namespace SoundParts {

// A plucked or struck envelope: a quick attack, then falling to nothing over `decay`.
inline Envelope Struck(float attack, float decay, float release = 0.02f) { return {attack, decay, 0.0f, release}; }
// An envelope that holds `sustain` (0..1) until the part's held time ends.
inline Envelope Held(float attack, float decay, float sustain, float release) {
  return {attack, decay, sustain, release};
}

// The part limited to a band: cut-offs in Hz, 0 leaves that side open (filtered noise for hiss, thuds, rasps).
inline SoundPart Filtered(SoundPart p, float highPass, float lowPass) {
  p.highPass = highPass;
  p.lowPass = lowPass;
  return p;
}

// The part starting `start` seconds into the sound.
inline SoundPart At(SoundPart p, float start) {
  p.start = start;
  return p;
}

// A part with everything an effect sets: what plays, its sweep, held time, envelope and level, when it
// starts, and its band (0 leaves a side of the filter open).
inline SoundPart Part(Waveform wave, float f0, float f1, float duration, Envelope envelope, float gain, float start = 0,
                      float highPass = 0, float lowPass = 0) {
  return At(Filtered(Tone(wave, f0, f1, duration, envelope, gain), highPass, lowPass), start);
}

// A part played once per note of a little score: (start in seconds, pitch in semitones from A4) pairs,
// each note `noteLength` long.
inline SoundPart Melody(Waveform wave, std::vector<std::pair<float, float>> startAndSemitone, float noteLength,
                        Envelope envelope = {}, float gain = 1) {
  SoundPart p = Tone(wave, 440, 440, noteLength, envelope, gain);
  for (auto [start, semitone] : startAndSemitone)
    p.notes.push_back(Note{start, noteLength, SemitonesFromA4(semitone), 1});
  return p;
}

// A recipe from its parts and peak level.
inline SoundRecipe Recipe(std::vector<SoundPart> parts, float gain) { return SoundRecipe{std::move(parts), gain}; }

}  // namespace SoundParts

}  // namespace twelve
