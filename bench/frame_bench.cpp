// How long the show's frames take: each part's frames drawn with the real lists in the
// 800 x 600 demo window, swapped as fast as they are drawn (vblank_mode=0), with the median
// and 99th percentile frame time and the frames per second of each part, and how long the
// scene set-up takes (InitScene: every builder, the texture lists and the music start).
// Needs an X display ($DISPLAY, e.g. under xvfb-run); reads Data/ and demo.mo3 from the
// repository and plays the music to ALSA's null device, named, so that no sound server takes it.
#include <GL/gl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "audio/output_device.h"
#include "shell/demo_window.h"
#include "shell/parts.h"
#include "shell/scene.h"
#include "shell/settings.h"

namespace {

using Clock = std::chrono::steady_clock;

// The clock parts see the show time of a 60 Hz display; a part still running after ten
// minutes of it is reported instead of waited for.
constexpr int kRefreshRate = 60;
constexpr int kMostFramesPerPart = 10 * 60 * kRefreshRate;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct PartFigures {
  int frames = 0;
  bool ended = false;
  double medianMs = 0, p99Ms = 0, framesPerSecond = 0;
};

PartFigures Figures(std::vector<double> frameMs, bool ended) {
  PartFigures figures;
  figures.frames = static_cast<int>(frameMs.size());
  figures.ended = ended;
  if (frameMs.empty()) return figures;
  double totalMs = 0;
  for (double ms : frameMs) totalMs += ms;
  std::sort(frameMs.begin(), frameMs.end());
  figures.medianMs = frameMs[frameMs.size() / 2];
  figures.p99Ms = frameMs[(frameMs.size() * 99 + 99) / 100 - 1];
  figures.framesPerSecond = totalMs > 0 ? 1000.0 * figures.frames / totalMs : 0;
  return figures;
}

// Draws one part's frames until it reports its end, each frame presented and finished.
PartFigures DrawPart(const ShowPart& part, int* showFrame) {
  std::vector<double> frameMs;
  bool ended = false;
  while (!ended && static_cast<int>(frameMs.size()) < kMostFramesPerPart) {
    demoTime = static_cast<DWORD>(static_cast<long long>(*showFrame) * 1000 / kRefreshRate);
    const Clock::time_point start = Clock::now();
    ended = part.render() != 0;
    SwapBuffers(hDC);
    glFinish();
    frameMs.push_back(MillisecondsSince(start));
    ++*showFrame;
  }
  return Figures(std::move(frameMs), ended);
}

}  // namespace

int main() {
  setenv("vblank_mode", "0", 1);
  SetAlsaOutputDevice("null");
  if (chdir(MORVANTS_SOURCE_DIR) != 0) {
    std::fprintf(stderr, "cannot go to the repository folder\n");
    return 1;
  }
  if (!CreateDemoWindow("frame benchmark", screenWidth, screenHeight, screenBits, false)) {
    std::fprintf(stderr, "no demo window on $DISPLAY\n");
    return 1;
  }
  const Clock::time_point setUpStart = Clock::now();
  InitScene();
  glFinish();
  std::printf("set-up (InitScene: builders, texture lists, music start): %.1f ms\n\n",
              MillisecondsSince(setUpStart));

  std::printf("%-10s %7s %10s %10s %8s\n", "part", "frames", "median ms", "p99 ms", "fps");
  int showFrame = 0;
  for (const ShowPart& part : kShowOrder) {
    const PartFigures figures = DrawPart(part, &showFrame);
    std::printf("%-10s %7d %10.2f %10.2f %8.1f%s\n", part.name, figures.frames, figures.medianMs,
                figures.p99Ms, figures.framesPerSecond, figures.ended ? "" : "  (did not end)");
    std::fflush(stdout);
  }
  DestroyDemoWindow();
  return 0;
}
