#include "platform/swap_pacing.h"

#include <GL/glu.h>
#include <GL/glx.h>
#include <time.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/refresh_rate.h"
#include "platform/x_display.h"

namespace {

using Nanoseconds = int64_t;
constexpr Nanoseconds kSecond = 1000000000;

Nanoseconds Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<Nanoseconds>(now.tv_sec) * kSecond + now.tv_nsec;
}

void SleepUntil(Nanoseconds when) {
  const timespec until{static_cast<time_t>(when / kSecond), static_cast<long>(when % kSecond)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

// Mesa's driver reads vblank_mode; 0 means that swaps never wait for the vertical blank.
bool WaitingTurnedOff() {
  const char* mode = std::getenv("vblank_mode");
  if (!mode || !*mode) return false;
  char* end = nullptr;
  const long value = std::strtol(mode, &end, 10);
  return *end == '\0' && value == 0;
}

bool HasGlxExtension(Display* display, const char* name) {
  return gluCheckExtension(
      reinterpret_cast<const GLubyte*>(name),
      reinterpret_cast<const GLubyte*>(glXQueryExtensionsString(display, DefaultScreen(display))));
}

template <typename Function>
Function GlxFunction(const char* name) {
  return reinterpret_cast<Function>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

// Asks the driver to hold every swap of the window until the vertical blank. The MESA and
// SGI forms set the interval of the current context's drawable, which is this window when
// it swaps.
void RequestSwapInterval(Display* display, ::Window window) {
  WithXErrorsTrapped([&] {
    if (HasGlxExtension(display, "GLX_EXT_swap_control"))
      GlxFunction<void (*)(Display*, GLXDrawable, int)>("glXSwapIntervalEXT")(display, window, 1);
    else if (HasGlxExtension(display, "GLX_MESA_swap_control"))
      GlxFunction<int (*)(unsigned)>("glXSwapIntervalMESA")(1);
    else if (HasGlxExtension(display, "GLX_SGI_swap_control"))
      GlxFunction<int (*)(int)>("glXSwapIntervalSGI")(1);
    return true;
  });
}

// Whether the driver waits is learnt from the first swaps; after that, swaps that the
// driver paces cost no clock read, and swaps paced here cost one.
class SwapPacer {
 public:
  void Swap(Display* display, ::Window window) {
    if (window != window_) StartOn(display, window);
    switch (mode_) {
      case Mode::kWaitingOff:
      case Mode::kDriverWaits:
        glXSwapBuffers(display, window);
        break;
      case Mode::kPacedHere:
        WaitForNextSlot();
        glXSwapBuffers(display, window);
        break;
      case Mode::kProbing:
        ProbedSwap(display, window);
        break;
    }
  }

 private:
  enum class Mode { kWaitingOff, kProbing, kDriverWaits, kPacedHere };

  // Swaps let through before probing: a driver that waits may still take the first few
  // into its queue of buffers at once.
  static constexpr int kWarmUpSwaps = 3;
  static constexpr int kProbedSwaps = 12;

  void StartOn(Display* display, ::Window window) {
    window_ = window;
    if (mode_ == Mode::kWaitingOff) return;
    RequestSwapInterval(display, window);
    period_ = std::llround(kSecond / RefreshRateOf(display, window));
  }

  // A software rasteriser draws a frame only when it is swapped, which would make a frame
  // slow to draw look like a quick frame whose swap the driver holds; finishing the drawing
  // first leaves in the swap only what the driver itself spends there.
  void ProbedSwap(Display* display, ::Window window) {
    glFinish();
    const Nanoseconds before = Now();
    glXSwapBuffers(display, window);
    const Nanoseconds after = Now();
    if (++swapsSeen_ > kWarmUpSwaps && before - lastSwapEnd_ < period_ / 2) {
      ++quickFrames_;
      if (after - lastSwapEnd_ >= period_ * 4 / 5) ++heldSwaps_;
    }
    lastSwapEnd_ = after;
    if (swapsSeen_ == kWarmUpSwaps + kProbedSwaps) Decide(after);
  }

  // A driver that waits holds a quickly drawn frame in its swap until the vertical blank.
  // Without enough quick frames to tell, the swaps are paced here: over a driver that does
  // wait that costs at most a repeated frame now and then, whereas trusting a driver that
  // does not would race the show.
  void Decide(Nanoseconds now) {
    const bool driverWaits = quickFrames_ * 2 >= kProbedSwaps && heldSwaps_ * 4 >= quickFrames_ * 3;
    mode_ = driverWaits ? Mode::kDriverWaits : Mode::kPacedHere;
    nextSlot_ = now;
  }

  // Slots follow one another at the refresh period from a fixed origin, so the pace does not
  // drift with the time each sleep overshoots. A frame that is late is swapped at once, and
  // one that is later than a whole period restarts the slots from now instead of hurrying
  // through the missed ones.
  void WaitForNextSlot() {
    nextSlot_ += period_;
    const Nanoseconds now = Now();
    if (now < nextSlot_)
      SleepUntil(nextSlot_);
    else if (now - nextSlot_ >= period_)
      nextSlot_ = now;
  }

  Mode mode_ = WaitingTurnedOff() ? Mode::kWaitingOff : Mode::kProbing;
  ::Window window_ = None;
  Nanoseconds period_ = kSecond / 60;
  Nanoseconds nextSlot_ = 0;
  Nanoseconds lastSwapEnd_ = 0;
  int swapsSeen_ = 0, quickFrames_ = 0, heldSwaps_ = 0;
};

}  // namespace

void SwapAtDisplayPace(Display* display, ::Window window) {
  static SwapPacer pacer;
  pacer.Swap(display, window);
}
