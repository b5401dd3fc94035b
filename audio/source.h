// Something the mixer can play: a decoded file that renders float stereo at the output rate.
#pragma once

#include <cstddef>

class Source {
 public:
  virtual ~Source() = default;
  // Writes frames * 2 interleaved samples; a source loops, so it always fills the block.
  virtual void Render(float* stereo, std::size_t frames) = 0;
};
