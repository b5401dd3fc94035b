// Building blocks for the instruments' samples: waveforms made of harmonics, noise, filters.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// White noise from a fixed seed, the same on every machine, in -1..1.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  float Next();

 private:
  uint32_t state_;
};

// One or more periods of a waveform built from harmonics: `length` samples holding
// `cycles` periods, harmonic k with amplitude amplitude(k) and phase phase(k). It loops
// without a seam.
std::vector<float> Harmonics(int length, int cycles, int harmonic_count,
                             const std::function<float(int)>& amplitude, float phase = 0.0f);

// The loudest sample becomes `peak` of full scale.
std::vector<int16_t> ToPcm(const std::vector<float>& signal, float peak = 0.95f);

// Frequencies above the corner are cut, one pole at a time.
void LowPass(std::vector<float>& signal, float rate, float corner);
void HighPass(std::vector<float>& signal, float rate, float corner);
