// Notes written as in a score ("A4", "C#5", "Bb3") turned into module note numbers.
#pragma once

#include <cstdint>
#include <string>

// The module's note number (C-0 is 1, C-4 is 49); 0 for a name that is not a note.
uint8_t NoteNumber(const std::string& name);
