// Pixel formats are the GLX framebuffer configurations that can draw into a window.
#include <GL/glx.h>

#include <cstdlib>
#include <cstring>
#include <tuple>
#include <vector>

#include "platform/swap_pacing.h"
#include "platform/window_dc.h"
#include "platform/window_record.h"
#include "platform/x_display.h"
#include "platform/x_window.h"

namespace {

// Summarises a GLX configuration for matching and describing it. colourBits sums red, green and
// blue without alpha, while accumBits sums all four accumulation channels.
struct FormatTraits {
  bool doubleBuffer;
  int colourBits, depthBits, stencilBits, accumBits, auxBuffers, samples;
  bool slow;
};

int ConfigAttribute(GLXFBConfig config, int attribute) {
  // The value starts at 0, so an attribute the query leaves unfilled reads as 0.
  int value = 0;
  glXGetFBConfigAttrib(PlatformDisplay(), config, attribute, &value);
  return value;
}

FormatTraits TraitsOf(GLXFBConfig config) {
  FormatTraits traits;
  traits.doubleBuffer = ConfigAttribute(config, GLX_DOUBLEBUFFER) != 0;
  traits.colourBits = ConfigAttribute(config, GLX_RED_SIZE) +
                      ConfigAttribute(config, GLX_GREEN_SIZE) +
                      ConfigAttribute(config, GLX_BLUE_SIZE);
  traits.depthBits = ConfigAttribute(config, GLX_DEPTH_SIZE);
  traits.stencilBits = ConfigAttribute(config, GLX_STENCIL_SIZE);
  traits.accumBits =
      ConfigAttribute(config, GLX_ACCUM_RED_SIZE) + ConfigAttribute(config, GLX_ACCUM_GREEN_SIZE) +
      ConfigAttribute(config, GLX_ACCUM_BLUE_SIZE) + ConfigAttribute(config, GLX_ACCUM_ALPHA_SIZE);
  traits.auxBuffers = ConfigAttribute(config, GLX_AUX_BUFFERS);
  traits.samples = ConfigAttribute(config, GLX_SAMPLES);
  // Only the GLX_SLOW_CONFIG caveat counts as slow; other caveats are treated like none.
  traits.slow = ConfigAttribute(config, GLX_CONFIG_CAVEAT) == GLX_SLOW_CONFIG;
  return traits;
}

// The RGBA configurations that can draw into a window, in the server's order; a pixel
// format index is a position in this list, counted from 1.
const std::vector<GLXFBConfig>& PixelFormats() {
  // The list is built once, on the first call. If there is no display or GLX then, it stays empty
  // for the rest of the run.
  static std::vector<GLXFBConfig> formats = [] {
    std::vector<GLXFBConfig> usable;
    Display* display = PlatformDisplay();
    int errorBase, eventBase;
    if (!display || !glXQueryExtension(display, &errorBase, &eventBase)) return usable;
    int count = 0;
    GLXFBConfig* configs = glXGetFBConfigs(display, DefaultScreen(display), &count);
    for (int i = 0; i < count; ++i) {
      GLXFBConfig config = configs[i];
      // A configuration is kept only if it can draw to a window, renders RGBA, is X-renderable and
      // has a visual, since SetPixelFormat needs that visual to create the X window.
      if ((ConfigAttribute(config, GLX_DRAWABLE_TYPE) & GLX_WINDOW_BIT) &&
          (ConfigAttribute(config, GLX_RENDER_TYPE) & GLX_RGBA_BIT) &&
          ConfigAttribute(config, GLX_X_RENDERABLE) && ConfigAttribute(config, GLX_VISUAL_ID))
        usable.push_back(config);
    }
    if (configs) XFree(configs);
    return usable;
  }();
  return formats;
}

GLXFBConfig FormatAt(int index) {
  const auto& formats = PixelFormats();
  // Indices are 1-based. Zero, negative values and anything past the end yield nullptr, which
  // callers treat as failure.
  if (index < 1 || index > static_cast<int>(formats.size())) return nullptr;
  return formats[index - 1];
}

// Lower is closer: a shortfall weighs more than any surplus, then the distance, then the
// extras nobody asked for.
using FormatDistance = std::tuple<int, int, int, bool, int, int>;
// Tuples compare element by element. With 24 colour and 24 depth bits wanted, a 24/16 config
// scores (1,8,0,…) and a 24/32 config scores (0,8,0,…), so the deeper one wins despite the same
// distance.
FormatDistance Distance(const FormatTraits& traits, const PIXELFORMATDESCRIPTOR& wanted) {
  int colourShort = traits.colourBits < wanted.cColorBits;
  int depthShort = traits.depthBits < wanted.cDepthBits;
  return std::make_tuple(colourShort + depthShort, std::abs(traits.depthBits - wanted.cDepthBits),
                         std::abs(traits.colourBits - wanted.cColorBits), traits.slow,
                         traits.samples, traits.stencilBits + traits.accumBits + traits.auxBuffers);
}

unsigned ShiftOf(unsigned long mask) {
  unsigned shift = 0;
  while (mask && !(mask & 1)) mask >>= 1, ++shift;
  return shift;
}

}  // namespace

int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* wanted) {
  if (!AsWindowDc(dc) || !wanted || wanted->iPixelType != PFD_TYPE_RGBA) return 0;
  const auto& formats = PixelFormats();
  bool wantDouble = wanted->dwFlags & PFD_DOUBLEBUFFER;
  int best = 0;
  FormatDistance bestDistance;
  for (int i = 0; i < static_cast<int>(formats.size()); ++i) {
    FormatTraits traits = TraitsOf(formats[i]);
    // Double buffering must match exactly. If no configuration has the wanted buffering, the
    // result stays 0, meaning no format.
    if (traits.doubleBuffer != wantDouble) continue;
    const FormatDistance distance = Distance(traits, *wanted);
    // Checking !best accepts the first candidate before bestDistance holds a real value. Because
    // the comparison is strict, ties keep the earlier index, so server order breaks ties.
    if (!best || distance < bestDistance) {
      best = i + 1;
      bestDistance = distance;
    }
  }
  return best;
}

BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR*) {
  WindowDc* windowDc = AsWindowDc(dc);
  GLXFBConfig config = FormatAt(format);
  if (!windowDc || !config) return FALSE;
  // A window's format can be set only once. Repeating the same format succeeds, and any other
  // format fails.
  if (windowDc->pixelFormat) return windowDc->pixelFormat == format ? TRUE : FALSE;
  HWND window = windowDc->window;
  if (window->xWindow) return FALSE;  // the visual of an existing X window is fixed
  XVisualInfo* visual = glXGetVisualFromFBConfig(PlatformDisplay(), config);
  if (!visual) return FALSE;
  // The X window is created with the configuration's visual only now, because the visual is fixed
  // at creation.
  bool created = CreateXWindow(window, *visual);
  XFree(visual);
  if (!created) return FALSE;
  windowDc->pixelFormat = format;
  windowDc->config = config;
  // A window shown before it had an X window is mapped now that one exists.
  if (window->visible) MapXWindow(window);
  return TRUE;
}

int GetPixelFormat(HDC dc) {
  WindowDc* windowDc = AsWindowDc(dc);
  return windowDc ? windowDc->pixelFormat : 0;
}

int DescribePixelFormat(HDC dc, int format, UINT size, PIXELFORMATDESCRIPTOR* description) {
  int count = static_cast<int>(PixelFormats().size());
  GLXFBConfig config = FormatAt(format);
  if (!AsWindowDc(dc) || !config) return 0;
  // A null or too-small descriptor returns only the format count, but this happens only after the
  // format index has been checked as valid.
  if (!description || size < sizeof(PIXELFORMATDESCRIPTOR)) return count;
  PIXELFORMATDESCRIPTOR& d = *description;
  std::memset(&d, 0, sizeof d);
  d.nSize = sizeof d;
  d.nVersion = 1;
  FormatTraits traits = TraitsOf(config);
  d.dwFlags =
      PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | (traits.doubleBuffer ? PFD_DOUBLEBUFFER : 0);
  d.iPixelType = PFD_TYPE_RGBA;
  d.cColorBits = static_cast<BYTE>(traits.colourBits);
  d.cRedBits = static_cast<BYTE>(ConfigAttribute(config, GLX_RED_SIZE));
  d.cGreenBits = static_cast<BYTE>(ConfigAttribute(config, GLX_GREEN_SIZE));
  d.cBlueBits = static_cast<BYTE>(ConfigAttribute(config, GLX_BLUE_SIZE));
  d.cAlphaBits = static_cast<BYTE>(ConfigAttribute(config, GLX_ALPHA_SIZE));
  d.cAccumRedBits = static_cast<BYTE>(ConfigAttribute(config, GLX_ACCUM_RED_SIZE));
  d.cAccumGreenBits = static_cast<BYTE>(ConfigAttribute(config, GLX_ACCUM_GREEN_SIZE));
  d.cAccumBlueBits = static_cast<BYTE>(ConfigAttribute(config, GLX_ACCUM_BLUE_SIZE));
  d.cAccumAlphaBits = static_cast<BYTE>(ConfigAttribute(config, GLX_ACCUM_ALPHA_SIZE));
  d.cAccumBits = static_cast<BYTE>(traits.accumBits);
  d.cDepthBits = static_cast<BYTE>(traits.depthBits);
  d.cStencilBits = static_cast<BYTE>(traits.stencilBits);
  d.cAuxBuffers = static_cast<BYTE>(traits.auxBuffers);
  d.iLayerType = PFD_MAIN_PLANE;
  if (XVisualInfo* visual = glXGetVisualFromFBConfig(PlatformDisplay(), config)) {
    // Shifts come from the visual's masks, since the GLX attributes give only channel sizes, not
    // positions.
    d.cRedShift = static_cast<BYTE>(ShiftOf(visual->red_mask));
    d.cGreenShift = static_cast<BYTE>(ShiftOf(visual->green_mask));
    d.cBlueShift = static_cast<BYTE>(ShiftOf(visual->blue_mask));
    // Visuals whose colours go through a writable colour map need a palette.
    if (visual->c_class == PseudoColor || visual->c_class == GrayScale ||
        visual->c_class == DirectColor)
      d.dwFlags |= PFD_NEED_PALETTE;
    XFree(visual);
  }
  return count;
}

BOOL SwapBuffers(HDC dc) {
  WindowDc* windowDc = AsWindowDc(dc);
  // Swapping needs both an X window and a chosen format, which SetPixelFormat creates and records
  // together.
  if (!windowDc || !windowDc->window->xWindow || !windowDc->pixelFormat) return FALSE;
  SwapAtDisplayPace(PlatformDisplay(), windowDc->window->xWindow);
  return TRUE;
}
