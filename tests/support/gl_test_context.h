// A real Mesa OpenGL context on the test's X display, for tests that compile display lists,
// draw or read pixels. The X display comes from $DISPLAY (./test runs everything in Xvfb).
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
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

// The feedback view maps eye coordinates one to one onto window coordinates, offset by this
// half-extent, so nothing within it is clipped away.
inline constexpr int kFeedbackHalfExtent = 4096;
inline constexpr int kFeedbackVertexFloats = 11;  // in GL_3D_COLOR_TEXTURE

// Loads the feedback view: viewport, orthographic projection and an identity modelview.
void LoadFeedbackView();

// One GL_3D_COLOR_TEXTURE vertex of a feedback buffer filled under the feedback view, back
// in eye coordinates.
FeedbackVertex DecodeFeedbackVertex(const GLfloat* floats);

// Replays a display list in feedback mode under the feedback view, with lighting off and no
// culling, and returns the triangles' vertices (three per triangle, polygons of more corners
// as reported). `setUp`, when given, runs just before the list to change that state (to
// light the list, for one). Everything is restored afterwards.
std::vector<std::vector<FeedbackVertex>> ReplayListInFeedback(
    GLuint list, const std::function<void()>& setUp = {});
