/*
 * WGL context calls on GLX: a context is made from the window context's framebuffer config and
 * made current on that window's X window.
 */
#include <GL/glx.h>

#include "platform/window_dc.h"
#include "platform/window_record.h"
#include "platform/x_display.h"

struct PlatformGlContext {
  GLXContext context;
};

HGLRC wglCreateContext(HDC dc) {
  WindowDc* windowDc = AsWindowDc(dc);
  if (!windowDc || !windowDc->config) return nullptr;
  GLXContext context = nullptr;
  // X errors during creation are trapped; if one is reported while a context still came back, that
  // context is destroyed so nothing leaks.
  bool ok = WithXErrorsTrapped([&] {
    context =
        glXCreateNewContext(PlatformDisplay(), windowDc->config, GLX_RGBA_TYPE, nullptr, True);
    return context != nullptr;
  });
  if (!ok) {
    if (context) glXDestroyContext(PlatformDisplay(), context);
    return nullptr;
  }
  return new PlatformGlContext{context};
}

BOOL wglMakeCurrent(HDC dc, HGLRC context) {
  Display* display = PlatformDisplay();
  if (!display) return FALSE;
  // A null context releases whatever context is current on the calling thread.
  if (!context)
    return WithXErrorsTrapped([&] { return glXMakeContextCurrent(display, None, None, nullptr); })
               ? TRUE
               : FALSE;
  WindowDc* windowDc = AsWindowDc(dc);
  if (!windowDc || !windowDc->window->xWindow) return FALSE;
  ::Window drawable = windowDc->window->xWindow;
  return WithXErrorsTrapped(
             [&] { return glXMakeContextCurrent(display, drawable, drawable, context->context); })
             ? TRUE
             : FALSE;
}

BOOL wglDeleteContext(HGLRC context) {
  Display* display = PlatformDisplay();
  if (!context || !display) return FALSE;
  // Released first when current, since GLX would otherwise defer destroying it until it stops
  // being current.
  if (glXGetCurrentContext() == context->context)
    glXMakeContextCurrent(display, None, None, nullptr);
  glXDestroyContext(display, context->context);
  delete context;
  return TRUE;
}
