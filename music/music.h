// The show's music: started at the end of the scene set-up, faded out at shutdown.
#pragma once

#include "audio/bass.h"

// What the music file opened as; 0 when it did not open as that kind (or was not tried).
extern HSTREAM musicStream;
extern HMUSIC musicModule;

void MusicInit();
void MusicPlay(const char* fileName);
void MusicStop();
