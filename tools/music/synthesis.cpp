/*
 * Sample-building primitives: a seeded xorshift noise source, additive synthesis of a waveform
 * that loops without a seam, scaling to 16-bit PCM, and in-place one-pole filters.
 */
#include "tools/music/synthesis.h"

#include <algorithm>
#include <cmath>

float Noise::Next() {
  // xorshift32: simple and identical everywhere, unlike the standard distributions.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Spreads the 32-bit state over -1..1; a zero seed stays zero, so the seed must be nonzero.
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

std::vector<float> Harmonics(int length, int cycles, int harmonic_count,
                             const std::function<float(int)>& amplitude, float phase) {
  std::vector<float> signal(static_cast<std::size_t>(length), 0.0f);
  for (int k = 1; k <= harmonic_count; ++k) {
    const float gain = amplitude(k);
    if (gain == 0.0f) continue;
    // length samples hold exactly k*cycles periods of harmonic k, so the end meets the start;
    // length 100, cycles 1, k 3 gives three periods.
    const double step = 2.0 * M_PI * k * cycles / length;
    for (int i = 0; i < length; ++i) {
      signal[i] += gain * static_cast<float>(std::sin(step * i + phase * k));
    }
  }
  return signal;
}

std::vector<int16_t> ToPcm(const std::vector<float>& signal, float peak) {
  // The tiny floor stops a silent or empty signal from dividing by zero.
  float loudest = 1e-9f;
  for (float value : signal) loudest = std::max(loudest, std::fabs(value));
  std::vector<int16_t> pcm(signal.size());
  for (std::size_t i = 0; i < signal.size(); ++i) {
    pcm[i] = static_cast<int16_t>(std::lround(signal[i] / loudest * peak * 32767.0f));
  }
  return pcm;
}

void LowPass(std::vector<float>& signal, float rate, float corner) {
  // At corner = rate/(2π), alpha is 1 - 1/e, about 0.63.
  const float alpha = 1.0f - std::exp(-2.0f * static_cast<float>(M_PI) * corner / rate);
  float state = 0.0f;
  for (float& value : signal) value = state += alpha * (value - state);
}

void HighPass(std::vector<float>& signal, float rate, float corner) {
  std::vector<float> low = signal;
  LowPass(low, rate, corner);
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] -= low[i];
}
