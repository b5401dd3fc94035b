// The calls the music makes, in order, against a scripted audio library and window defined
// here in place of the real ones, with the tests' error box writing into the same log.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "music/music.h"
#include "platform/win32.h"
#include "tests/support/show_error_recorder.h"

namespace {

// Return values the fake library hands back. A zero stream or module handle makes the music treat
// that way of opening as failed. The defaults give version 0x80000 and a successful init.
struct Script {
  DWORD version = 0x80000;
  BOOL init = TRUE;
  HSTREAM stream = 0;
  HMUSIC module = 0;
};

// Shared between the fakes and the tests. Each test sets script and clears calls before running
// the music code.
Script script;
std::vector<std::string> calls;
// An arbitrary non-null handle. BASS_Init logs "foreground" only when it receives exactly this
// value, which proves the music passed on what GetForegroundWindow returned.
HWND const kForeground = reinterpret_cast<HWND>(0x5eed);

template <typename... Arguments>
void Record(const char* format, Arguments... arguments) {
  // snprintf truncates any entry longer than 199 characters.
  char text[200];
  std::snprintf(text, sizeof text, format, arguments...);
  calls.push_back(text);
}

}  // namespace

// These definitions use the library's own names and signatures, so the music code calls them
// instead. Each one logs its arguments and returns either the scripted value or TRUE.
DWORD BASS_GetVersion() {
  Record("BASS_GetVersion");
  return script.version;
}
BOOL BASS_Init(int device, DWORD freq, DWORD flags, HWND window) {
  Record("BASS_Init %d %u %u %s", device, freq, flags,
         window == kForeground ? "foreground" : "other");
  return script.init;
}
HSTREAM BASS_StreamCreateFile(BOOL mem, const char* file, DWORD offset, DWORD length, DWORD flags) {
  Record("BASS_StreamCreateFile %d %s %u %u %u", mem, file, offset, length, flags);
  return script.stream;
}
HMUSIC BASS_MusicLoad(BOOL mem, const char* file, DWORD offset, DWORD length, DWORD flags) {
  Record("BASS_MusicLoad %d %s %u %u %u", mem, file, offset, length, flags);
  return script.module;
}
BOOL BASS_Start() {
  Record("BASS_Start");
  return TRUE;
}
BOOL BASS_StreamPlay(HSTREAM handle, BOOL flush, DWORD flags) {
  Record("BASS_StreamPlay %u %d %u", handle, flush, flags);
  return TRUE;
}
BOOL BASS_MusicPlayEx(HMUSIC handle, DWORD position, int flags, BOOL reset) {
  Record("BASS_MusicPlayEx %u %u %d %d", handle, position, flags, reset);
  return TRUE;
}
BOOL BASS_SetVolume(DWORD volume) {
  Record("BASS_SetVolume %u", volume);
  return TRUE;
}
BOOL BASS_Free() {
  Record("BASS_Free");
  return TRUE;
}
HWND GetForegroundWindow() {
  Record("GetForegroundWindow");
  return kForeground;
}
void Sleep(DWORD milliseconds) { Record("Sleep %u", milliseconds); }

namespace {

struct StartCase {
  const char* name;
  Script script;
  std::vector<std::string> calls;
  HSTREAM stream;
  HMUSIC module;
};

const char* const kOpen[] = {"BASS_GetVersion", "GetForegroundWindow",
                             "BASS_Init -1 44100 0 foreground",
                             "BASS_StreamCreateFile 0 demo.mo3 0 0 0"};

// Joins two literal lists into one expected call log.
std::vector<std::string> After(std::initializer_list<const char*> prefix,
                               std::initializer_list<const char*> rest) {
  std::vector<std::string> all(prefix.begin(), prefix.end());
  all.insert(all.end(), rest.begin(), rest.end());
  return all;
}

TEST(MusicCalls, StartUpInEveryCase) {
  // A copy of kOpen as an initializer list, to pass as After's prefix.
  const auto open = {kOpen[0], kOpen[1], kOpen[2], kOpen[3]};
  // Every case runs the same sequence: a version check, the window, Init, and a stream attempt. A
  // zero stream falls back to MusicLoad with flags 5, then Start and MusicPlayEx(handle, 0, -1,
  // 1). A non-zero stream skips MusicLoad and goes to StreamPlay. Failures are reported and play
  // still goes on. A version mismatch skips the window and Init calls.
  const StartCase cases[] = {
      {"opens as a module",
       {0x80000, TRUE, 0, 7},
       After(open, {"BASS_MusicLoad 0 demo.mo3 0 0 5", "BASS_Start", "BASS_MusicPlayEx 7 0 -1 1"}),
       0,
       7},
      {"opens as a stream",
       {0x80000, TRUE, 3, 7},
       After(open, {"BASS_Start", "BASS_StreamPlay 3 0 4"}),
       3,
       0},
      {"opens as neither",
       {0x80000, TRUE, 0, 0},
       After(open, {"BASS_MusicLoad 0 demo.mo3 0 0 5", "ShowError Can't play the file",
                    "BASS_Start", "BASS_MusicPlayEx 0 0 -1 1"}),
       0,
       0},
      {"device refused",
       {0x80000, FALSE, 0, 0},
       After({kOpen[0], kOpen[1], kOpen[2]},
             {"ShowError Can't initialize device", kOpen[3], "BASS_MusicLoad 0 demo.mo3 0 0 5",
              "ShowError Can't play the file", "BASS_Start", "BASS_MusicPlayEx 0 0 -1 1"}),
       0,
       0},
      {"another version",
       {0x70000, TRUE, 0, 0},
       After({kOpen[0]}, {"ShowError BASS version 0.8 was not loaded\n", kOpen[3],
                          "BASS_MusicLoad 0 demo.mo3 0 0 5", "ShowError Can't play the file",
                          "BASS_Start", "BASS_MusicPlayEx 0 0 -1 1"}),
       0,
       0},
  };
  // Routes the error box into the same log, so the order of reports among the calls is checked
  // too.
  reportSink = [](const std::string& report) { calls.push_back("ShowError " + report); };
  for (const StartCase& start : cases) {
    SCOPED_TRACE(start.name);
    // Resets the script, the log and the music's handle globals before each case, so one case's
    // handles cannot leak into the next.
    script = start.script;
    calls.clear();
    musicStream = 0;
    musicModule = 0;
    MusicInit();
    MusicPlay("demo.mo3");
    EXPECT_EQ(calls, start.calls);
    EXPECT_EQ(musicStream, start.stream);
    EXPECT_EQ(musicModule, start.module);
  }
}

// Volume steps from 200 down to 0 inclusive: 201 SetVolume and Sleep(1) pairs, then a single Free.
TEST(MusicCalls, StopFadesInTwoHundredAndOneStepsThenFrees) {
  calls.clear();
  MusicStop();
  std::vector<std::string> expected;
  for (int volume = 200; volume >= 0; --volume) {
    expected.push_back("BASS_SetVolume " + std::to_string(volume));
    expected.push_back("Sleep 1");
  }
  expected.push_back("BASS_Free");
  EXPECT_EQ(calls, expected);
}

}  // namespace
