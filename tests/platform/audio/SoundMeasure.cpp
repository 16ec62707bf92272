// FFT-based measures for the audio tests.
#include "SoundMeasure.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace twelve::test {
namespace {

// Turns 16-bit samples into numbers that tests can compare. Peak and Rms work on the samples
// directly, while Fingerprint, BandShare and DominantFrequency go through PowerSpectrum, which
// windows overlapping frames and passes them to Fft. Spectrum bin k stands for k * sampleRate /
// kFrame Hz. Fingerprint joins band levels with a loudness contour, and Difference compares two
// such prints.
constexpr double kPi = 3.14159265358979323846;
// Must stay a power of two for Fft. At 44100 Hz the bins are about 21.5 Hz apart.
constexpr int kFrame = 2048;
constexpr int kBands = 24;
constexpr double kLowHz = 50, kHighHz = 18000;

// In-place radix-2 transform; the length must be a power of two.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  // Puts the input in bit-reversed order by counting j from its top bit down: for n = 8, i = 1, 2,
  // 3 gives j = 4, 2, 6. Swapping when i < j keeps a pair from being swapped back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Merges neighbouring half-blocks into blocks of 2, 4, 8 and so on, up to n.
  for (size_t len = 2; len <= n; len <<= 1) {
    std::complex<double> w(std::cos(-2 * kPi / len), std::sin(-2 * kPi / len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wn(1);
      for (size_t k = 0; k < len / 2; ++k, wn *= w) {
        auto u = a[i + k], v = a[i + k + len / 2] * wn;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// Summed power spectrum (kFrame / 2 bins) of Hann-windowed frames over [first, last) samples.
std::vector<double> PowerSpectrum(const std::vector<int16_t>& pcm, size_t first, size_t last) {
  std::vector<double> power(kFrame / 2, 0.0);
  std::vector<std::complex<double>> buf(kFrame);
  // Frames overlap by half, so samples faded out at the edge of one frame lie near the middle of
  // the next.
  for (size_t start = first; start < last; start += kFrame / 2) {
    for (int i = 0; i < kFrame; ++i) {
      size_t at = start + i;
      // Past the end the frame is filled with zeros, so a range shorter than kFrame still works.
      double s = at < last ? pcm[at] / 32768.0 : 0.0;
      buf[i] = s * (0.5 - 0.5 * std::cos(2 * kPi * i / (kFrame - 1)));
    }
    Fft(buf);
    for (int k = 0; k < kFrame / 2; ++k) power[k] += std::norm(buf[k]);
  }
  return power;
}

}  // namespace

double Peak(const std::vector<int16_t>& pcm) {
  // Kept as int because the absolute value of -32768 does not fit in int16_t.
  int peak = 0;
  for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak / 32767.0;
}

double Rms(const std::vector<int16_t>& pcm) {
  if (pcm.empty()) return 0;
  double sum = 0;
  for (int16_t s : pcm) sum += (s / 32767.0) * (s / 32767.0);
  return std::sqrt(sum / pcm.size());
}

SoundPrint Fingerprint(const std::vector<int16_t>& pcm, int sampleRate) {
  SoundPrint print;
  std::vector<double> power = PowerSpectrum(pcm, 0, pcm.size());
  // The tiny floor keeps the logarithm finite for bands without power.
  std::vector<double> bands(kBands, 1e-12);
  for (int k = 1; k < kFrame / 2; ++k) {
    double hz = static_cast<double>(k) * sampleRate / kFrame;
    if (hz < kLowHz || hz >= kHighHz) continue;
    // Bands are equal steps in log frequency: 1000 Hz gives 24 * ln(20) / ln(360) = 12.2, so band
    // 12.
    int band = static_cast<int>(kBands * std::log(hz / kLowHz) / std::log(kHighHz / kLowHz));
    bands[std::clamp(band, 0, kBands - 1)] += power[k];
  }
  double top = 10 * std::log10(*std::max_element(bands.begin(), bands.end()));
  // A band 30 dB below the strongest becomes 0.5; 60 dB or more below becomes 0.
  for (double b : bands) print.spectrum.push_back(std::clamp((10 * std::log10(b) - top + 60) / 60, 0.0, 1.0));

  // At 44100 Hz this is 441 samples. The rate must be at least 100, or the loop would not advance.
  const size_t hop = static_cast<size_t>(sampleRate / 100);
  for (size_t i = 0; i < pcm.size(); i += hop) {
    size_t end = std::min(pcm.size(), i + hop);
    std::vector<int16_t> frame(pcm.begin() + static_cast<long>(i), pcm.begin() + static_cast<long>(end));
    print.contour.push_back(Rms(frame));
  }
  double loudest = print.contour.empty() ? 0 : *std::max_element(print.contour.begin(), print.contour.end());
  for (double& c : print.contour) c = loudest > 0 ? c / loudest : 0;
  return print;
}

double Difference(const SoundPrint& a, const SoundPrint& b) {
  double spectral = 0;
  for (size_t i = 0; i < a.spectrum.size(); ++i) spectral += std::fabs(a.spectrum[i] - b.spectrum[i]);
  spectral /= static_cast<double>(a.spectrum.size());
  double diff = 0, total = 0;
  // The shorter contour counts as silence past its end, so length matters: {1, 1} against {1}
  // gives 1 / 2 = 0.5.
  for (size_t i = 0; i < std::max(a.contour.size(), b.contour.size()); ++i) {
    double x = i < a.contour.size() ? a.contour[i] : 0, y = i < b.contour.size() ? b.contour[i] : 0;
    diff += std::fabs(x - y);
    total += std::max(x, y);
  }
  // Taking the larger lets sounds differ by tone alone or by shape alone.
  return std::max(spectral, total > 0 ? diff / total : 0.0);
}

double BandShare(const std::vector<int16_t>& pcm, int sampleRate, double loHz, double hiHz) {
  std::vector<double> power = PowerSpectrum(pcm, 0, pcm.size());
  double in = 0, all = 0;
  for (int k = 1; k < kFrame / 2; ++k) {
    double hz = static_cast<double>(k) * sampleRate / kFrame;
    all += power[k];
    if (hz >= loHz && hz < hiHz) in += power[k];
  }
  return all > 0 ? in / all : 0;
}

double DominantFrequency(const std::vector<int16_t>& pcm, int sampleRate, double from, double to) {
  // Times past the end are clamped, so a huge "to" means the whole sound.
  size_t first = std::min(pcm.size(), static_cast<size_t>(from * sampleRate));
  size_t last = std::min(pcm.size(), static_cast<size_t>(to * sampleRate));
  std::vector<double> power = PowerSpectrum(pcm, first, last);
  // Bin 0 is skipped so that a constant offset cannot win. The answer is a bin centre: 440 Hz at
  // 44100 Hz lands in bin 20 and reads 430.7.
  auto best = std::max_element(power.begin() + 1, power.end()) - power.begin();
  return static_cast<double>(best) * sampleRate / kFrame;
}

}  // namespace twelve::test
