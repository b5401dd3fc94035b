// The music through the real audio layer, heard through ALSA sent to a file; the error box is
// replaced by the tests' recorder.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "music/music.h"
#include "tests/audio/alsa_capture.h"
#include "tests/audio/sound_files.h"
#include "tests/support/show_error_recorder.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs the whole life of the music on `file`, letting the device take `frames` first, and
// says how long the fade held the caller.
Clock::duration PlayThenStop(const std::string& file, const AlsaCapture& capture,
                             std::size_t frames) {
  musicStream = 0;
  musicModule = 0;
  reports.clear();
  MusicInit();
  MusicPlay(file.c_str());
  EXPECT_TRUE(capture.WaitForFrames(frames));
  const Clock::time_point fade = Clock::now();
  MusicStop();
  return Clock::now() - fade;
}

class MusicPlayback : public ::testing::Test {
 protected:
  void TearDown() override { BASS_Free(); }

  // The middle of the capture is heard; the fade ends it in silence.
  void ExpectHeardThenSilent() {
    std::vector<int16_t> samples = capture_.Samples();
    ASSERT_GT(samples.size(), 2u * 44100 / 2);
    EXPECT_GT(Loudness(samples, samples.size() / 4, samples.size() / 2), 0.02);
    const std::size_t tail = 2 * 44100 / 50;
    EXPECT_EQ(Loudness(samples, samples.size() - tail, samples.size()), 0.0);
  }

  AlsaCapture capture_;
};

TEST_F(MusicPlayback, DemoMusicPlaysAsAModuleAndFadesOut) {
  Clock::duration fade = PlayThenStop("demo.mo3", capture_, 44100);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(musicStream, 0u);
  EXPECT_NE(musicModule, 0u);
  EXPECT_GE(fade, std::chrono::milliseconds(201));
  ExpectHeardThenSilent();
}

TEST_F(MusicPlayback, SoundFilePlaysAsAStream) {
  const std::string wav = capture_.home() + "/tone.wav";
  WriteSineWav(wav, 44100, 2, 0.5, 330.0);
  PlayThenStop(wav, capture_, 44100);
  EXPECT_TRUE(reports.empty());
  EXPECT_NE(musicStream, 0u);
  EXPECT_EQ(musicModule, 0u);
  ExpectHeardThenSilent();
}

TEST_F(MusicPlayback, MissingFileIsReportedOnceAndTheFadeStillRuns) {
  Clock::duration fade = PlayThenStop(capture_.home() + "/demo.mo3", capture_, 0);
  EXPECT_EQ(reports, std::vector<std::string>{"Can't play the file"});
  EXPECT_EQ(musicStream, 0u);
  EXPECT_EQ(musicModule, 0u);
  EXPECT_GE(fade, std::chrono::milliseconds(201));
}

TEST(MusicWithoutDevice, BothFailuresAreReportedAndTheFadeStillRuns) {
  AlsaCapture capture(kAlsaMissingDevice);
  Clock::duration fade = PlayThenStop("demo.mo3", capture, 0);
  EXPECT_EQ(reports, (std::vector<std::string>{"Can't initialize device", "Can't play the file"}));
  EXPECT_GE(fade, std::chrono::milliseconds(201));
}

}  // namespace
