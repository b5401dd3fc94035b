#include "audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace {

// A full swing of the level takes this long: short enough to follow a fade made of
// millisecond steps, long enough that no step is heard as a click.
constexpr float kGlideSeconds = 0.005f;

// NaN (a float file may hold it) passes any clamp and has no sample value: it is silence.
int16_t ToSample(float value) {
  if (std::isnan(value)) return 0;
  return static_cast<int16_t>(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
}

}  // namespace

Mixer::Mixer(unsigned rate) : glide_per_frame_(1.0f / (kGlideSeconds * rate)) {}

uint32_t Mixer::Add(std::unique_ptr<Source> source, SourceKind kind) {
  std::lock_guard<std::mutex> lock(mutex_);
  uint32_t handle = next_handle_++;
  entries_[handle] = Entry{std::move(source), kind};
  return handle;
}

bool Mixer::Play(uint32_t handle, SourceKind kind) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto entry = entries_.find(handle);
  if (entry == entries_.end() || entry->second.kind != kind) return false;
  entry->second.playing = true;
  return true;
}

void Mixer::SetLevel(float level) { target_level_.store(level, std::memory_order_relaxed); }

void Mixer::Render(int16_t* stereo, std::size_t frames) {
  std::lock_guard<std::mutex> lock(mutex_);
  mix_.assign(2 * frames, 0.0f);
  scratch_.resize(2 * frames);
  for (auto& [handle, entry] : entries_) {
    if (!entry.playing) continue;
    entry.source->Render(scratch_.data(), frames);
    for (std::size_t i = 0; i < 2 * frames; ++i) mix_[i] += scratch_[i];
  }
  const float target = target_level_.load(std::memory_order_relaxed);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    level_ = level_ < target ? std::min(level_ + glide_per_frame_, target)
                             : std::max(level_ - glide_per_frame_, target);
    stereo[2 * frame] = ToSample(mix_[2 * frame] * level_);
    stereo[2 * frame + 1] = ToSample(mix_[2 * frame + 1] * level_);
  }
}
