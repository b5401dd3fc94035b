// Small sound files made by the tests themselves.
#pragma once

#include <sndfile.h>

#include <cmath>
#include <string>
#include <vector>

// A 16-bit WAV of a sine tone at half scale, the same on every channel.
inline void WriteSineWav(const std::string& path, int rate, int channels, double seconds,
                         double frequency) {
  SF_INFO info = {};
  info.samplerate = rate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  const int frames = static_cast<int>(rate * seconds);
  std::vector<float> samples;
  for (int frame = 0; frame < frames; ++frame) {
    float value = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * frequency * frame / rate));
    samples.insert(samples.end(), channels, value);
  }
  sf_writef_float(file, samples.data(), frames);
  sf_close(file);
}
