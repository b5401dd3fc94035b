/*
 * Implements the BASS calls on one global Library that lives from a successful BASS_Init to
 * BASS_Free. Init opens the ALSA device named by SetAlsaOutputDevice and builds a mixer at the
 * same rate. The create calls open a file as a source and register it with the mixer under a
 * handle, the play calls mark that handle playing, and Start hands the mixer to the output thread.
 */
#include <memory>
#include <string>

#include "audio/bass.h"
#include "audio/mixer.h"
#include "audio/module_source.h"
#include "audio/output_device.h"
#include "audio/pcm_output.h"
#include "audio/stream_source.h"

namespace {

// High word 0x0008, low word 0.
constexpr DWORD kVersion = 0x80000;
constexpr int kDefaultDevice = -1;
constexpr DWORD kFullVolume = 200;

struct Library {
  unsigned rate;
  Mixer mixer;
  // Declared after the mixer so that it stops its thread before the mixer goes.
  std::unique_ptr<PcmOutput> output;
};

// Null while the layer is not initialised.
std::unique_ptr<Library> library;

std::string alsaDevice = "default";

using Opener = std::unique_ptr<Source> (*)(const char*, unsigned);

DWORD OpenFile(BOOL mem, const char* file, DWORD offset, DWORD length, Opener open,
               SourceKind kind) {
  // A handle of 0 covers both refused arguments and a file the opener could not read; sources are
  // opened at the rate the mixer and device were opened with.
  if (!library || mem || !file || offset != 0 || length != 0) return 0;
  std::unique_ptr<Source> source = open(file, library->rate);
  return source ? library->mixer.Add(std::move(source), kind) : 0;
}

BOOL PlayHandle(DWORD handle, SourceKind kind) {
  return library && handle != 0 && library->mixer.Play(handle, kind);
}

}  // namespace

void SetAlsaOutputDevice(const std::string& name) { alsaDevice = name; }

DWORD BASS_GetVersion() { return kVersion; }

BOOL BASS_Init(int device, DWORD freq, DWORD /*flags*/, HWND /*window*/) {
  // A second Init is refused rather than replacing a running output, and only device -1 is served.
  if (library || device != kDefaultDevice || freq == 0) return FALSE;
  std::unique_ptr<PcmOutput> output = PcmOutput::Open(alsaDevice.c_str(), freq);
  if (!output) return FALSE;
  library.reset(new Library{freq, Mixer(freq), std::move(output)});
  return TRUE;
}

HSTREAM BASS_StreamCreateFile(BOOL mem, const char* file, DWORD offset, DWORD length,
                              DWORD /*flags*/) {
  return OpenFile(mem, file, offset, length, OpenStreamSource, SourceKind::kStream);
}

HMUSIC BASS_MusicLoad(BOOL mem, const char* file, DWORD offset, DWORD length, DWORD /*flags*/) {
  return OpenFile(mem, file, offset, length, OpenModuleSource, SourceKind::kModule);
}

BOOL BASS_Start() {
  if (!library) return FALSE;
  library->output->Start(library->mixer);
  return TRUE;
}

BOOL BASS_StreamPlay(HSTREAM handle, BOOL /*flush*/, DWORD /*flags*/) {
  return PlayHandle(handle, SourceKind::kStream);
}

BOOL BASS_MusicPlayEx(HMUSIC handle, DWORD /*position*/, int /*flags*/, BOOL /*reset*/) {
  return PlayHandle(handle, SourceKind::kModule);
}

BOOL BASS_SetVolume(DWORD volume) {
  if (!library || volume > kFullVolume) return FALSE;
  library->mixer.SetLevel(static_cast<float>(volume) / kFullVolume);
  return TRUE;
}

BOOL BASS_Free() {
  if (!library) return FALSE;
  // The level is set to 0 before Stop, so the play-out that Stop waits for carries the glide to
  // silence.
  library->mixer.SetLevel(0.0f);
  library->output->Stop();
  library.reset();
  return TRUE;
}
