/*
 * Serialises an XmModule into XM file bytes. ByteWriter appends little-endian integers and
 * fixed-width zero-padded text. WriteXm emits the module header and a 256-entry order table, then
 * each pattern's header followed by its PackPattern data. Last comes each instrument through
 * WriteInstrument, which writes one sample per instrument as 16-bit deltas.
 */
#include <algorithm>
#include <cstring>

#include "tools/music/xm_module.h"

namespace {

class ByteWriter {
 public:
  void U8(uint32_t value) { bytes_.push_back(static_cast<uint8_t>(value)); }
  // Low byte first, so 0x1234 is written as 34 12; U32 likewise puts the low half first.
  void U16(uint32_t value) {
    U8(value);
    U8(value >> 8);
  }
  void U32(uint32_t value) {
    U16(value);
    U16(value >> 16);
  }
  // Truncates longer text and pads shorter text with zero bytes to exactly `size`.
  void Text(const std::string& text, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) U8(i < text.size() ? text[i] : 0);
  }
  void Zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }
  std::vector<uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// A cell is packed as a mask byte (high bit set) followed by the fields that are not 0.
std::vector<uint8_t> PackPattern(const Pattern& pattern) {
  std::vector<uint8_t> packed;
  for (const Cell& cell : pattern.cells) {
    const uint8_t fields[5] = {cell.note, cell.instrument, cell.volume, cell.effect,
                               cell.parameter};
    uint8_t mask = 0x80;
    for (int i = 0; i < 5; ++i) {
      // Bit i marks field i present: a cell with note 49 and volume 0x50 packs as 0x85 49 0x50,
      // and an empty cell as the single byte 0x80.
      if (fields[i]) mask |= 1 << i;
    }
    packed.push_back(mask);
    for (int i = 0; i < 5; ++i) {
      if (fields[i]) packed.push_back(fields[i]);
    }
  }
  return packed;
}

void WriteInstrument(ByteWriter& out, const Instrument& instrument) {
  constexpr uint32_t kHeaderSize = 263;
  constexpr uint32_t kSampleHeaderSize = 40;
  out.U32(kHeaderSize);
  out.Text(instrument.name, 22);
  out.U8(0);
  out.U16(1);
  out.U32(kSampleHeaderSize);
  out.Zeros(96);  // every note plays sample 0
  const Envelope& envelope = instrument.volume_envelope;
  // There are always twelve point slots, and those past the envelope's size are written as zeros.
  for (std::size_t i = 0; i < 12; ++i) {
    out.U16(i < envelope.points.size() ? envelope.points[i].first : 0);
    out.U16(i < envelope.points.size() ? envelope.points[i].second : 0);
  }
  out.Zeros(48);  // no panning envelope
  out.U8(static_cast<uint32_t>(envelope.points.size()));
  out.U8(0);
  out.U8(envelope.sustain < 0 ? 0 : envelope.sustain);
  out.U8(0);
  out.U8(0);
  out.Zeros(3);
  // Bit 0 turns the envelope on when it has points; bit 1 enables the sustain point.
  uint32_t envelope_flags = envelope.points.empty() ? 0 : 1;
  if (envelope.sustain >= 0) envelope_flags |= 2;
  out.U8(envelope_flags);
  out.U8(0);
  out.U8(0);  // sine vibrato
  out.U8(instrument.vibrato_sweep);
  out.U8(instrument.vibrato_depth);
  out.U8(instrument.vibrato_rate);
  out.U16(instrument.fadeout);
  out.Zeros(22);

  // Lengths are in bytes; the sample is 16-bit.
  out.U32(static_cast<uint32_t>(instrument.samples.size() * 2));
  out.U32(instrument.loop_start * 2);
  out.U32(instrument.loop_length * 2);
  out.U8(instrument.volume);
  out.U8(static_cast<uint8_t>(instrument.finetune));
  // Bit 0 sets a forward loop only when loop_length is nonzero; 0x10 marks the data as 16-bit.
  out.U8((instrument.loop_length ? 1 : 0) | 0x10);
  out.U8(instrument.panning);
  out.U8(static_cast<uint8_t>(instrument.relative_note));
  out.U8(0);
  out.Text(instrument.name, 22);

  // Sample data is stored as differences from the previous sample.
  int16_t previous = 0;
  for (int16_t sample : instrument.samples) {
    // The subtraction wraps modulo 65536 in the cast, so samples 100 then 90 are written as 100
    // and 0xFFF6.
    out.U16(static_cast<uint16_t>(sample - previous));
    previous = sample;
  }
}

}  // namespace

std::vector<uint8_t> WriteXm(const XmModule& module) {
  ByteWriter out;
  out.Text("Extended Module: ", 17);
  out.Text(module.name, 20);
  out.U8(0x1a);
  out.Text("morvants generator", 20);
  out.U16(0x0104);
  out.U32(276);
  out.U16(static_cast<uint32_t>(module.order.size()));
  out.U16(module.restart);
  out.U16(module.channels);
  out.U16(static_cast<uint32_t>(module.patterns.size()));
  out.U16(static_cast<uint32_t>(module.instruments.size()));
  out.U16(1);  // linear frequency table
  out.U16(module.speed);
  out.U16(module.bpm);
  // The order table is always 256 bytes, zero past the order's length.
  for (std::size_t i = 0; i < 256; ++i) out.U8(i < module.order.size() ? module.order[i] : 0);

  for (const Pattern& pattern : module.patterns) {
    std::vector<uint8_t> packed = PackPattern(pattern);
    out.U32(9);
    out.U8(0);
    out.U16(pattern.rows);
    out.U16(static_cast<uint32_t>(packed.size()));
    out.bytes().insert(out.bytes().end(), packed.begin(), packed.end());
  }
  for (const Instrument& instrument : module.instruments) WriteInstrument(out, instrument);
  return out.bytes();
}
