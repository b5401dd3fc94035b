// Prints how long the shutdown fade (201 volume steps with a 1 ms sleep each) and the release
// take while tiny streams with many channels or a high rate play, the files that once froze
// the show's exit. Sound goes to ALSA's null device, named, so that no sound server takes it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "audio/bass.h"
#include "audio/output_device.h"
#include "tests/audio/sound_files.h"
#include "tests/support/test_files.h"

namespace {

using Clock = std::chrono::steady_clock;

struct TinyStream {
  const char* name;
  int channels;
  int rate;
  int frames;
};

const TinyStream kStreams[] = {
    {"1024 channels, 44.1 kHz, 1 frame", 1024, 44100, 1},
    {"1024 channels, 768 kHz, 2 frames", 1024, 768000, 2},
    {"2 channels, 768 kHz, 1 frame", 2, 768000, 1},
};

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Measure(const std::string& path, const TinyStream& stream) {
  WriteWav(path, stream.rate, stream.channels, std::vector<float>(stream.frames, 0.25f));
  BASS_Init(-1, 44100, 0, nullptr);
  HSTREAM handle = BASS_StreamCreateFile(0, path.c_str(), 0, 0, 0);
  BASS_Start();
  BASS_StreamPlay(handle, 0, 4);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Clock::time_point fade_start = Clock::now();
  for (int volume = 200; volume >= 0; --volume) {
    BASS_SetVolume(static_cast<DWORD>(volume));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  double fade = MillisecondsSince(fade_start);
  Clock::time_point free_start = Clock::now();
  BASS_Free();
  double release = MillisecondsSince(free_start);
  std::printf("%-36s %-8s fade %8.1f ms  release %8.1f ms  exit %8.1f ms\n", stream.name,
              handle ? "played" : "refused", fade, release, fade + release);
  std::fflush(stdout);
}

}  // namespace

// With an argument, only the stream of that number (from 0) is measured.
int main(int argc, char** argv) {
  SetAlsaOutputDevice("null");
  const TempFolder folder("morvants-audio-bench-");
  for (const TinyStream& stream : kStreams) {
    if (argc < 2 || std::atoi(argv[1]) == &stream - kStreams)
      Measure(folder.File("tiny.wav"), stream);
  }
}
