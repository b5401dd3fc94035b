// The one entry into the ASC reader: the default file, or one picked in the open-file dialog.
#pragma once

extern int useDefaultAscFile;  // 1: load "Pelux.ASC" from the working directory without asking

// Picks the file, releases the loaded scene and loads the file in its place. A cancelled
// dialog changes nothing.
void OpenAscFile();
