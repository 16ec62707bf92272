// Turns a SoundRecipe into 16-bit mono PCM: every part mixed, normalised below clipping, with click-free ends.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace twelve {

class Synth {
 public:
  // The rate clips are rendered at; the mixer converts to the device's own rate when it differs.
  static constexpr int kSampleRate = 44100;
  // The loudest peak a render may reach, -1 dBFS as a fraction of full scale.
  static constexpr float kPeakLimit = 0.891f;
  // Longest sound a recipe may describe; anything later is cut off (with a log line).
  static constexpr float kMaxSeconds = 20.0f;

  // The recipe's peak is scaled to kPeakLimit x recipe.gain. A recipe with no audible part gives silence of its
  // length; a sample rate outside 8000..192000 gives an empty buffer and a log line.
  static std::vector<int16_t> Render(const SoundRecipe& recipe, int sampleRate = kSampleRate);
  // Length in seconds that Render gives for this recipe (the last part's release included).
  static float Length(const SoundRecipe& recipe);
};

}  // namespace twelve
