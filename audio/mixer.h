// The sources the layer holds, keyed by handle, and the mix of those that play, brought to
// the output level with a glide so that level steps do not click. The output thread renders
// while the program's thread adds, plays and sets the level; a level change never waits for
// a render, so the shutdown fade keeps its own pace whatever plays.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "audio/source.h"

enum class SourceKind { kStream, kModule };

class Mixer {
 public:
  explicit Mixer(unsigned rate);

  // A nonzero handle for the source, unique for the mixer's life.
  uint32_t Add(std::unique_ptr<Source> source, SourceKind kind);
  // False for a handle the mixer does not hold as that kind.
  bool Play(uint32_t handle, SourceKind kind);
  // 1 is the sources' own level, 0 silence.
  void SetLevel(float level);
  void Render(int16_t* stereo, std::size_t frames);

 private:
  struct Entry {
    std::unique_ptr<Source> source;
    SourceKind kind;
    bool playing = false;
  };

  std::mutex mutex_;
  std::map<uint32_t, Entry> entries_;
  uint32_t next_handle_ = 1;
  float level_ = 1.0f;
  std::atomic<float> target_level_{1.0f};
  const float glide_per_frame_;
  std::vector<float> mix_;
  std::vector<float> scratch_;
};
