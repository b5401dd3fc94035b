/*
 * Writes the whole song into one Timeline of rows and channels, then packs it into an XM module.
 * Each section function writes notes, releases and effect cells from a start row it is given.
 * ComposeDemoMusic places the intro and first build at fixed rows, then lays the rest end to end
 * from kDrop with a running row counter. Sections share channels, so one that opens a new part
 * releases the lead, echo or pads that the previous section may leave sounding. PatternStarts sets
 * where the timeline is cut into patterns, and the module's restart position is the first one.
 */
#include "tools/music/composition.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>

#include "tools/music/instruments.h"
#include "tools/music/note_names.h"
#include "tools/music/score.h"
#include "tools/music/timeline.h"

namespace {

// With speed 6 a row is six ticks of 2.5/137 s each, which gives the row length below.
constexpr int kSpeed = 6;
constexpr int kBpm = 137;  // a row lasts 0.1095 s, a bar 1.752 s

// The show's intro hits its marks at 3.5, 7.3, 10.6 and 13.3 s, tilts from 16 s and gives
// way at 25 s; the accents fall on the rows nearest those times, each opening a pattern.
constexpr int kIntroAccents[] = {0, 32, 67, 97, 122};
// Row 146 falls at 16.0 s and kDrop, row 228, at 24.97 s, the 25 s mark.
constexpr int kBuildStart = 146;
constexpr int kDrop = 228;

// In XM, effect 8 sets panning from the cell's parameter, and effect 1 slides the pitch up by it
// on each tick.
constexpr uint8_t kSetPanning = 0x08;
constexpr uint8_t kPortamentoUp = 0x01;

// --- Drums -------------------------------------------------------------------------------

enum class Groove { kFull, kHalfTime, kKickAndHats, kHatsOnly, kNone };

// Writes one bar from start. kFull puts a kick on every fourth step, a snare where step % 8 is 4,
// hats at 40 on steps 2, 6, 10 and 14, and hats at 20 on odd steps. kHalfTime puts kicks only on
// steps 0 and 10, a snare on step 8, and no odd-step hats. kKickAndHats drops the snare, and
// kHatsOnly drops kick and snare. With open_hat, step 14 gets the open hat at 32 instead.
void DrumBar(Timeline& t, int start, Groove groove, bool open_hat) {
  if (groove == Groove::kNone) return;
  const bool kick = groove == Groove::kFull || groove == Groove::kKickAndHats;
  for (int step = 0; step < kBar; ++step) {
    const int row = start + step;
    if (kick && step % 4 == 0) t.Play(row, kKickChannel, NoteNumber("C4"), kKick, 60);
    if (groove == Groove::kHalfTime && (step == 0 || step == 10)) {
      t.Play(row, kKickChannel, NoteNumber("C4"), kKick, 60);
    }
    if (groove == Groove::kFull && step % 8 == 4)
      t.Play(row, kSnareChannel, NoteNumber("C4"), kSnare, 60);
    if (groove == Groove::kHalfTime && step == 8)
      t.Play(row, kSnareChannel, NoteNumber("C4"), kSnare, 60);
    if (step % 4 == 2) {
      if (open_hat && step == 14) {
        t.Play(row, kHatChannel, NoteNumber("C4"), kOpenHat, 32);
      } else {
        t.Play(row, kHatChannel, NoteNumber("C4"), kClosedHat, 40);
      }
    } else if (step % 2 == 1 && groove != Groove::kHalfTime) {
      t.Play(row, kHatChannel, NoteNumber("C4"), kClosedHat, 20);
    }
  }
}

// Snare sixteenths rising into the next phrase.
void Fill(Timeline& t, int bar_start, int from_step) {
  for (int step = from_step; step < kBar; ++step) {
    // Volume climbs 4 per step from 36, so a fill from step 13 plays 36, 40 and 44.
    t.Play(bar_start + step, kSnareChannel, NoteNumber("C4"), kSnare, 36 + 4 * (step - from_step));
  }
}

void Drums(Timeline& t, int start, int bars, Groove groove) {
  for (int bar = 0; bar < bars; ++bar) {
    const int bar_start = start + bar * kBar;
    // Odd bars get the open hat. In kFull every fourth bar ends in a fill from step 13, or from
    // step 10 when that bar is also the call's last.
    DrumBar(t, bar_start, groove, bar % 2 == 1);
    if (groove == Groove::kFull && bar % 4 == 3) Fill(t, bar_start, bar == bars - 1 ? 10 : 13);
  }
}

void Crash(Timeline& t, int row, int volume) {
  t.Play(row, kEffectChannel, NoteNumber("C4"), kCrash, volume);
}

void Boom(Timeline& t, int row, int volume) {
  t.Play(row, kKickChannel, NoteNumber("C4"), kBoom, volume);
}

// --- Harmony -----------------------------------------------------------------------------

// A voice that keeps its note across a chord change is not struck again.
void Pads(Timeline& t, int start, const Progression& chords, int volume) {
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    for (int voice = 0; voice < 3; ++voice) {
      const char* note = ChordNamed(chords[bar]).pad[voice];
      // Compares note names as strings with the same voice in the previous bar. Bar 0 is always
      // struck, so a one-chord progression strikes all three voices.
      if (bar > 0 && std::string(note) == ChordNamed(chords[bar - 1]).pad[voice]) continue;
      t.Play(start + static_cast<int>(bar) * kBar, kPadChannel + voice, NoteNumber(note), kPad,
             volume);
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
    const uint8_t root = NoteNumber(ChordNamed(chords[bar]).bass);
    switch (style) {
      case BassStyle::kDriving:
        // Eighth notes. Where step % 4 is 2 the root sounds an octave up and 8 softer, so at
        // volume 38 those notes play at 30.
        for (int step = 0; step < kBar; step += 2) {
          t.Play(bar_start + step, kBassChannel, step % 4 == 2 ? root + 12 : root, kBass,
                 step % 4 == 2 ? volume - 8 : volume);
        }
        break;
      case BassStyle::kSyncopated:
        // Seven hits per bar, with steps 6 and 14 an octave up.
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
      // The figure is cycled by step, so an eight-tone figure repeats every eight steps. Every
      // fourth step gets +6, and each octave_shift adds 12 semitones.
      const int tone = figure[step % figure.size()];
      const int accent = step % 4 == 0 ? 6 : 0;
      t.Play(start + static_cast<int>(bar) * kBar + step, kArpChannel,
             NoteNumber(chord.arp[tone]) + 12 * octave_shift, kPluck, volume + accent);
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
void Tune(Timeline& t, int start, const Melody& bars, InstrumentId instrument, int channel,
          int volume, Shadow shadow) {
  int row = start;
  for (const std::string& bar : bars) {
    // Each whitespace-separated token takes one row: '-' releases, '.' lets the note ring, and
    // anything else is a note name played there.
    std::istringstream tokens(bar);
    std::string token;
    while (tokens >> token) {
      if (token == "-") {
        t.Release(row, channel);
        if (shadow != Shadow::kNone)
          t.Release(row + (shadow == Shadow::kEcho ? 3 : 0), kEchoChannel);
      } else if (token != ".") {
        const uint8_t note = NoteNumber(token);
        t.Play(row, channel, note, instrument, volume);
        if (shadow == Shadow::kEcho) {
          // At the lead's volume 50 the echo plays at 20 and the third below at 33, by integer
          // division.
          t.Play(row + 3, kEchoChannel, note, instrument, volume * 2 / 5);
          // Set on the same cell after Play. Parameter 0xc0 pans right of the centre at 0x80.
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

void Lead(Timeline& t, int start, const Melody& bars, Shadow shadow) {
  Tune(t, start, bars, kLead, kLeadChannel, 50, shadow);
}

void ReleaseLead(Timeline& t, int row) {
  // Both channels are released because either shadow sings on kEchoChannel.
  t.Release(row, kLeadChannel);
  t.Release(row, kEchoChannel);
}

// --- Sections ----------------------------------------------------------------------------

// Floating chords struck on the show's marks, a bell and a soft figure in between.
void Intro(Timeline& t) {
  const Progression chords = {"Am", "F", "C", "G", "Em"};
  const int accents = static_cast<int>(std::size(kIntroAccents));
  for (int i = 0; i < accents; ++i) {
    const int row = kIntroAccents[i];
    // Each accent's figures run until the next accent, and the last one's until kBuildStart.
    const int end = i + 1 < accents ? kIntroAccents[i + 1] : kBuildStart;
    const Chord& chord = ChordNamed(chords[i]);
    Boom(t, row, i == 0 ? 64 : 54);
    Crash(t, row, 34);
    // A one-chord Pads call strikes all three voices again at every accent.
    Pads(t, row, {chords[i]}, 36);
    t.Play(row, kBassChannel, NoteNumber(chord.bass), kBass, 30);
    // A bell every 6 rows, stopping short of the segment's last two rows. Tones run 3, 2, 1, 0, 3,
    // and volume drops 1 per 3 rows. Between rows 0 and 32, bells fall on rows 0, 6, 12, 18 and
    // 24, going from 40 down to 32.
    for (int step = 0, tone = 3; row + step < end - 2; step += 6, tone = (tone + 3) % 4) {
      t.Play(row + step, kBellChannel, NoteNumber(chord.arp[tone]), kBell, 40 - step / 3);
    }
    // Plucks on every second row from row 2, so the figure starts at kRolling[1]. Volume rises 3
    // per accent, from 12 to 24.
    for (int step = 2; row + step < end; step += 2) {
      t.Play(row + step, kArpChannel, NoteNumber(chord.arp[kRolling[(step / 2) % kRolling.size()]]),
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
    // The roll thickens as the end nears. Five bars out it plays every 8 steps from step 4, on the
    // backbeat; four bars out every 4 steps; three out every 2; the last two bars every row.
    // Earlier bars play every 8 steps from step 0.
    const int spacing = from_end <= 2 ? 1 : from_end == 3 ? 2 : from_end == 4 ? 4 : 8;
    for (int step = from_end == 5 ? 4 : 0; step < kBar; step += spacing) {
      const int row = bar_start + step;
      if (row >= end - 2) break;
      // The last bar swells by 2 per step from 36, reaching 62 at step 13. Before it, volume is
      // 28, then 32 three bars out and 36 two out.
      const int volume = from_end == 1 ? 36 + 2 * step : 28 + 4 * (4 - std::min(from_end, 4));
      t.Play(row, kSnareChannel, NoteNumber("C4"), kSnare, volume);
    }
    // The last bar has no kick; elsewhere the kick volume runs 44, 48, 52, 56 by bar % 4.
    if (from_end > 1) {
      for (int step = 0; step < kBar; step += 4) {
        t.Play(bar_start + step, kKickChannel, NoteNumber("C4"), kKick, 44 + 4 * (bar % 4));
      }
    }
    // The climb gets 5 louder per bar and jumps an octave in the last bar.
    Arpeggio(t, bar_start, {chords[bar]}, kClimb, 16 + 5 * bar, from_end == 1 ? 1 : 0);
  }
  // The riser covers the last three bars, or the whole build when it is shorter.
  const int riser_start = end - std::min(bars, 3) * kBar;
  t.Play(riser_start, kEffectChannel, NoteNumber("C4"), kRiser, 8);
  for (int row = riser_start; row < end; ++row) {
    Cell& cell = t.At(row, kEffectChannel);
    cell.effect = kPortamentoUp;
    cell.parameter = 0x02;
    // In the XM volume column 0x10+v sets volume v, so the riser swells from 8 towards 48. It
    // never reaches 48, because the product is taken before the division and row - riser_start
    // stays below the span. Every row also keeps the pitch sliding up by 2.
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
  // A second, softer crash comes eight bars in.
  Crash(t, start + 8 * kBar, 40);
  Lead(t, start, kTheme, shadow);
  if (bell_line) {
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
      const Chord& chord = ChordNamed(chords[bar]);
      const int row = start + static_cast<int>(bar) * kBar;
      // Two bells per bar: tone 2 on the downbeat and tone 1 eight rows later.
      t.Play(row, kBellChannel, NoteNumber(chord.arp[2]), kBell, 30);
      t.Play(row + 8, kBellChannel, NoteNumber(chord.arp[1]), kBell, 24);
    }
  }
}

// Drums stop; the bell sings the turn of the tune over the chords.
void Breakdown(Timeline& t, int start) {
  const Progression chords = Repeat(kTurn, 2);
  // The bell carries this section, so the lead and echo left by the preceding Theme are cut here.
  ReleaseLead(t, start);
  Boom(t, start, 50);
  Crash(t, start, 36);
  Pads(t, start, chords, 34);
  Bass(t, start, chords, BassStyle::kHeld, 36);
  Tune(t, start, kBreakdownTune, kBell, kBellChannel, 44, Shadow::kEcho);
  // Hats and the soft figure enter only for the last four bars.
  Drums(t, start + 4 * kBar, 4, Groove::kHatsOnly);
  Arpeggio(t, start + 4 * kBar, {"F", "C", "G", "Am"}, kRolling, 10);
}

// Half-time first, then the full beat with the tune sung in thirds.
void Bridge(Timeline& t, int start) {
  Crash(t, start, 44);
  Drums(t, start, 8, Groove::kHalfTime);
  // Drums adds fills only to kFull, so the half-time half's last bar gets its roll here, from step
  // 8.
  Fill(t, start + 7 * kBar, 8);
  Bass(t, start, kBridge, BassStyle::kSyncopated, 38);
  Pads(t, start, kBridge, 22);
  Lead(t, start, kBridgeTune, Shadow::kEcho);
  const int second = start + 8 * kBar;
  Crash(t, second, 44);
  Drums(t, second, 8, Groove::kFull);
  Bass(t, second, kBridge, BassStyle::kDriving, 38);
  Pads(t, second, kBridge, 20);
  Arpeggio(t, second, kBridge, kRolling, 16);
  Lead(t, second, kBridgeTune, Shadow::kThirdBelow);
}

// Beat, bass and the plucked hook alone, the chords returning halfway.
void Break(Timeline& t, int start) {
  const Progression chords = Repeat(kMain, 2);
  ReleaseLead(t, start);
  // The pads fall silent until their one pass of kMain from bar 4.
  ReleasePads(t, start);
  Crash(t, start, 40);
  Drums(t, start, 8, Groove::kFull);
  Bass(t, start, chords, BassStyle::kSyncopated, 40);
  Arpeggio(t, start, chords, kHook, 26);
  Pads(t, start + 4 * kBar, kMain, 24);
}

void Runs(Timeline& t, int start) {
  Groove(t, start, Repeat(kMain, 2), 14);
  Lead(t, start, kRunTune, Shadow::kEcho);
}

// The beat thins out bar by bar and the chords fade, ending on the chord that leads back
// into the opening.
void Outro(Timeline& t, int start) {
  const Progression chords = Repeat(kMain, 4);
  ReleaseLead(t, start);
  Crash(t, start, 40);
  Drums(t, start, 4, Groove::kKickAndHats);
  // The drums cover eight bars, and the rest of the outro has no beat.
  Drums(t, start + 4 * kBar, 4, Groove::kHatsOnly);
  Bass(t, start, Repeat(kMain, 2), BassStyle::kDriving, 36);
  Bass(t, start + 8 * kBar, Repeat(kMain, 2), BassStyle::kHeld, 34);
  Arpeggio(t, start, Repeat(kMain, 2), kRolling, 16);
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    // Bars 0 to 11 play at 30; after that each bar is 6 softer, so bar 12 plays at 24 and bar 15
    // at 6.
    const int volume = bar < 12 ? 30 : 30 - 6 * static_cast<int>(bar - 11);
    // Strike every voice again so that each bar takes the falling level.
    for (int voice = 0; voice < 3; ++voice) {
      t.Play(start + static_cast<int>(bar) * kBar, kPadChannel + voice,
             NoteNumber(ChordNamed(chords[bar]).pad[voice]), kPad, volume);
    }
  }
  Tune(t, start + 8 * kBar, kBreakdownTune, kBell, kBellChannel, 32, Shadow::kNone);
  const int end = start + static_cast<int>(chords.size()) * kBar;
  // Pads and bass cut two rows before the section end.
  ReleasePads(t, end - 2);
  t.Release(end - 2, kBassChannel);
}

// Patterns start at the intro's accents and the build, then every four bars.
std::vector<int> PatternStarts(int rows) {
  // The intro's uneven pattern lengths come first, then one pattern from the build to the drop,
  // then one every four bars.
  std::vector<int> starts(std::begin(kIntroAccents), std::end(kIntroAccents));
  starts.push_back(kBuildStart);
  for (int row = kDrop; row < rows; row += 4 * kBar) starts.push_back(row);
  return starts;
}

}  // namespace

XmModule ComposeDemoMusic() {
  Timeline t;
  Intro(t);
  Crash(t, kBuildStart, 40);
  Boom(t, kBuildStart, 58);
  Build(t, kBuildStart, {"F", "F", "G", "G", "E"});

  int row = kDrop;
  // Returns the current row and moves it past the given number of bars, so each call places a
  // section straight after the previous one.
  auto next = [&row](int bars) {
    const int start = row;
    row += bars * kBar;
    return start;
  };
  Groove(t, next(8), Repeat(kMain, 2), 22);
  // The boom shares the drop row with the first Groove's crash.
  Boom(t, kDrop, 64);
  Theme(t, next(16), Shadow::kEcho, false);
  Breakdown(t, next(8));
  Build(t, next(4), {"F", "G", "Am", "E"});
  Theme(t, next(16), Shadow::kThirdBelow, false);
  Bridge(t, next(16));
  Break(t, next(8));
  Runs(t, next(8));
  Theme(t, next(16), Shadow::kEcho, true);
  // row is now where the next Groove starts. Groove plays no lead, so the last Theme's lead and
  // echo are cut at that point.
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
  // t.rows() counts the row touched just above, so the last pattern runs to the outro's end.
  CutIntoPatterns(t, PatternStarts(t.rows()), module);
  return module;
}
