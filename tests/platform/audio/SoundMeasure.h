// Measures of rendered sounds for the tests: level, and a spectral and loudness-contour fingerprint that two
// sounds share only when they sound alike.
#pragma once

#include <cstdint>
#include <vector>

namespace twelve::test {

double Peak(const std::vector<int16_t>& pcm);  // 0..1 of full scale
double Rms(const std::vector<int16_t>& pcm);   // 0..1 of full scale

struct SoundPrint {
  std::vector<double> spectrum;  // long-term level per log-spaced band, 0..1 over the top 60 dB
  std::vector<double> contour;   // loudness per 10 ms, peak 1
};
SoundPrint Fingerprint(const std::vector<int16_t>& pcm, int sampleRate);
// 0 for the same sound, up to 1: the larger of the spectral distance and the contour distance.
double Difference(const SoundPrint& a, const SoundPrint& b);

// Share (0..1) of the sound's power that lies between loHz and hiHz.
double BandShare(const std::vector<int16_t>& pcm, int sampleRate, double loHz, double hiHz);

// Frequency in Hz of the strongest spectral peak within [from, to) seconds.
double DominantFrequency(const std::vector<int16_t>& pcm, int sampleRate, double from, double to);

}  // namespace twelve::test
