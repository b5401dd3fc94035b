#include "audio/pcm_output.h"

#include <cerrno>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Short, so that the music starts with the show's clock and the fade is heard as it runs.
constexpr unsigned kLatencyMicroseconds = 50000;
// The thread's unit of work, about 6 ms at 44100 Hz.
constexpr std::size_t kBlockFrames = 256;
// After a stop, this much beyond the device's buffer is written so that the glide to
// silence is heard in full before the device is dropped.
constexpr double kPlayoutExtraSeconds = 0.02;
// How long a stop may wait, beyond the play-out, for a device that no longer takes data (or
// for a thread starved by a busy machine) before the device is dropped.
constexpr auto kStopGrace = std::chrono::seconds(1);
constexpr int kWaitMilliseconds = 50;

// libasound writes a line on stderr for each step of a failure, eight of them when there is
// no sound card; the layer's callers report the failure themselves, in their own words.
void KeepAlsaQuiet(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::unique_ptr<PcmOutput> PcmOutput::Open(const char* device, unsigned rate) {
  snd_lib_error_set_handler(KeepAlsaQuiet);
  snd_pcm_t* pcm = nullptr;
  // Non-blocking, so that neither opening nor writing can hold the show.
  if (snd_pcm_open(&pcm, device, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
  snd_pcm_uframes_t buffer_frames = 0;
  snd_pcm_uframes_t period_frames = 0;
  if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 2, rate, 1,
                         kLatencyMicroseconds) < 0 ||
      snd_pcm_get_params(pcm, &buffer_frames, &period_frames) < 0) {
    snd_pcm_close(pcm);
    return nullptr;
  }
  return std::unique_ptr<PcmOutput>(new PcmOutput(pcm, rate, buffer_frames));
}

PcmOutput::PcmOutput(snd_pcm_t* pcm, unsigned rate, snd_pcm_uframes_t buffer_frames)
    : pcm_(pcm),
      rate_(rate),
      lead_frames_(buffer_frames + kBlockFrames),
      playout_frames_(lead_frames_ + static_cast<uint64_t>(kPlayoutExtraSeconds * rate)),
      playout_time_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
          static_cast<double>(lead_frames_) / rate + kPlayoutExtraSeconds))) {}

PcmOutput::~PcmOutput() {
  Stop();
  snd_pcm_close(pcm_);
}

void PcmOutput::Start(Mixer& mixer) {
  if (thread_.joinable() || stopping_) return;
  thread_ = std::thread([this, &mixer] { Run(mixer); });
}

void PcmOutput::Stop() {
  if (!thread_.joinable()) return;
  stop_deadline_ = Clock::now() + playout_time_ + kStopGrace;
  stopping_.store(true, std::memory_order_release);
  thread_.join();
}

bool PcmOutput::PastStopDeadline() const {
  return stopping_.load(std::memory_order_acquire) && Clock::now() > stop_deadline_;
}

void PcmOutput::Run(Mixer& mixer) {
  std::vector<int16_t> block(2 * kBlockFrames);
  uint64_t frames_written = 0;
  uint64_t frames_after_stop = 0;
  const Clock::time_point start = Clock::now();
  while (frames_after_stop < playout_frames_ && !PastStopDeadline()) {
    mixer.Render(block.data(), kBlockFrames);
    if (!Write(block.data(), kBlockFrames)) break;
    frames_written += kBlockFrames;
    if (stopping_.load(std::memory_order_acquire)) frames_after_stop += kBlockFrames;
    KeepPace(start, frames_written);
  }
  snd_pcm_drop(pcm_);
}

bool PcmOutput::Write(const int16_t* stereo, std::size_t frames) {
  while (frames > 0) {
    snd_pcm_sframes_t written = snd_pcm_writei(pcm_, stereo, frames);
    if (written == -EAGAIN) {
      if (PastStopDeadline()) return false;
      written = snd_pcm_wait(pcm_, kWaitMilliseconds);
      if (written >= 0) continue;
    }
    if (written < 0) {
      // An underrun or a suspend is recovered from; anything else ends the output.
      if (snd_pcm_recover(pcm_, static_cast<int>(written), 1) < 0) return false;
      continue;
    }
    stereo += 2 * written;
    frames -= static_cast<std::size_t>(written);
  }
  return true;
}

// A device that takes data faster than it plays it (a file or the null device) would let
// the thread race ahead of the show; never get more than a buffer ahead of real time.
void PcmOutput::KeepPace(Clock::time_point start, uint64_t frames_written) const {
  double ahead = static_cast<double>(frames_written) -
                 std::chrono::duration<double>(Clock::now() - start).count() * rate_;
  double allowed = static_cast<double>(lead_frames_);
  if (ahead > allowed) {
    std::this_thread::sleep_for(std::chrono::duration<double>((ahead - allowed) / rate_));
  }
}
