// Small sound files made by the tests and benchmarks themselves.
#pragma once

#include <sndfile.h>

#include <cmath>
#include <string>
#include <vector>

// A WAV holding one value per frame, the same on every channel, in the given sample format.
inline void WriteWav(const std::string& path, int rate, int channels,
                     const std::vector<float>& frames, int sample_format = SF_FORMAT_PCM_16) {
  SF_INFO info = {};
  info.samplerate = rate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | sample_format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  std::vector<float> samples;
  for (float value : frames) samples.insert(samples.end(), channels, value);
  sf_writef_float(file, samples.data(), static_cast<sf_count_t>(frames.size()));
  sf_close(file);
}

// A 16-bit WAV of a sine tone at half scale.
inline void WriteSineWav(const std::string& path, int rate, int channels, double seconds,
                         double frequency) {
  std::vector<float> frames(static_cast<std::size_t>(rate * seconds));
  for (std::size_t frame = 0; frame < frames.size(); ++frame) {
    frames[frame] = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * frequency * frame / rate));
  }
  WriteWav(path, rate, channels, frames);
}
