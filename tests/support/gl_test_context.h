// A real Mesa OpenGL context on the test's X display, for tests that compile display lists,
// draw or read pixels. The X display comes from $DISPLAY (./test runs everything in Xvfb).
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

class GlTestContext {
 public:
  // Opens a double-buffered RGBA window of the given size with a depth buffer and makes
  // its context current. ok() says whether that worked.
  explicit GlTestContext(int width = 800, int height = 600);
  ~GlTestContext();
  GlTestContext(const GlTestContext&) = delete;
  GlTestContext& operator=(const GlTestContext&) = delete;

  bool ok() const { return context_ != nullptr; }
  void swap();
  // RGB bytes of the back buffer, bottom row first.
  std::vector<unsigned char> readPixels() const;

 private:
  // One attempt at the window and its current context: empty, or what failed.
  std::string Open();
  void Close();

  int width_, height_;
  struct _XDisplay* display_ = nullptr;
  unsigned long window_ = 0;
  struct __GLXcontextRec* context_ = nullptr;
};

// One vertex as OpenGL's feedback mode reports it (GL_3D_COLOR_TEXTURE).
struct FeedbackVertex {
  float x, y, z;
  float r, g, b, a;
  float s, t, p, q;
};

// Replays a display list in feedback mode under an identity projection and modelview,
// with lighting off and no culling, and returns the triangles' vertices (three per
// triangle, polygons of more corners as reported). Window coordinates are scaled so that
// one model unit is one window unit.
std::vector<std::vector<FeedbackVertex>> ReplayListInFeedback(GLuint list);
