/*
 * Holds the piece's written material in A minor: a name-keyed table of chord voicings,
 * progressions that Repeat tiles into longer runs, melodies as strings of sixteenth-note tokens,
 * and ThirdBelow, which finds the in-key note a third under a melody note.
 */
#include "tools/music/score.h"

#include <map>

namespace {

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

}  // namespace

// map::at throws std::out_of_range for a name not in the table.
const Chord& ChordNamed(const std::string& name) { return Chords().at(name); }

const Progression kMain = {"Am", "F", "C", "G"};
const Progression kTurn = {"F", "C", "G", "Am"};
const Progression kBridge = {"F", "G", "Em", "Am", "Dm", "Em", "F", "G"};

// Appends `times` copies in order; zero or a negative count gives an empty progression.
Progression Repeat(const Progression& progression, int times) {
  Progression result;
  for (int i = 0; i < times; ++i)
    result.insert(result.end(), progression.begin(), progression.end());
  return result;
}

// Each string is one bar: sixteen space-separated tokens.
const Melody kTheme = {
    "E5 . . E5 . . D5 . E5 . . . G5 . E5 .", "F5 . . E5 . . C5 . . . . . A4 . C5 .",
    "E5 . . E5 . . D5 . E5 . . . G5 . A5 .", "G5 . . . D5 . . . B4 . . . - . . .",
    "E5 . . E5 . . D5 . E5 . . . G5 . E5 .", "F5 . . E5 . . C5 . . . A4 . C5 . D5 .",
    "E5 . . G5 . . C6 . B5 . . . G5 . E5 .", "D5 . . . . . . . B4 . . . D5 . . .",
    "A5 . . . G5 . . . E5 . . . C5 . D5 .",  "C5 . . . A4 . . . C5 . . . F5 . E5 .",
    "E5 . . . G5 . . . C6 . . . B5 . A5 .",  "B5 . . . . . . . D6 . . . B5 . G5 .",
    "E5 . . E5 . . D5 . E5 . . . G5 . E5 .", "F5 . . E5 . . C5 . . . A4 . C5 . D5 .",
    "E5 . . G5 . . E5 . D5 . . . C5 . B4 .", "A4 . . . . . . . . . . . - . . .",
};
const Melody kBreakdownTune = {
    "A4 . . . . . . . C5 . . . . . . .",  "E5 . . . . . . . G5 . . . E5 . . .",
    "D5 . . . . . . . B4 . . . . . . .",  "C5 . . . B4 . . . A4 . . . . . . .",
    "A4 . . . . . . . C5 . . . F5 . . .", "E5 . . . . . . . G5 . . . C6 . . .",
    "B5 . . . . . . . G5 . . . D5 . . .", "E5 . . . . . . . . . . . . . . .",
};
const Melody kBridgeTune = {
    "C5 . . . A4 . C5 . . . F5 . . . E5 .", "D5 . . . . . B4 . . . D5 . G5 . . .",
    "G5 . . . E5 . . . B4 . . . E5 . . .",  "C5 . . . . . . . . . . . A4 . C5 .",
    "D5 . . . F5 . . . A5 . . . F5 . D5 .", "E5 . . . G5 . . . B5 . . . G5 . E5 .",
    "F5 . . . E5 . . . C5 . . . A4 . . .",  "B4 . . . . . . . D5 . . . G5 . . .",
};
const Melody kRunTune = {
    "E5 . A5 . E5 . A5 . G5 . E5 . D5 . E5 .", "F5 . . . E5 . C5 . . . A4 . C5 . D5 .",
    "E5 . G5 . E5 . G5 . C6 . B5 . G5 . E5 .", "D5 . . . . . B4 . D5 . . . G5 . . .",
    "A5 . G5 . E5 . A5 . G5 . E5 . D5 . C5 .", "A4 . C5 . F5 . E5 . . . C5 . A4 . C5 .",
    "E5 . . . G5 . . . C6 . . . D6 . E6 .",    "D6 . . . B5 . . . G5 . . . - . . .",
};

uint8_t ThirdBelow(uint8_t note) {
  static const int kScale[] = {0, 2, 3, 5, 7, 8, 10};  // A B C D E F G, from A
  // This is the number of semitones above the nearest A at or below the note, and adding 120 keeps
  // the dividend positive. E5 (65) gives 7, so octave_base is A4 (58).
  int from_a = (note - 1 - 9 + 120) % 12;
  int octave_base = note - from_a;
  int degree = 0;
  while (degree < 6 && kScale[degree + 1] <= from_a) ++degree;
  int lower = degree - 2;
  // Going two steps down from A or B lands in the octave below, hence -12. E5: degree 2 is C, 58+3
  // = 61, C5; A4: 58+8-12 = 54, F4.
  int shift = lower < 0 ? -12 : 0;
  return static_cast<uint8_t>(octave_base + kScale[(lower + 7) % 7] + shift);
}
