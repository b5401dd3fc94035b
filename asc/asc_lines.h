// The line reader of ASC files: data lines, with comments, empty lines and page breaks
// skipped.
#pragma once

#include <cstdio>

// A line buffer's size; one read takes at most kAscLineSize - 2 characters and the zero.
constexpr int kAscLineSize = 256;

// Reads the next data line, with its line feed if it has one, into `line`. A carriage
// return directly before a line feed is dropped first, so CR LF files read like LF files;
// a longer line is taken in pieces of at most 254 characters. Returns false at the end of
// the file and on a read error (ferror tells which).
bool ReadDataLine(FILE* file, char* line);
