/*
 * Chooses the ASC file to load, either the fixed default name or one picked in the Windows
 * open-file dialog, then empties the scene and passes the bare file name to the reader. A
 * cancelled dialog returns before anything is released.
 */
#include "asc/open_asc_file.h"

#include <cstring>

#include "asc/asc_reader.h"
#include "asc/asc_scene.h"
#include "platform/win32_open_file.h"
#include "shell/window_handle.h"

int useDefaultAscFile = 1;

void OpenAscFile() {
  char initialDir[256] = ".";
  char file[256] = "";
  // The reader gets the bare name: the dialog leaves the working directory at the file's
  // folder.
  char fileTitle[256] = "";
  // Any value other than 0 or 1 neither sets a name nor asks, so the reader gets the empty name
  // and refuses it.
  if (useDefaultAscFile == 1) std::strcpy(fileTitle, "Pelux.ASC");
  if (useDefaultAscFile == 0) {
    OPENFILENAMEA record;
    std::memset(&record, 0, sizeof record);
    record.lStructSize = sizeof record;
    record.hwndOwner = hWnd;
    record.lpstrFilter = "ASCII\0*.ASC\0";
    record.nFilterIndex = 1;
    record.lpstrFile = file;
    record.nMaxFile = sizeof file - 1;
    record.lpstrFileTitle = fileTitle;
    record.nMaxFileTitle = sizeof fileTitle - 1;
    record.lpstrInitialDir = initialDir;
    record.lpstrTitle = "Obrir arxiu ASCII (ASC)";
    record.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NONETWORKBUTTON;
    if (!GetOpenFileNameA(&record)) return;
  }
  ReleaseAscScene();
  LoadAscFile(fileTitle);
}
