// A fontconfig file of a test's own, for the program it starts (FONTCONFIG_FILE): the machine's
// configuration, with one family preferred for the sans-serif faces, FLTK's Helvetica among them,
// so that the program's dialogs are laid out in that family's metrics.
#pragma once

#include <string>

#include "tests/support/test_files.h"

class PreferredSansSerif {
 public:
  explicit PreferredSansSerif(const std::string& family);

  // The file to give the program as FONTCONFIG_FILE.
  const std::string& file() const { return file_; }
  // The family that fontconfig gives for FLTK's Helvetica ("sans") under this file; another one
  // than asked when the asked family is not installed.
  std::string sansFamily() const;

 private:
  TempFolder folder_{"morvants-fonts-"};
  std::string file_;
};
