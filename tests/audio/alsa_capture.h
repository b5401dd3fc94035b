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
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_files.h"

// A device text that takes whatever is played and keeps nothing: silence for programs that
// start the music but are not about it.
inline constexpr char kAlsaNullDevice[] = "pcm.!default { type null }\n";
// A device text whose default device is a sound card that no machine has.
inline constexpr char kAlsaMissingDevice[] = "pcm.!default { type hw card 99 }\n";
// The defaults of a machine without sound: ALSA's own default devices, on card 31, the last
// index ALSA knows, which is not there.
inline constexpr char kAlsaNoSoundCard[] = "defaults.pcm.card 31\ndefaults.ctl.card 31\n";

class AlsaCapture {
 public:
  // With no device text the default device writes 16-bit stereo frames to capture.raw;
  // otherwise the text is the whole .asoundrc.
  explicit AlsaCapture(const std::string& asoundrc = "")
      : home_("morvants-audio-"), raw_path_(home_.File("capture.raw")) {
    setenv("HOME", home_.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", home_.Path().c_str(), 1);
    Configure(asoundrc.empty() ? CapturingDevice("!default") : asoundrc);
  }

  // The device text of a device named `name` that writes 16-bit stereo frames to capture.raw.
  std::string CapturingDevice(const std::string& name) const {
    return "pcm." + name + " { type file slave.pcm null file \"" + raw_path_ + "\" format raw }\n";
  }

  // Makes `asoundrc` the whole .asoundrc and has ALSA read it again.
  void Configure(const std::string& asoundrc) const {
    WriteWhole(home_.File(".asoundrc"), asoundrc);
    snd_config_update_free_global();
  }

  const std::string& home() const { return home_.Path(); }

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
    const std::string bytes = ReadWhole(raw_path_);
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
  }

 private:
  TempFolder home_;
  std::string raw_path_;
};

// Root mean square of samples [begin, end) scaled to 0..1.
inline double Loudness(const std::vector<int16_t>& samples, std::size_t begin, std::size_t end) {
  double sum = 0.0;
  for (std::size_t i = begin; i < end; ++i) sum += double(samples[i]) * samples[i];
  return end > begin ? std::sqrt(sum / double(end - begin)) / 32768.0 : 0.0;
}
