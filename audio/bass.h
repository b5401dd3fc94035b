// The audio library interface the music code is written against: our own declarations of
// the calls it makes, implemented on libopenmpt (modules), libsndfile (streams) and ALSA.
//
// Every call made before a successful BASS_Init, after BASS_Free, or with a handle of 0
// does nothing and reports failure (FALSE or a handle of 0). All calls come from one
// thread; the layer plays on a thread of its own.
#pragma once

#include "platform/win32_types.h"

typedef DWORD HSTREAM;  // a file opened as a stream (WAV, FLAC, Ogg Vorbis, MP3, ...)
typedef DWORD HMUSIC;   // a file opened as a module (MOD, XM, S3M, IT, MO3, ...)

// The version this layer stands in for: 0.8, in the high word.
DWORD BASS_GetVersion();

// Opens the output. device -1 is ALSA's default PCM; freq is the output rate in Hz; flags
// and window are accepted and unused. FALSE when the device does not open or the layer is
// already initialised.
BOOL BASS_Init(int device, DWORD freq, DWORD flags, HWND window);

// Opens a whole file from disk, recognised by its content. Reading from memory (mem nonzero)
// or a part of a file (offset or length nonzero) is not offered and gives 0; flags are
// accepted and unused.
HSTREAM BASS_StreamCreateFile(BOOL mem, const char* file, DWORD offset, DWORD length, DWORD flags);
HMUSIC BASS_MusicLoad(BOOL mem, const char* file, DWORD offset, DWORD length, DWORD flags);

// Starts the output thread; the output plays silence until something is played.
BOOL BASS_Start();

// Start a handle playing, looped for as long as the output runs. The further arguments are
// accepted and unused.
BOOL BASS_StreamPlay(HSTREAM handle, BOOL flush, DWORD flags);
BOOL BASS_MusicPlayEx(HMUSIC handle, DWORD position, int flags, BOOL reset);

// The output level: 200 is the sources' own level, 0 is silence, in between the samples are
// scaled by volume / 200. Changes glide over a few milliseconds so that steps do not click.
// Values above 200 give FALSE and change nothing.
BOOL BASS_SetVolume(DWORD volume);

// Glides to silence, plays out what the device still holds, stops and joins the output
// thread, closes the device and releases every handle. FALSE when not initialised.
BOOL BASS_Free();
