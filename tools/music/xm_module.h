// An Extended Module (XM) held in memory: patterns of cells, instruments with one sample
// each, and the order in which the patterns play.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

constexpr uint8_t kNoteOff = 97;

struct Cell {
  uint8_t note = 0;        // 1 is C-0, 49 is C-4, kNoteOff releases the note
  uint8_t instrument = 0;  // 1-based; 0 keeps the channel's instrument
  uint8_t volume = 0;      // volume column: 0x10 + 0..64 sets the volume
  uint8_t effect = 0;
  uint8_t parameter = 0;
  bool operator==(const Cell& other) const {
    return note == other.note && instrument == other.instrument && volume == other.volume &&
           effect == other.effect && parameter == other.parameter;
  }
};

struct Pattern {
  int rows = 0;
  std::vector<Cell> cells;  // row by row, channel by channel
  bool operator==(const Pattern& other) const { return rows == other.rows && cells == other.cells; }
};

struct Envelope {
  std::vector<std::pair<uint16_t, uint16_t>> points;  // (tick, level 0..64), at most 12
  int sustain = -1;                                   // index of the sustain point, or -1
};

struct Instrument {
  std::string name;
  std::vector<int16_t> samples;
  uint32_t loop_start = 0;  // in samples; a loop length of 0 plays the sample once
  uint32_t loop_length = 0;
  int8_t relative_note = 0;  // semitones from C-4 at 8363 Hz
  int8_t finetune = 0;       // 1/128 semitone
  uint8_t volume = 64;
  uint8_t panning = 128;
  Envelope volume_envelope;
  uint16_t fadeout = 0;
  uint8_t vibrato_sweep = 0;
  uint8_t vibrato_depth = 0;
  uint8_t vibrato_rate = 0;
};

struct XmModule {
  std::string name;
  int channels = 0;
  int speed = 6;  // ticks per row
  int bpm = 125;
  int restart = 0;
  std::vector<uint8_t> order;
  std::vector<Pattern> patterns;
  std::vector<Instrument> instruments;
};

std::vector<uint8_t> WriteXm(const XmModule& module);
