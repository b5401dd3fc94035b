#include "asc/asc_lines.h"

#include <cstring>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* SkipBlanks(const char* text) {
  while (IsBlank(*text)) ++text;
  return text;
}

// Exporters break their output into pages with lines of blanks, "Page" and a number; they
// carry nothing.
bool IsPageBreak(const char* line) {
  const char* text = SkipBlanks(line);
  if (std::strncmp(text, "Page", 4) != 0) return false;
  text = SkipBlanks(text + 4);
  if (!IsDigit(*text)) return false;
  while (IsDigit(*text)) ++text;
  text = SkipBlanks(text);
  return *text == '\n' || *text == '\0';
}

// Reads one line piece; false when nothing was left to read or the read failed.
bool ReadLine(FILE* file, char* line) {
  int length = 0;
  while (length < kAscLineSize - 2) {
    int c = std::getc(file);
    if (c == EOF) break;
    if (c == '\r') {
      int next = std::getc(file);
      if (next == '\n')
        c = '\n';
      else if (next != EOF)
        std::ungetc(next, file);
    }
    line[length++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  line[length] = '\0';
  return length > 0 && !std::ferror(file);
}

}  // namespace

bool ReadDataLine(FILE* file, char* line) {
  do {
    if (!ReadLine(file, line)) return false;
  } while (line[0] == '/' || line[0] == '\n' || IsPageBreak(line));
  return true;
}
