// Sends ALSA's default device to a raw file in a private temporary home, so that tests hear
// what the audio layer plays without a sound card. Each capture reloads ALSA's configuration;
// make one only while no device is open.
#pragma once

#include <alsa/asoundlib.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

// A device text that takes whatever is played and keeps nothing: silence for programs that
// start the music but are not about it.
inline constexpr char kAlsaNullDevice[] = "pcm.!default { type null }\n";

class AlsaCapture {
 public:
  // With no device text the default device writes 16-bit stereo frames to capture.raw;
  // otherwise the text is the whole .asoundrc.
  explicit AlsaCapture(const std::string& asoundrc = "") {
    char pattern[] = "/tmp/morvants-audio-XXXXXX";
    home_ = mkdtemp(pattern);
    raw_path_ = home_ + "/capture.raw";
    std::ofstream(home_ + "/.asoundrc")
        << (asoundrc.empty() ? "pcm.!default { type file slave.pcm null file \"" + raw_path_ +
                                   "\" format raw }\n"
                             : asoundrc);
    setenv("HOME", home_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
    snd_config_update_free_global();
  }

  ~AlsaCapture() { std::filesystem::remove_all(home_); }

  const std::string& home() const { return home_; }

  std::size_t CapturedFrames() const {
    std::error_code error;
    std::uintmax_t bytes = std::filesystem::file_size(raw_path_, error);
    return error ? 0 : static_cast<std::size_t>(bytes / 4);
  }

  // Waits, without tying the test to the machine's speed, until the device has taken at
  // least `frames` frames; false after ten seconds without them.
  bool WaitForFrames(std::size_t frames) const {
    for (int tries = 0; tries < 2000; ++tries) {
      if (CapturedFrames() >= frames) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  // Interleaved left/right samples written so far (complete once the device is closed).
  std::vector<int16_t> Samples() const {
    std::ifstream file(raw_path_, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
  }

 private:
  std::string home_;
  std::string raw_path_;
};

// Root mean square of samples [begin, end) scaled to 0..1.
inline double Loudness(const std::vector<int16_t>& samples, std::size_t begin, std::size_t end) {
  double sum = 0.0;
  for (std::size_t i = begin; i < end; ++i) sum += double(samples[i]) * samples[i];
  return end > begin ? std::sqrt(sum / double(end - begin)) / 32768.0 : 0.0;
}
