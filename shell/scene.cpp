/*
 * Sets the projection for each window size and, once at start-up, the OpenGL state, display lists
 * and music. InitScene fixes depth testing, culling, one positional light and colour-tracked
 * materials, and records whether the context can clamp depth for parts that draw on the far plane.
 * It then builds the models and texture lists and starts playback. ResizeScene runs on each
 * WM_SIZE and ends by resetting the modelview matrix.
 */
#include "shell/scene.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>

#include "images/texture_lists.h"
#include "models/credits_models.h"
#include "models/glyph_models.h"
#include "models/greetings_models.h"
#include "models/intro_models.h"
#include "models/primitive_models.h"
#include "models/prop_models.h"
#include "models/scroller_models.h"
#include "music/music.h"
#include "shell/settings.h"

bool depthClampAvailable = false;

namespace {

constexpr float kOrthoHalfExtent = 125.0f;

// Depth clamping is core from OpenGL 3.2 and an extension before it.
bool ContextClampsDepth() {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0, minor = 0;
  // Both numbers must be read, so "3.2" passes here while "2.1" or a null string falls through to
  // the extension list.
  if (version && std::sscanf(version, "%d.%d", &major, &minor) == 2 &&
      (major > 3 || (major == 3 && minor >= 2))) {
    return true;
  }
  return gluCheckExtension(reinterpret_cast<const GLubyte*>("GL_ARB_depth_clamp"),
                           glGetString(GL_EXTENSIONS));
}

}  // namespace

void ResizeScene(int width, int height) {
  // Only the two projections the settings know are set; any other value leaves the last one.
  if (perspective != 0 && perspective != 1) return;
  // A minimised window reports no width; like a missing height it is taken as 1, which
  // keeps the aspect and the orthographic bounds finite.
  if (height == 0) height = 1;
  if (width == 0) width = 1;
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (perspective == 1) {
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    // Near 1 and far 900 eye units; the lyrics room's back wall lies on this far plane.
    gluPerspective(45.0, aspect, 1.0, 900.0);
  } else {
    double w = width, h = height;
    // Keeps 250 units across the shorter side: for 800 by 600 the else branch spans x from -166.7
    // to 166.7 and y from -125 to 125.
    if (width <= height)
      glOrtho(-kOrthoHalfExtent, kOrthoHalfExtent, -kOrthoHalfExtent * h / w,
              kOrthoHalfExtent * h / w, -kOrthoHalfExtent, kOrthoHalfExtent);
    else
      glOrtho(-kOrthoHalfExtent * w / h, kOrthoHalfExtent * w / h, -kOrthoHalfExtent,
              kOrthoHalfExtent, -kOrthoHalfExtent, kOrthoHalfExtent);
  }
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

int InitScene() {
  const GLfloat lightAmbient[] = {0.3f, 0.3f, 0.3f, 1.0f};
  const GLfloat lightDiffuse[] = {0.7f, 0.7f, 0.7f, 1.0f};
  const GLfloat lightPosition[] = {-50.0f, 50.0f, 100.0f, 1.0f};

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_LIGHTING);
  glLightfv(GL_LIGHT0, GL_AMBIENT, lightAmbient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, lightDiffuse);
  glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  // Needs the context to exist; until this line the flag stays false.
  depthClampAvailable = ContextClampsDepth();

  BuildPrimitiveModels();
  BuildGlyphModels();
  BuildIntroModels();
  BuildPropModels();
  BuildScrollerModels();
  BuildCreditsModels();
  BuildGreetingsModels();
  BuildTextureLists();

  glEnable(GL_TEXTURE_2D);
  // With RGB textures, decal mode puts the texel colour in place of the lit colour.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  MusicInit();
  MusicPlay("demo.mo3");
  // Always reports success, and WinMain ignores the result.
  return 1;
}
