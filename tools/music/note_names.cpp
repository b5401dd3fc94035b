/*
 * Parses a letter, an optional # or b and one octave digit into a module note number; any other
 * shape gives 0.
 */
#include "tools/music/note_names.h"

#include <cctype>

uint8_t NoteNumber(const std::string& name) {
  static const int kSemitones[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
  int semitone = kSemitones[name[0] - 'A'];
  std::size_t position = 1;
  if (name[position] == '#')
    semitone += 1, ++position;
  else if (name[position] == 'b')
    semitone -= 1, ++position;
  if (position + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[position]))) {
    return 0;
  }
  // C4 gives 4*12+0+1 = 49. Cb0 (0) and B#7 (97) fall outside 1..96 and give 0.
  int number = (name[position] - '0') * 12 + semitone + 1;
  return number >= 1 && number <= 96 ? static_cast<uint8_t>(number) : 0;
}
