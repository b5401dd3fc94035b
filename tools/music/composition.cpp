#include "tools/music/composition.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "tools/music/instruments.h"
#include "tools/music/note_names.h"

namespace {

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
constexpr int kSpeed = 6;
constexpr int kBpm = 137;  // a row lasts 0.1095 s, a bar 1.752 s

// The show's intro hits its marks at 3.5, 7.3, 10.6 and 13.3 s, tilts from 16 s and gives
// way at 25 s; the accents fall on the rows nearest those times, each opening a pattern.
constexpr int kIntroAccents[] = {0, 32, 67, 97, 122};
constexpr int kBuildStart = 146;
constexpr int kDrop = 228;

constexpr uint8_t kSetPanning = 0x08;
constexpr uint8_t kPortamentoUp = 0x01;

struct Chord {
  std::array<const char*, 3> pad;
  const char* bass;
  std::array<const char*, 4> arp;
};

const std::map<std::string, Chord>& Chords() {
  static const std::map<std::string, Chord> chords = {
      {"Am", {{"A3", "C4", "E4"}, "A1", {"A4", "C5", "E5", "A5"}}},
      {"F", {{"A3", "C4", "F4"}, "F1", {"F4", "A4", "C5", "F5"}}},
      {"C", {{"G3", "C4", "E4"}, "C2", {"G4", "C5", "E5", "G5"}}},
      {"G", {{"G3", "B3", "D4"}, "G1", {"G4", "B4", "D5", "G5"}}},
      {"Em", {{"G3", "B3", "E4"}, "E1", {"E4", "G4", "B4", "E5"}}},
      {"E", {{"G#3", "B3", "E4"}, "E1", {"E4", "G#4", "B4", "E5"}}},
      {"Dm", {{"A3", "D4", "F4"}, "D2", {"A4", "D5", "F5", "A5"}}},
  };
  return chords;
}

const Chord& ChordNamed(const std::string& name) { return Chords().at(name); }

using Progression = std::vector<std::string>;  // one chord per bar

const Progression kMain = {"Am", "F", "C", "G"};
const Progression kTurn = {"F", "C", "G", "Am"};
const Progression kBridge = {"F", "G", "Em", "Am", "Dm", "Em", "F", "G"};

Progression Repeat(const Progression& progression, int times) {
  Progression result;
  for (int i = 0; i < times; ++i)
    result.insert(result.end(), progression.begin(), progression.end());
  return result;
}

// Melodies are written a sixteenth per token: a note name starts a note, "." holds it and
// "-" releases it.
const char* const kTheme[] = {
    "E5 . . E5 . . D5 . E5 . . . G5 . E5 .", "F5 . . E5 . . C5 . . . . . A4 . C5 .",
    "E5 . . E5 . . D5 . E5 . . . G5 . A5 .", "G5 . . . D5 . . . B4 . . . - . . .",
    "E5 . . E5 . . D5 . E5 . . . G5 . E5 .", "F5 . . E5 . . C5 . . . A4 . C5 . D5 .",
    "E5 . . G5 . . C6 . B5 . . . G5 . E5 .", "D5 . . . . . . . B4 . . . D5 . . .",
    "A5 . . . G5 . . . E5 . . . C5 . D5 .",  "C5 . . . A4 . . . C5 . . . F5 . E5 .",
    "E5 . . . G5 . . . C6 . . . B5 . A5 .",  "B5 . . . . . . . D6 . . . B5 . G5 .",
    "E5 . . E5 . . D5 . E5 . . . G5 . E5 .", "F5 . . E5 . . C5 . . . A4 . C5 . D5 .",
    "E5 . . G5 . . E5 . D5 . . . C5 . B4 .", "A4 . . . . . . . . . . . - . . .",
};
const char* const kBreakdownTune[] = {
    "A4 . . . . . . . C5 . . . . . . .",  "E5 . . . . . . . G5 . . . E5 . . .",
    "D5 . . . . . . . B4 . . . . . . .",  "C5 . . . B4 . . . A4 . . . . . . .",
    "A4 . . . . . . . C5 . . . F5 . . .", "E5 . . . . . . . G5 . . . C6 . . .",
    "B5 . . . . . . . G5 . . . D5 . . .", "E5 . . . . . . . . . . . . . . .",
};
const char* const kBridgeTune[] = {
    "C5 . . . A4 . C5 . . . F5 . . . E5 .", "D5 . . . . . B4 . . . D5 . G5 . . .",
    "G5 . . . E5 . . . B4 . . . E5 . . .",  "C5 . . . . . . . . . . . A4 . C5 .",
    "D5 . . . F5 . . . A5 . . . F5 . D5 .", "E5 . . . G5 . . . B5 . . . G5 . E5 .",
    "F5 . . . E5 . . . C5 . . . A4 . . .",  "B4 . . . . . . . D5 . . . G5 . . .",
};
const char* const kRunTune[] = {
    "E5 . A5 . E5 . A5 . G5 . E5 . D5 . E5 .", "F5 . . . E5 . C5 . . . A4 . C5 . D5 .",
    "E5 . G5 . E5 . G5 . C6 . B5 . G5 . E5 .", "D5 . . . . . B4 . D5 . . . G5 . . .",
    "A5 . G5 . E5 . A5 . G5 . E5 . D5 . C5 .", "A4 . C5 . F5 . E5 . . . C5 . A4 . C5 .",
    "E5 . . . G5 . . . C6 . . . D6 . E6 .",    "D6 . . . B5 . . . G5 . . . - . . .",
};

template <std::size_t N>
std::vector<std::string> Bars(const char* const (&bars)[N]) {
  return std::vector<std::string>(bars, bars + N);
}

uint8_t Note(const std::string& name) { return NoteNumber(name); }

// The A minor scale, for harmonies a third under the tune.
uint8_t ThirdBelow(uint8_t note) {
  static const int kScale[] = {0, 2, 3, 5, 7, 8, 10};  // A B C D E F G, from A
  int from_a = (note - 1 - 9 + 120) % 12;
  int octave_base = note - from_a;
  int degree = 0;
  while (degree < 6 && kScale[degree + 1] <= from_a) ++degree;
  int lower = degree - 2;
  int shift = lower < 0 ? -12 : 0;
  return static_cast<uint8_t>(octave_base + kScale[(lower + 7) % 7] + shift);
}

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

// --- Drums -------------------------------------------------------------------------------

enum class Groove { kFull, kHalfTime, kKickAndHats, kHatsOnly, kNone };

void DrumBar(Timeline& t, int start, Groove groove, bool open_hat) {
  if (groove == Groove::kNone) return;
  const bool kick = groove == Groove::kFull || groove == Groove::kKickAndHats;
  for (int step = 0; step < kBar; ++step) {
    const int row = start + step;
    if (kick && step % 4 == 0) t.Play(row, kKickChannel, Note("C4"), kKick, 60);
    if (groove == Groove::kHalfTime && (step == 0 || step == 10)) {
      t.Play(row, kKickChannel, Note("C4"), kKick, 60);
    }
    if (groove == Groove::kFull && step % 8 == 4)
      t.Play(row, kSnareChannel, Note("C4"), kSnare, 60);
    if (groove == Groove::kHalfTime && step == 8)
      t.Play(row, kSnareChannel, Note("C4"), kSnare, 60);
    if (step % 4 == 2) {
      if (open_hat && step == 14) {
        t.Play(row, kHatChannel, Note("C4"), kOpenHat, 32);
      } else {
        t.Play(row, kHatChannel, Note("C4"), kClosedHat, 40);
      }
    } else if (step % 2 == 1 && groove != Groove::kHalfTime) {
      t.Play(row, kHatChannel, Note("C4"), kClosedHat, 20);
    }
  }
}

// Snare sixteenths rising into the next phrase.
void Fill(Timeline& t, int bar_start, int from_step) {
  for (int step = from_step; step < kBar; ++step) {
    t.Play(bar_start + step, kSnareChannel, Note("C4"), kSnare, 36 + 4 * (step - from_step));
  }
}

void Drums(Timeline& t, int start, int bars, Groove groove) {
  for (int bar = 0; bar < bars; ++bar) {
    const int bar_start = start + bar * kBar;
    DrumBar(t, bar_start, groove, bar % 2 == 1);
    if (groove == Groove::kFull && bar % 4 == 3) Fill(t, bar_start, bar == bars - 1 ? 10 : 13);
  }
}

void Crash(Timeline& t, int row, int volume) {
  t.Play(row, kEffectChannel, Note("C4"), kCrash, volume);
}

void Boom(Timeline& t, int row, int volume) {
  t.Play(row, kKickChannel, Note("C4"), kBoom, volume);
}

// --- Harmony -----------------------------------------------------------------------------

// A voice that keeps its note across a chord change is not struck again.
void Pads(Timeline& t, int start, const Progression& chords, int volume) {
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    for (int voice = 0; voice < 3; ++voice) {
      const char* note = ChordNamed(chords[bar]).pad[voice];
      if (bar > 0 && std::string(note) == ChordNamed(chords[bar - 1]).pad[voice]) continue;
      t.Play(start + static_cast<int>(bar) * kBar, kPadChannel + voice, Note(note), kPad, volume);
    }
  }
}

void ReleasePads(Timeline& t, int row) {
  for (int voice = 0; voice < 3; ++voice) t.Release(row, kPadChannel + voice);
}

enum class BassStyle { kDriving, kSyncopated, kHeld };

void Bass(Timeline& t, int start, const Progression& chords, BassStyle style, int volume) {
  static const int kSyncopatedSteps[] = {0, 3, 6, 8, 10, 11, 14};
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const int bar_start = start + static_cast<int>(bar) * kBar;
    const uint8_t root = Note(ChordNamed(chords[bar]).bass);
    switch (style) {
      case BassStyle::kDriving:
        for (int step = 0; step < kBar; step += 2) {
          t.Play(bar_start + step, kBassChannel, step % 4 == 2 ? root + 12 : root, kBass,
                 step % 4 == 2 ? volume - 8 : volume);
        }
        break;
      case BassStyle::kSyncopated:
        for (int step : kSyncopatedSteps) {
          t.Play(bar_start + step, kBassChannel, step == 6 || step == 14 ? root + 12 : root, kBass,
                 volume);
        }
        break;
      case BassStyle::kHeld:
        t.Play(bar_start, kBassChannel, root, kBass, volume);
        break;
    }
  }
}

// Sixteenths through the chord, in a figure of tone indexes.
void Arpeggio(Timeline& t, int start, const Progression& chords, const std::vector<int>& figure,
              int volume, int octave_shift = 0) {
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const Chord& chord = ChordNamed(chords[bar]);
    for (int step = 0; step < kBar; ++step) {
      const int tone = figure[step % figure.size()];
      const int accent = step % 4 == 0 ? 6 : 0;
      t.Play(start + static_cast<int>(bar) * kBar + step, kArpChannel,
             Note(chord.arp[tone]) + 12 * octave_shift, kPluck, volume + accent);
    }
  }
}

const std::vector<int> kRolling = {0, 1, 2, 3, 2, 1, 2, 3};
const std::vector<int> kHook = {3, 2, 0, 2, 3, 2, 1, 2};
const std::vector<int> kClimb = {0, 1, 2, 3};

// --- Tunes -------------------------------------------------------------------------------

enum class Shadow { kNone, kEcho, kThirdBelow };

// Plays a tune on `channel`; the echo answers three sixteenths later, softer and to the
// right, or the shadow channel sings a third under it.
void Tune(Timeline& t, int start, const std::vector<std::string>& bars, InstrumentId instrument,
          int channel, int volume, Shadow shadow) {
  int row = start;
  for (const std::string& bar : bars) {
    std::istringstream tokens(bar);
    std::string token;
    while (tokens >> token) {
      if (token == "-") {
        t.Release(row, channel);
        if (shadow != Shadow::kNone)
          t.Release(row + (shadow == Shadow::kEcho ? 3 : 0), kEchoChannel);
      } else if (token != ".") {
        const uint8_t note = Note(token);
        t.Play(row, channel, note, instrument, volume);
        if (shadow == Shadow::kEcho) {
          t.Play(row + 3, kEchoChannel, note, instrument, volume * 2 / 5);
          Cell& echo = t.At(row + 3, kEchoChannel);
          echo.effect = kSetPanning;
          echo.parameter = 0xc0;
        } else if (shadow == Shadow::kThirdBelow) {
          t.Play(row, kEchoChannel, ThirdBelow(note), instrument, volume * 2 / 3);
        }
      }
      ++row;
    }
  }
}

void Lead(Timeline& t, int start, const std::vector<std::string>& bars, Shadow shadow) {
  Tune(t, start, bars, kLead, kLeadChannel, 50, shadow);
}

void ReleaseLead(Timeline& t, int row) {
  t.Release(row, kLeadChannel);
  t.Release(row, kEchoChannel);
}

// --- Sections ----------------------------------------------------------------------------

// Floating chords struck on the show's marks, a bell and a soft figure in between.
void Intro(Timeline& t) {
  const char* const chords[] = {"Am", "F", "C", "G", "Em"};
  const int accents = static_cast<int>(std::size(kIntroAccents));
  for (int i = 0; i < accents; ++i) {
    const int row = kIntroAccents[i];
    const int end = i + 1 < accents ? kIntroAccents[i + 1] : kBuildStart;
    const Chord& chord = ChordNamed(chords[i]);
    Boom(t, row, i == 0 ? 64 : 54);
    Crash(t, row, 34);
    Pads(t, row, {chords[i]}, 36);
    t.Play(row, kBassChannel, Note(chord.bass), kBass, 30);
    for (int step = 0, tone = 3; row + step < end - 2; step += 6, tone = (tone + 3) % 4) {
      t.Play(row + step, kBellChannel, Note(chord.arp[tone]), kBell, 40 - step / 3);
    }
    for (int step = 2; row + step < end; step += 2) {
      t.Play(row + step, kArpChannel, Note(chord.arp[kRolling[(step / 2) % kRolling.size()]]),
             kPluck, 12 + i * 3);
    }
  }
}

// Snare from the backbeat to a sixteenth roll, a climbing figure and a noise sweep; the
// roll stops two rows before the end, a breath before the drop.
void Build(Timeline& t, int start, const Progression& chords) {
  const int bars = static_cast<int>(chords.size());
  const int end = start + bars * kBar;
  Pads(t, start, chords, 34);
  Bass(t, start, chords, BassStyle::kHeld, 36);
  for (int bar = 0; bar < bars; ++bar) {
    const int bar_start = start + bar * kBar;
    const int from_end = bars - bar;  // 1 is the last bar
    const int spacing = from_end <= 2 ? 1 : from_end == 3 ? 2 : from_end == 4 ? 4 : 8;
    for (int step = from_end == 5 ? 4 : 0; step < kBar; step += spacing) {
      const int row = bar_start + step;
      if (row >= end - 2) break;
      const int volume = from_end == 1 ? 36 + 2 * step : 28 + 4 * (4 - std::min(from_end, 4));
      t.Play(row, kSnareChannel, Note("C4"), kSnare, volume);
    }
    if (from_end > 1) {
      for (int step = 0; step < kBar; step += 4) {
        t.Play(bar_start + step, kKickChannel, Note("C4"), kKick, 44 + 4 * (bar % 4));
      }
    }
    Arpeggio(t, bar_start, {chords[bar]}, kClimb, 16 + 5 * bar, from_end == 1 ? 1 : 0);
  }
  const int riser_start = end - std::min(bars, 3) * kBar;
  t.Play(riser_start, kEffectChannel, Note("C4"), kRiser, 8);
  for (int row = riser_start; row < end; ++row) {
    Cell& cell = t.At(row, kEffectChannel);
    cell.effect = kPortamentoUp;
    cell.parameter = 0x02;
    cell.volume = static_cast<uint8_t>(0x10 + 8 + 40 * (row - riser_start) / (end - riser_start));
  }
}

// The groove: drums, driving bass, chords and the rolling figure.
void Groove(Timeline& t, int start, const Progression& chords, int arp_volume) {
  const int bars = static_cast<int>(chords.size());
  Crash(t, start, 48);
  Drums(t, start, bars, Groove::kFull);
  Bass(t, start, chords, BassStyle::kDriving, 38);
  Pads(t, start, chords, 20);
  Arpeggio(t, start, chords, kRolling, arp_volume);
}

void Theme(Timeline& t, int start, Shadow shadow, bool bell_line) {
  const Progression chords = Repeat(kMain, 4);
  Groove(t, start, chords, 14);
  Crash(t, start + 8 * kBar, 40);
  Lead(t, start, Bars(kTheme), shadow);
  if (bell_line) {
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
      const Chord& chord = ChordNamed(chords[bar]);
      const int row = start + static_cast<int>(bar) * kBar;
      t.Play(row, kBellChannel, Note(chord.arp[2]), kBell, 30);
      t.Play(row + 8, kBellChannel, Note(chord.arp[1]), kBell, 24);
    }
  }
}

// Drums stop; the bell sings the turn of the tune over the chords.
void Breakdown(Timeline& t, int start) {
  const Progression chords = Repeat(kTurn, 2);
  ReleaseLead(t, start);
  Boom(t, start, 50);
  Crash(t, start, 36);
  Pads(t, start, chords, 34);
  Bass(t, start, chords, BassStyle::kHeld, 36);
  Tune(t, start, Bars(kBreakdownTune), kBell, kBellChannel, 44, Shadow::kEcho);
  Drums(t, start + 4 * kBar, 4, Groove::kHatsOnly);
  Arpeggio(t, start + 4 * kBar, {"F", "C", "G", "Am"}, kRolling, 10);
}

// Half-time first, then the full beat with the tune sung in thirds.
void Bridge(Timeline& t, int start) {
  Crash(t, start, 44);
  Drums(t, start, 8, Groove::kHalfTime);
  Fill(t, start + 7 * kBar, 8);
  Bass(t, start, kBridge, BassStyle::kSyncopated, 38);
  Pads(t, start, kBridge, 22);
  Lead(t, start, Bars(kBridgeTune), Shadow::kEcho);
  const int second = start + 8 * kBar;
  Crash(t, second, 44);
  Drums(t, second, 8, Groove::kFull);
  Bass(t, second, kBridge, BassStyle::kDriving, 38);
  Pads(t, second, kBridge, 20);
  Arpeggio(t, second, kBridge, kRolling, 16);
  Lead(t, second, Bars(kBridgeTune), Shadow::kThirdBelow);
}

// Beat, bass and the plucked hook alone, the chords returning halfway.
void Break(Timeline& t, int start) {
  const Progression chords = Repeat(kMain, 2);
  ReleaseLead(t, start);
  ReleasePads(t, start);
  Crash(t, start, 40);
  Drums(t, start, 8, Groove::kFull);
  Bass(t, start, chords, BassStyle::kSyncopated, 40);
  Arpeggio(t, start, chords, kHook, 26);
  Pads(t, start + 4 * kBar, kMain, 24);
}

void Runs(Timeline& t, int start) {
  Groove(t, start, Repeat(kMain, 2), 14);
  Lead(t, start, Bars(kRunTune), Shadow::kEcho);
}

// The beat thins out bar by bar and the chords fade, ending on the chord that leads back
// into the opening.
void Outro(Timeline& t, int start) {
  const Progression chords = Repeat(kMain, 4);
  ReleaseLead(t, start);
  Crash(t, start, 40);
  Drums(t, start, 4, Groove::kKickAndHats);
  Drums(t, start + 4 * kBar, 4, Groove::kHatsOnly);
  Bass(t, start, Repeat(kMain, 2), BassStyle::kDriving, 36);
  Bass(t, start + 8 * kBar, Repeat(kMain, 2), BassStyle::kHeld, 34);
  Arpeggio(t, start, Repeat(kMain, 2), kRolling, 16);
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const int volume = bar < 12 ? 30 : 30 - 6 * static_cast<int>(bar - 11);
    // Strike every voice again so that each bar takes the falling level.
    for (int voice = 0; voice < 3; ++voice) {
      t.Play(start + static_cast<int>(bar) * kBar, kPadChannel + voice,
             Note(ChordNamed(chords[bar]).pad[voice]), kPad, volume);
    }
  }
  Tune(t, start + 8 * kBar, Bars(kBreakdownTune), kBell, kBellChannel, 32, Shadow::kNone);
  const int end = start + static_cast<int>(chords.size()) * kBar;
  ReleasePads(t, end - 2);
  t.Release(end - 2, kBassChannel);
}

// --- Patterns ----------------------------------------------------------------------------

// Cuts the timeline into patterns at the given rows (then every four bars) and plays each
// distinct pattern once in the order.
void CutIntoPatterns(const Timeline& t, XmModule& module) {
  std::vector<int> cuts(std::begin(kIntroAccents), std::end(kIntroAccents));
  cuts.push_back(kBuildStart);
  for (int row = kDrop; row < t.rows(); row += 4 * kBar) cuts.push_back(row);
  cuts.push_back(t.rows());
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    Pattern pattern;
    pattern.rows = cuts[i + 1] - cuts[i];
    for (int row = cuts[i]; row < cuts[i + 1]; ++row) {
      pattern.cells.insert(pattern.cells.end(), t.Row(row).begin(), t.Row(row).end());
    }
    auto same = std::find(module.patterns.begin(), module.patterns.end(), pattern);
    module.order.push_back(static_cast<uint8_t>(same - module.patterns.begin()));
    if (same == module.patterns.end()) module.patterns.push_back(std::move(pattern));
  }
}

}  // namespace

XmModule ComposeDemoMusic() {
  Timeline t;
  Intro(t);
  Crash(t, kBuildStart, 40);
  Boom(t, kBuildStart, 58);
  Build(t, kBuildStart, {"F", "F", "G", "G", "E"});

  int row = kDrop;
  auto next = [&row](int bars) {
    const int start = row;
    row += bars * kBar;
    return start;
  };
  Groove(t, next(8), Repeat(kMain, 2), 22);
  Boom(t, kDrop, 64);
  Theme(t, next(16), Shadow::kEcho, false);
  Breakdown(t, next(8));
  Build(t, next(4), {"F", "G", "Am", "E"});
  Theme(t, next(16), Shadow::kThirdBelow, false);
  Bridge(t, next(16));
  Break(t, next(8));
  Runs(t, next(8));
  Theme(t, next(16), Shadow::kEcho, true);
  ReleaseLead(t, row);
  Groove(t, next(8), Repeat(kMain, 2), 24);
  Outro(t, next(16));
  t.At(row - 1, kKickChannel);  // the outro's last rows are empty but belong to the song

  XmModule module;
  module.name = "morvants";
  module.channels = kChannelCount;
  module.speed = kSpeed;
  module.bpm = kBpm;
  module.restart = 0;
  module.instruments = MakeInstruments();
  CutIntoPatterns(t, module);
  return module;
}
