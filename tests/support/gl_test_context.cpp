/*
 * Gives tests a current OpenGL context through GLX on an X window, and replays display lists in
 * OpenGL's feedback mode to read back their polygons. The constructor calls Open up to three
 * times. Close undoes whatever Open got as far as, so it runs after each failed attempt and again
 * in the destructor. The feedback helpers work under the one fixed orthographic view that
 * LoadFeedbackView sets: ReplayListInFeedback loads it, renders the list into a feedback buffer,
 * restores the caller's state and decodes each vertex with DecodeFeedbackVertex.
 */
#include "gl_test_context.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

// The waits grow 200, 400 and 600 ms. After the last failure context_ stays null, so ok() reports
// false and the test can stop there.
GlTestContext::GlTestContext(int width, int height) : width_(width), height_(height) {
  // Many test programs start on the one X server at once; a context that cannot be had at
  // the first try is asked for again before the test is given up on.
  constexpr int kAttempts = 3;
  std::string failure;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    failure = Open();
    if (failure.empty()) {
      glViewport(0, 0, width_, height_);
      return;
    }
    Close();
    std::this_thread::sleep_for(std::chrono::milliseconds(200 * attempt));
  }
  std::fprintf(stderr, "no OpenGL context after %d attempts: %s\n", kAttempts, failure.c_str());
}

std::string GlTestContext::Open() {
  display_ = XOpenDisplay(nullptr);
  if (!display_) return "the X display could not be opened";
  int attributes[] = {
      GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 1,   GLX_GREEN_SIZE, 1, GLX_BLUE_SIZE,
      1,        GLX_DEPTH_SIZE,   16,           None};
  // Asks for RGBA with at least one bit per colour, double buffering and a depth buffer of at
  // least 16 bits.
  XVisualInfo* visual = glXChooseVisual(display_, DefaultScreen(display_), attributes);
  if (!visual) return "no double-buffered RGBA visual with a depth buffer";
  Window root = RootWindow(display_, visual->screen);
  XSetWindowAttributes windowAttributes{};
  windowAttributes.colormap = XCreateColormap(display_, root, visual->visual, AllocNone);
  window_ = XCreateWindow(display_, root, 0, 0, width_, height_, 0, visual->depth, InputOutput,
                          visual->visual, CWColormap, &windowAttributes);
  context_ = glXCreateContext(display_, visual, nullptr, True);
  // The visual is needed only until the window and context exist, so it is freed before the
  // context is checked.
  XFree(visual);
  if (!context_) return "glXCreateContext failed";
  if (!glXMakeCurrent(display_, window_, context_)) return "glXMakeCurrent failed";
  return {};
}

// Returns early when no display was opened, and resets every handle, so calling it twice does
// nothing the second time.
void GlTestContext::Close() {
  if (!display_) return;
  glXMakeCurrent(display_, None, nullptr);
  if (context_) glXDestroyContext(display_, context_);
  if (window_) XDestroyWindow(display_, window_);
  XCloseDisplay(display_);
  display_ = nullptr;
  window_ = 0;
  context_ = nullptr;
}

GlTestContext::~GlTestContext() { Close(); }

void GlTestContext::swap() { glXSwapBuffers(display_, window_); }

std::vector<unsigned char> GlTestContext::readPixels() const {
  std::vector<unsigned char> pixels(static_cast<size_t>(width_) * height_ * 3);
  // An alignment of 1 packs rows as exactly width * 3 bytes, matching the vector's size; the back
  // buffer is read, so this comes before swap().
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void LoadFeedbackView() {
  // An 8192-pixel viewport under an orthographic box of plus or minus 4096 maps each eye
  // coordinate to the window coordinate 4096 higher.
  glViewport(0, 0, 2 * kFeedbackHalfExtent, 2 * kFeedbackHalfExtent);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-kFeedbackHalfExtent, kFeedbackHalfExtent, -kFeedbackHalfExtent, kFeedbackHalfExtent,
          -kFeedbackHalfExtent, kFeedbackHalfExtent);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

FeedbackVertex DecodeFeedbackVertex(const GLfloat* f) {
  constexpr double kHalf = kFeedbackHalfExtent;
  FeedbackVertex v;
  v.x = static_cast<float>(f[0] - kHalf);
  v.y = static_cast<float>(f[1] - kHalf);
  // Depth 0..1 maps back onto -extent..extent; glOrtho flips z.
  v.z = static_cast<float>(-(f[2] * 2.0 - 1.0) * kHalf);
  v.r = f[3], v.g = f[4], v.b = f[5], v.a = f[6];
  v.s = f[7], v.t = f[8], v.p = f[9], v.q = f[10];
  return v;
}

std::vector<std::vector<FeedbackVertex>> ReplayListInFeedback(GLuint list,
                                                              const std::function<void()>& setUp) {
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  LoadFeedbackView();
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  if (setUp) setUp();

  // Over four million floats; when the list writes more, glRenderMode returns a negative count,
  // which the check below reports.
  std::vector<GLfloat> buffer(1 << 22);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
  glRenderMode(GL_FEEDBACK);
  glCallList(list);
  GLint used = glRenderMode(GL_RENDER);

  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);

  std::vector<std::vector<FeedbackVertex>> polygons;
  EXPECT_GE(used, 0) << "feedback buffer overflowed";
  for (GLint at = 0; at < used;) {
    // Feedback stores tokens and vertex counts as floats, so each is cast back before use; only
    // polygon tokens are expected here, each followed by its vertex count and 11 floats per
    // vertex.
    GLint token = static_cast<GLint>(buffer[at++]);
    if (token != GL_POLYGON_TOKEN) {
      ADD_FAILURE() << "unexpected feedback token " << token;
      break;
    }
    int corners = static_cast<int>(buffer[at++]);
    std::vector<FeedbackVertex> polygon;
    for (int i = 0; i < corners; ++i, at += kFeedbackVertexFloats) {
      polygon.push_back(DecodeFeedbackVertex(&buffer[at]));
    }
    polygons.push_back(polygon);
  }
  return polygons;
}
