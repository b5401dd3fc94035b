/*
 * Matches whole names in a space-separated extension list.
 */
#include "platform/extension_list.h"

#include <cstring>

bool ExtensionListHas(const char* list, const char* name) {
  const size_t length = std::strlen(name);
  // A match inside a longer name is stepped over by its length, and the search resumes after it.
  for (const char* at = list; at && (at = std::strstr(at, name)); at += length) {
    const bool starts = at == list || at[-1] == ' ';
    const bool ends = at[length] == ' ' || at[length] == '\0';
    if (starts && ends) return true;
  }
  return false;
}
