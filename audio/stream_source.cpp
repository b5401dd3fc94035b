#include "audio/stream_source.h"

#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

constexpr sf_count_t kBlockFrames = 1024;

// Decodes the file block by block, wraps to its start at the end, and brings it to the
// output rate by linear interpolation between neighbouring frames. A file no longer than a
// block is decoded once and looped in memory, so looping costs no more than the file's length.
class StreamSource : public Source {
 public:
  StreamSource(int descriptor, SNDFILE* file, const SF_INFO& info, unsigned rate)
      : descriptor_(descriptor),
        file_(file),
        channels_(info.channels),
        step_(static_cast<double>(info.samplerate) / rate),
        length_(info.frames),
        block_(static_cast<std::size_t>(kBlockFrames * info.channels)) {}

  ~StreamSource() override {
    sf_close(file_);
    close(descriptor_);
  }

  void Render(float* stereo, std::size_t frames) override {
    for (std::size_t i = 0; i < frames; ++i) {
      while (phase_ >= 1.0) {
        previous_[0] = next_[0];
        previous_[1] = next_[1];
        ReadFrame(next_);
        phase_ -= 1.0;
      }
      float weight = static_cast<float>(phase_);
      stereo[2 * i] = previous_[0] + (next_[0] - previous_[0]) * weight;
      stereo[2 * i + 1] = previous_[1] + (next_[1] - previous_[1]) * weight;
      phase_ += step_;
    }
  }

 private:
  // Mono is heard on both sides; of more channels the first two are played.
  void ReadFrame(float* frame) {
    if (position_ == filled_ && !Refill()) {
      frame[0] = frame[1] = 0.0f;
      return;
    }
    const float* source = &block_[static_cast<std::size_t>(position_ * channels_)];
    frame[0] = source[0];
    frame[1] = channels_ > 1 ? source[1] : source[0];
    ++position_;
  }

  // False once the file has proved to hold no frames at all (cut short after its header) or
  // cannot be rewound: it then plays silence without touching the file again.
  bool Refill() {
    position_ = 0;
    for (int attempt = 0; attempt < 2 && length_ > 0; ++attempt) {
      if (file_position_ == length_) {
        if (whole_file_in_block_) return true;
        // A file that cannot be rewound (a pipe) has played once; it falls silent rather than
        // repeating its last block, and is not asked again.
        if (sf_seek(file_, 0, SEEK_SET) < 0) {
          length_ = 0;
          filled_ = 0;
          return false;
        }
        file_position_ = 0;
      }
      // Never asking past the end keeps libsndfile from zero-filling the rest of the block.
      const sf_count_t wanted = std::min(kBlockFrames, length_ - file_position_);
      filled_ = sf_readf_float(file_, block_.data(), wanted);
      // A header may promise more frames than the file holds; its real end is where the
      // frames stop.
      if (filled_ < wanted) length_ = file_position_ + filled_;
      whole_file_in_block_ = file_position_ == 0 && filled_ == length_;
      file_position_ += filled_;
      if (filled_ > 0) return true;
    }
    return false;
  }

  int descriptor_;
  SNDFILE* file_;
  int channels_;
  double step_;
  // Frames in the file as far as is known: the header's count until a read falls short.
  sf_count_t length_;
  std::vector<float> block_;
  sf_count_t filled_ = 0;
  sf_count_t position_ = 0;
  sf_count_t file_position_ = 0;
  bool whole_file_in_block_ = false;
  float previous_[2] = {0.0f, 0.0f};
  float next_[2] = {0.0f, 0.0f};
  double phase_ = 1.0;
};

}  // namespace

// Rates above what any recording uses are refused: resampling one of them down would read
// the file over and over for every block of output.
constexpr int kHighestSampleRate = 768000;
// Every channel is decoded, though two are heard, so the decoding work per second is the
// channels times the rate. Up to eight channels at 192 kHz (or stereo at the highest rate)
// is decoded and mixed in real time with room to spare; a stream beyond that would starve
// the output, so it is refused like a damaged file.
constexpr long kMostSamplesPerSecond = 8L * 192000;

std::unique_ptr<Source> OpenStreamSource(const char* path, unsigned rate) {
  // Opened through a descriptor so that libsndfile judges the content alone and never
  // falls back on the file name's extension. The descriptor stays ours to close.
  int descriptor = open(path, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  SF_INFO info = {};
  SNDFILE* file = sf_open_fd(descriptor, SFM_READ, &info, SF_FALSE);
  if (file && info.frames > 0 && info.channels > 0 && info.samplerate > 0 &&
      info.samplerate <= kHighestSampleRate &&
      static_cast<long>(info.channels) * info.samplerate <= kMostSamplesPerSecond) {
    return std::make_unique<StreamSource>(descriptor, file, info, rate);
  }
  if (file) sf_close(file);
  close(descriptor);
  return nullptr;
}
