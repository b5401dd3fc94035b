#include "audio/bass.h"
#include "audio/output_device.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <limits>
#include <random>
#include <thread>

#include "alsa_capture.h"
#include "sound_files.h"

namespace {

constexpr int kRate = 44100;
const char* const kDemoMusic = "demo.mo3";

// Sign changes of the left channel per second over frames [begin, end).
double LeftCrossingsPerSecond(const std::vector<int16_t>& samples, std::size_t begin,
                              std::size_t end) {
  int crossings = 0;
  for (std::size_t frame = begin + 1; frame < end; ++frame) {
    if ((samples[2 * frame - 2] < 0) != (samples[2 * frame] < 0)) ++crossings;
  }
  return crossings * double(kRate) / double(end - begin);
}

class BassTest : public ::testing::Test {
 protected:
  void TearDown() override { BASS_Free(); }
  std::string Fixture(const std::string& name) const { return capture_.home() + "/" + name; }

  AlsaCapture capture_;
};

TEST_F(BassTest, EveryCallFailsHarmlesslyWhenNotInitialisedOrWithHandleZero) {
  WriteSineWav(Fixture("tone.wav"), kRate, 1, 0.1, 440.0);
  const std::string wav = Fixture("tone.wav");
  const std::vector<std::pair<const char*, std::function<DWORD()>>> calls = {
      {"StreamCreateFile", [&] { return BASS_StreamCreateFile(0, wav.c_str(), 0, 0, 0); }},
      {"MusicLoad", [] { return BASS_MusicLoad(0, kDemoMusic, 0, 0, 5); }},
      {"Start", [] { return DWORD(BASS_Start()); }},
      {"StreamPlay", [] { return DWORD(BASS_StreamPlay(0, 0, 4)); }},
      {"MusicPlayEx", [] { return DWORD(BASS_MusicPlayEx(0, 0, -1, 1)); }},
      {"SetVolume", [] { return DWORD(BASS_SetVolume(100)); }},
      {"Free", [] { return DWORD(BASS_Free()); }},
  };
  for (const auto& [name, call] : calls) EXPECT_EQ(call(), 0u) << name << " before BASS_Init";

  EXPECT_EQ(BASS_GetVersion(), 0x80000u);
  ASSERT_TRUE(BASS_Init(-1, kRate, 0, nullptr));
  EXPECT_FALSE(BASS_Init(-1, kRate, 0, nullptr)) << "a second init while initialised";
  EXPECT_FALSE(BASS_StreamPlay(0, 0, 4));
  EXPECT_FALSE(BASS_MusicPlayEx(0, 0, -1, 1));
  EXPECT_FALSE(BASS_SetVolume(201));
  EXPECT_TRUE(BASS_Start());
  EXPECT_TRUE(BASS_Start()) << "starting a running output";
  ASSERT_TRUE(BASS_Free());

  for (const auto& [name, call] : calls) EXPECT_EQ(call(), 0u) << name << " after BASS_Free";
}

TEST_F(BassTest, StreamPlaysLoopedAtItsOwnPitchOnBothSides) {
  // Half the output rate and mono: the layer must resample and spread it; a tenth of a
  // second long, so most of what is heard comes from looping.
  WriteSineWav(Fixture("tone.wav"), kRate / 2, 1, 0.1, 440.0);
  ASSERT_TRUE(BASS_Init(-1, kRate, 0, nullptr));
  HSTREAM stream = BASS_StreamCreateFile(0, Fixture("tone.wav").c_str(), 0, 0, 0);
  ASSERT_NE(stream, 0u);
  EXPECT_TRUE(BASS_Start());
  EXPECT_FALSE(BASS_MusicPlayEx(stream, 0, -1, 1)) << "a stream is not a module";
  EXPECT_TRUE(BASS_StreamPlay(stream, 0, 4));
  ASSERT_TRUE(capture_.WaitForFrames(kRate / 2));
  ASSERT_TRUE(BASS_Free());

  std::vector<int16_t> samples = capture_.Samples();
  const std::size_t frames = samples.size() / 2;
  ASSERT_GT(frames, std::size_t(kRate / 2)) << "the output kept the real-time pace";
  // The middle of the capture: past the start, before the closing glide.
  const std::size_t begin = frames / 4, end = frames / 2;
  EXPECT_GT(Loudness(samples, 2 * begin, 2 * end), 0.3);
  EXPECT_NEAR(LeftCrossingsPerSecond(samples, begin, end), 880.0, 20.0);
  for (std::size_t frame = begin; frame < end; ++frame) {
    ASSERT_EQ(samples[2 * frame], samples[2 * frame + 1]) << "frame " << frame;
  }
}

TEST_F(BassTest, ModulePlaysAndIsNotTakenForAStream) {
  ASSERT_TRUE(BASS_Init(-1, kRate, 0, nullptr));
  EXPECT_EQ(BASS_StreamCreateFile(0, kDemoMusic, 0, 0, 0), 0u);
  HMUSIC module = BASS_MusicLoad(0, kDemoMusic, 0, 0, 5);
  ASSERT_NE(module, 0u);
  EXPECT_TRUE(BASS_Start());
  EXPECT_FALSE(BASS_StreamPlay(module, 0, 4)) << "a module is not a stream";
  EXPECT_TRUE(BASS_MusicPlayEx(module, 0, -1, 1));
  ASSERT_TRUE(capture_.WaitForFrames(kRate));
  ASSERT_TRUE(BASS_Free());

  std::vector<int16_t> samples = capture_.Samples();
  ASSERT_GT(samples.size(), std::size_t(kRate));
  EXPECT_GT(Loudness(samples, samples.size() / 4, samples.size() * 3 / 4), 0.02);
}

TEST_F(BassTest, VolumeZeroGlidesToSilenceAndFreeLeavesNothingBehind) {
  WriteSineWav(Fixture("tone.wav"), kRate, 2, 1.0, 440.0);
  ASSERT_TRUE(BASS_Init(-1, kRate, 0, nullptr));
  HSTREAM stream = BASS_StreamCreateFile(0, Fixture("tone.wav").c_str(), 0, 0, 0);
  EXPECT_TRUE(BASS_Start());
  EXPECT_TRUE(BASS_StreamPlay(stream, 0, 4));
  ASSERT_TRUE(capture_.WaitForFrames(kRate * 3 / 10));
  EXPECT_TRUE(BASS_SetVolume(100));
  ASSERT_TRUE(capture_.WaitForFrames(capture_.CapturedFrames() + kRate / 5));
  EXPECT_TRUE(BASS_SetVolume(0));
  ASSERT_TRUE(capture_.WaitForFrames(capture_.CapturedFrames() + kRate / 5));
  ASSERT_TRUE(BASS_Free());

  std::vector<int16_t> samples = capture_.Samples();
  std::size_t frames = samples.size() / 2;
  ASSERT_GT(frames, std::size_t(kRate / 2));
  // Find the loud stretch at full level, then the one at half level, then silence.
  std::size_t first_loud = 0;
  while (first_loud < frames && samples[2 * first_loud] == 0) ++first_loud;
  const std::size_t window = kRate / 20;
  double full = Loudness(samples, 2 * (first_loud + window), 2 * (first_loud + 2 * window));
  std::size_t last_loud = frames;
  while (last_loud > 0 && samples[2 * last_loud - 1] == 0 && samples[2 * last_loud - 2] == 0) {
    --last_loud;
  }
  double half = Loudness(samples, 2 * (last_loud - 2 * window), 2 * (last_loud - window));
  EXPECT_NEAR(full, 0.5 / std::sqrt(2.0), 0.02);
  EXPECT_NEAR(half, full / 2, 0.02);
  EXPECT_GT(frames - last_loud, std::size_t(kRate / 10)) << "silence after volume 0";
}

TEST_F(BassTest, MissingAndDamagedFilesAreRefused) {
  const std::string demo = ReadWhole(kDemoMusic);
  ASSERT_GT(demo.size(), 1000u);
  std::mt19937 random(5);
  std::string noise(4096, 0);
  for (char& byte : noise) byte = char(random());
  const std::vector<std::pair<std::string, std::string>> files = {
      {"empty", {}},
      {"noise", noise},
      {"demo cut in its signature", {demo.begin(), demo.begin() + 16}},
      {"demo cut in its header", {demo.begin(), demo.begin() + 64}},
  };
  ASSERT_TRUE(BASS_Init(-1, kRate, 0, nullptr));
  EXPECT_EQ(BASS_StreamCreateFile(0, Fixture("missing").c_str(), 0, 0, 0), 0u);
  EXPECT_EQ(BASS_MusicLoad(0, Fixture("missing").c_str(), 0, 0, 5), 0u);
  for (const auto& [name, bytes] : files) {
    WriteWhole(Fixture("damaged"), bytes);
    EXPECT_EQ(BASS_StreamCreateFile(0, Fixture("damaged").c_str(), 0, 0, 0), 0u) << name;
    EXPECT_EQ(BASS_MusicLoad(0, Fixture("damaged").c_str(), 0, 0, 5), 0u) << name;
  }
  // A well-formed file claiming a rate no audio has would make every output block read the
  // whole file millions of times over.
  WriteSineWav(Fixture("absurd-rate.wav"), 2000000000, 1, 1e-9, 440.0);
  ASSERT_GT(ReadWhole(Fixture("absurd-rate.wav")).size(), 44u);
  EXPECT_EQ(BASS_StreamCreateFile(0, Fixture("absurd-rate.wav").c_str(), 0, 0, 0), 0u);
}

// Every channel is decoded though two are heard, so a stream costs its channels times its
// rate; one the layer cannot keep up with is refused. A stream of one frame loops at the cost
// of that frame, so even at the highest rate the output keeps pace and the fade is heard.
TEST_F(BassTest, StreamsBeyondRealTimeAreRefusedAndOneFrameStreamsKeepPace) {
  ASSERT_TRUE(BASS_Init(-1, kRate, 0, nullptr));
  const std::vector<std::pair<int, int>> too_costly = {{1024, 44100}, {1024, 768000}};
  for (const auto& [channels, rate] : too_costly) {
    const std::string path = Fixture(std::to_string(channels) + "x" + std::to_string(rate));
    WriteWav(path, rate, channels, {0.25f, 0.25f});
    EXPECT_EQ(BASS_StreamCreateFile(0, path.c_str(), 0, 0, 0), 0u) << channels << " x " << rate;
  }
  WriteWav(Fixture("one-frame.wav"), 768000, 2, {0.25f});
  ASSERT_EQ(ReadWhole(Fixture("one-frame.wav")).size(), 48u);
  HSTREAM stream = BASS_StreamCreateFile(0, Fixture("one-frame.wav").c_str(), 0, 0, 0);
  ASSERT_NE(stream, 0u);
  EXPECT_TRUE(BASS_Start());
  EXPECT_TRUE(BASS_StreamPlay(stream, 0, 4));
  ASSERT_TRUE(capture_.WaitForFrames(kRate / 2)) << "the output fell behind real time";
  for (int volume = 200; volume >= 0; --volume) {
    EXPECT_TRUE(BASS_SetVolume(DWORD(volume)));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(BASS_Free());

  std::vector<int16_t> samples = capture_.Samples();
  const std::size_t frames = samples.size() / 2;
  ASSERT_GT(frames, std::size_t(kRate / 2));
  const std::size_t begin = frames / 8, end = frames / 4;
  EXPECT_NEAR(Loudness(samples, 2 * begin, 2 * end), 0.25, 0.01) << "the frame, held";
  EXPECT_EQ(samples[2 * frames - 2], 0) << "silent after the fade";
}

// A float file can hold NaN, which has no sample value: it is heard as silence.
TEST_F(BassTest, NotANumberSamplesAreHeardAsSilence) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  WriteWav(Fixture("nan.wav"), kRate, 2, std::vector<float>(kRate / 10, nan), SF_FORMAT_FLOAT);
  ASSERT_TRUE(BASS_Init(-1, kRate, 0, nullptr));
  HSTREAM stream = BASS_StreamCreateFile(0, Fixture("nan.wav").c_str(), 0, 0, 0);
  ASSERT_NE(stream, 0u);
  EXPECT_TRUE(BASS_Start());
  EXPECT_TRUE(BASS_StreamPlay(stream, 0, 4));
  ASSERT_TRUE(capture_.WaitForFrames(kRate / 5));
  ASSERT_TRUE(BASS_Free());

  std::vector<int16_t> samples = capture_.Samples();
  ASSERT_GT(samples.size(), std::size_t(kRate / 5));
  for (std::size_t i = 0; i < samples.size(); ++i) ASSERT_EQ(samples[i], 0) << "sample " << i;
}

// A stream that cannot be rewound, such as one read from a pipe, plays once and then falls
// silent instead of repeating whatever it read last.
TEST_F(BassTest, StreamThatCannotRewindFallsSilentAfterItsEnd) {
  WriteWav(Fixture("tone.wav"), kRate, 2, std::vector<float>(kRate / 10, 0.25f));
  const std::string wav = ReadWhole(Fixture("tone.wav"));
  const std::string pipe = Fixture("pipe.wav");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::thread writer([&] { WriteWhole(pipe, wav); });
  ASSERT_TRUE(BASS_Init(-1, kRate, 0, nullptr));
  HSTREAM stream = BASS_StreamCreateFile(0, pipe.c_str(), 0, 0, 0);
  writer.join();
  ASSERT_NE(stream, 0u);
  EXPECT_TRUE(BASS_Start());
  EXPECT_TRUE(BASS_StreamPlay(stream, 0, 4));
  ASSERT_TRUE(capture_.WaitForFrames(kRate * 6 / 10));
  ASSERT_TRUE(BASS_Free());

  // The tenth of a second of tone lies within the first 0.3 s, whatever the output's start.
  std::vector<int16_t> samples = capture_.Samples();
  ASSERT_GT(samples.size(), std::size_t(2 * kRate * 6 / 10));
  EXPECT_GT(Loudness(samples, 0, 2 * kRate * 3 / 10), 0.02) << "the tone is heard once";
  for (std::size_t i = 2 * kRate * 3 / 10; i < samples.size(); ++i) {
    ASSERT_EQ(samples[i], 0) << "sample " << i << " after the end";
  }
}

// Cut further in, a file may still load with what it has; then it must play without harm.
TEST_F(BassTest, FilesCutShortAreRefusedOrPlayWithoutHarm) {
  const std::string demo = ReadWhole(kDemoMusic);
  WriteSineWav(Fixture("tone.wav"), kRate, 2, 1.0, 440.0);
  const std::string wav = ReadWhole(Fixture("tone.wav"));
  const std::vector<std::pair<std::string, std::string>> files = {
      {"demo cut at a third", {demo.begin(), demo.begin() + demo.size() / 3}},
      {"demo cut at two thirds", {demo.begin(), demo.begin() + demo.size() * 2 / 3}},
      {"wav cut after its header", {wav.begin(), wav.begin() + 50}},
  };
  ASSERT_TRUE(BASS_Init(-1, kRate, 0, nullptr));
  EXPECT_TRUE(BASS_Start());
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    const std::string path = Fixture(name);
    WriteWhole(path, bytes);
    BASS_StreamPlay(BASS_StreamCreateFile(0, path.c_str(), 0, 0, 0), 0, 4);
    BASS_MusicPlayEx(BASS_MusicLoad(0, path.c_str(), 0, 0, 5), 0, -1, 1);
  }
  ASSERT_TRUE(capture_.WaitForFrames(kRate * 3 / 10));
  EXPECT_TRUE(BASS_Free());
}

TEST(BassDevice, InitFailsPromptlyWhenTheDefaultDeviceIsMissing) {
  AlsaCapture capture(kAlsaMissingDevice);
  EXPECT_FALSE(BASS_Init(-1, kRate, 0, nullptr));
  EXPECT_FALSE(BASS_Start());
  EXPECT_FALSE(BASS_Free());
}

// A benchmark names the device it plays on, so that a sound server made the default by the
// machine's configuration does not take its sound; here the default device is missing.
TEST(BassDevice, PlaysOnTheDeviceNamedInsteadOfTheDefault) {
  AlsaCapture capture;
  capture.Configure(kAlsaMissingDevice + capture.CapturingDevice("measured"));
  SetAlsaOutputDevice("measured");
  const bool initialised = BASS_Init(-1, kRate, 0, nullptr);
  SetAlsaOutputDevice("default");
  ASSERT_TRUE(initialised);
  const std::string wav = capture.home() + "/tone.wav";
  WriteSineWav(wav, kRate, 2, 0.5, 440.0);
  EXPECT_TRUE(BASS_Start());
  EXPECT_TRUE(BASS_StreamPlay(BASS_StreamCreateFile(0, wav.c_str(), 0, 0, 0), 0, 4));
  EXPECT_TRUE(capture.WaitForFrames(kRate / 10));
  EXPECT_TRUE(BASS_Free());
}

}  // namespace
