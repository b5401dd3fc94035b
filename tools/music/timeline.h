// The whole piece as one long run of rows, written section by section, then cut into the
// module's patterns.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "tools/music/instruments.h"
#include "tools/music/xm_module.h"

enum Channel {
  kKickChannel,
  kSnareChannel,
  kHatChannel,
  kEffectChannel,
  kBassChannel,
  kPadChannel,  // three channels, one per chord voice
  kArpChannel = kPadChannel + 3,
  kLeadChannel,
  kEchoChannel,
  kBellChannel,
  kChannelCount,
};

constexpr int kBar = 16;  // rows; a row is a sixteenth note

class Timeline {
 public:
  Cell& At(int row, int channel) {
    if (row >= static_cast<int>(rows_.size())) rows_.resize(row + 1);
    return rows_[row][channel];
  }

  void Play(int row, int channel, uint8_t note, InstrumentId instrument, int volume) {
    Cell& cell = At(row, channel);
    cell.note = note;
    cell.instrument = instrument;
    cell.volume = static_cast<uint8_t>(0x10 + std::clamp(volume, 0, 64));
  }

  void Release(int row, int channel) { At(row, channel) = Cell{kNoteOff}; }

  int rows() const { return static_cast<int>(rows_.size()); }
  const std::array<Cell, kChannelCount>& Row(int row) const { return rows_[row]; }

 private:
  std::vector<std::array<Cell, kChannelCount>> rows_;
};

// Cuts the timeline into patterns starting at each of `cuts` (ascending, the first 0) and
// plays each distinct pattern once in the order.
void CutIntoPatterns(const Timeline& timeline, const std::vector<int>& cuts, XmModule& module);
