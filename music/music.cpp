#include "music/music.h"

#include "platform/win32.h"
#include "shell/show_error.h"

HSTREAM musicStream = 0;
HMUSIC musicModule = 0;

void MusicInit() {
  if (BASS_GetVersion() != 0x80000) {
    ShowError("BASS version 0.8 was not loaded\n");
    return;
  }
  HWND window = GetForegroundWindow();
  if (!BASS_Init(-1, 44100, 0, window)) ShowError("Can't initialize device");
}

// Tried as a stream first; only a file that is not one is loaded as a module. Whatever
// opened, the output is started and the play call made: the library shrugs off a handle of 0.
void MusicPlay(const char* fileName) {
  musicStream = BASS_StreamCreateFile(0, fileName, 0, 0, 0);
  if (!musicStream) {
    musicModule = BASS_MusicLoad(0, fileName, 0, 0, 5);
    if (!musicModule) ShowError("Can't play the file");
  }
  BASS_Start();
  if (musicStream) {
    BASS_StreamPlay(musicStream, 0, 4);
  } else {
    BASS_MusicPlayEx(musicModule, 0, -1, 1);
  }
}

// Holds the thread for the whole fade, one millisecond per step, so that it is heard before
// the window and the context go.
void MusicStop() {
  for (int volume = 200; volume >= 0; --volume) {
    BASS_SetVolume(static_cast<DWORD>(volume));
    Sleep(1);
  }
  BASS_Free();
}
