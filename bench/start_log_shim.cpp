// Preloaded into the program by full_screen_start_bench: notes in the file that
// MORVANTS_START_LOG names when the program maps a top-level window of its own and when its first
// frame has been swapped, on the monotonic clock, so that the benchmark reads what the program
// did without any change to it.
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void Note(const char* what) {
  const char* path = std::getenv("MORVANTS_START_LOG");
  if (!path) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (FILE* log = std::fopen(path, "a")) {
    std::fprintf(log, "%s %lld\n", what, now.tv_sec * 1000000000LL + now.tv_nsec);
    std::fclose(log);
  }
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int XMapRaised(Display* display, Window window) {
  static const auto next = Next<int (*)(Display*, Window)>("XMapRaised");
  Note("map");
  return next(display, window);
}

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable) {
  static const auto next = Next<void (*)(Display*, GLXDrawable)>("glXSwapBuffers");
  static bool swappedBefore = false;
  next(display, drawable);
  if (!swappedBefore) Note("swap");
  swappedBefore = true;
}
