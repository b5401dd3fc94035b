// The ALSA device and the thread that keeps it fed from the mixer.
#pragma once

#include <alsa/asoundlib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

#include "audio/mixer.h"

class PcmOutput {
 public:
  // Null when the device does not open or does not take 16-bit stereo at this rate.
  static std::unique_ptr<PcmOutput> Open(const char* device, unsigned rate);
  ~PcmOutput();
  PcmOutput(const PcmOutput&) = delete;
  PcmOutput& operator=(const PcmOutput&) = delete;

  // Starts the thread once; later calls do nothing. The mixer must outlive the output.
  void Start(Mixer& mixer);
  // Plays out what the device holds (the mixer should be gliding to silence by then), then
  // stops and joins the thread. Bounded in time even when the device stops responding.
  void Stop();

 private:
  PcmOutput(snd_pcm_t* pcm, unsigned rate, snd_pcm_uframes_t buffer_frames);
  void Run(Mixer& mixer);
  bool Write(const int16_t* stereo, std::size_t frames);
  void KeepPace(std::chrono::steady_clock::time_point start, uint64_t frames_written) const;
  bool PastStopDeadline() const;

  snd_pcm_t* pcm_;
  const unsigned rate_;
  // The most the thread writes ahead of real time: the device's buffer and one block.
  const uint64_t lead_frames_;
  // After a stop: what is written before the device is dropped, and how long it takes to play.
  const uint64_t playout_frames_;
  const std::chrono::steady_clock::duration playout_time_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::chrono::steady_clock::time_point stop_deadline_;
};
