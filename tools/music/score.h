// The written music: the chords with their voicings, the progressions and the tunes, in
// A minor.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Chord {
  std::array<const char*, 3> pad;  // three voices moving little from chord to chord
  const char* bass;
  std::array<const char*, 4> arp;  // the tones that figures run through, low to high
};

// "Am", "F", "C", "G", "Em", "E" or "Dm".
const Chord& ChordNamed(const std::string& name);

using Progression = std::vector<std::string>;  // one chord per bar

extern const Progression kMain;
extern const Progression kTurn;
extern const Progression kBridge;

Progression Repeat(const Progression& progression, int times);

// A bar per string, a sixteenth per token: a note name starts a note, "." holds it and "-"
// releases it.
using Melody = std::vector<std::string>;

extern const Melody kTheme;          // sixteen bars over the main progression
extern const Melody kBreakdownTune;  // eight bars over the turn
extern const Melody kBridgeTune;     // eight bars over the bridge
extern const Melody kRunTune;        // eight bars over the main progression

// The note a third under `note` in A minor, for a second voice.
uint8_t ThirdBelow(uint8_t note);
