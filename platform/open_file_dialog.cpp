// The open-file dialog on FLTK's native file chooser.
#include <FL/Fl.H>
#include <FL/Fl_Native_File_Chooser.H>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/owner_disabled.h"
#include "platform/win32_open_file.h"
#include "platform/win32_user.h"
#include "platform/x_display.h"

namespace {

// Patterns match names regardless of case, whichever chooser FLTK picks, so every letter
// becomes a set of both cases: "*.ASC" lists car.asc too.
std::string CaseFreePattern(const std::string& pattern) {
  std::string free;
  for (char c : pattern) {
    unsigned char letter = static_cast<unsigned char>(c);
    if (std::isalpha(letter)) {
      free += '[';
      free += static_cast<char>(std::tolower(letter));
      free += static_cast<char>(std::toupper(letter));
      free += ']';
    } else {
      free += c;
    }
  }
  return free;
}

// One chooser filter line per description / pattern pair; a pair's patterns are separated
// by ';' and become FLTK's "{a,b}" alternatives.
std::string ChooserFilter(const char* pairs) {
  std::string filter;
  while (pairs && *pairs) {
    const char* description = pairs;
    const char* patterns = description + std::strlen(description) + 1;
    if (!*patterns) break;  // a description without patterns ends the list
    std::string alternatives;
    int count = 0;
    for (const char* start = patterns; *start;) {
      const char* end = std::strchr(start, ';');
      size_t length = end ? static_cast<size_t>(end - start) : std::strlen(start);
      if (length > 0) {
        if (count++ > 0) alternatives += ',';
        alternatives += CaseFreePattern(std::string(start, length));
      }
      start += length + (end ? 1 : 0);
    }
    filter += std::string(description) + '\t' +
              (count > 1 ? '{' + alternatives + '}' : alternatives) + '\n';
    pairs = patterns + std::strlen(patterns) + 1;
  }
  return filter;
}

bool IsKind(const std::string& path, mode_t kind) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == kind;
}

// The chosen path, or the empty string when the user cancelled or the chooser failed.
std::string ChoosePath(const OPENFILENAMEA& record) {
  Fl_Native_File_Chooser chooser(Fl_Native_File_Chooser::BROWSE_FILE);
  if (record.lpstrTitle) chooser.title(record.lpstrTitle);
  std::string filter = ChooserFilter(record.lpstrFilter);
  if (!filter.empty()) {
    chooser.filter(filter.c_str());
    if (record.nFilterIndex > 0 && record.nFilterIndex <= static_cast<DWORD>(chooser.filters()))
      chooser.filter_value(static_cast<int>(record.nFilterIndex) - 1);
  }
  char initial[PATH_MAX];
  if (record.lpstrInitialDir && *record.lpstrInitialDir &&
      realpath(record.lpstrInitialDir, initial))
    chooser.directory(initial);
  OwnerDisabled ownerDisabled(record.hwndOwner);
  int outcome = chooser.show();
  // The chooser is hidden by now, but it leaves the screen only once FLTK flushes.
  Fl::flush();
  if (outcome != 0 || !chooser.filename()) return std::string();
  return chooser.filename();
}

}  // namespace

BOOL GetOpenFileNameA(OPENFILENAMEA* record) {
  if (!record || record->lStructSize != sizeof(OPENFILENAMEA) || !record->lpstrFile) return FALSE;
  if (!PlatformDisplay()) return FALSE;
  std::string path = ChoosePath(*record);
  size_t slash = path.rfind('/');
  if (path.empty() || slash == std::string::npos) return FALSE;
  std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  std::string name = path.substr(slash + 1);
  if ((record->Flags & OFN_FILEMUSTEXIST) && !IsKind(path, S_IFREG)) return FALSE;
  if ((record->Flags & OFN_PATHMUSTEXIST) && !IsKind(folder, S_IFDIR)) return FALSE;
  // Names are written whole or not at all, and only once nothing can fail any more.
  if (path.size() >= record->nMaxFile) return FALSE;
  if (record->lpstrFileTitle && name.size() >= record->nMaxFileTitle) return FALSE;
  if (!(record->Flags & OFN_NOCHANGEDIR) && chdir(folder.c_str()) != 0) return FALSE;
  std::memcpy(record->lpstrFile, path.c_str(), path.size() + 1);
  if (record->lpstrFileTitle) std::memcpy(record->lpstrFileTitle, name.c_str(), name.size() + 1);
  return TRUE;
}
