#include <GL/gl.h>

#include "images/texture_lists.h"
#include "models/primitive_models.h"
#include "models/scroller_models.h"
#include "shell/parts.h"
#include "shell/settings.h"

float scrollX = 200.0f;
float scrollTwistAngle = 0.0f;
float backdropZ = -1000.0f;
float backdropScaleX = 1.0f;
float backdropScaleY = 1.0f;
float backdropScaleZ = 1.0f;
int backdropTurns = 0;
int backdropShrinking = 0;

namespace {

constexpr int kBackdropTurns = 4;

// The backdrop comes in once the text has gone this far left.
constexpr float kBackdropCue = -1400.0f;

void DrawBackdrop() {
  glTranslatef(0, 0, backdropZ);
  if (backdropTurns == kBackdropTurns) {
    glScalef(backdropScaleX, backdropScaleY, backdropScaleZ);
    backdropShrinking = 1;
  } else {
    glRotatef(spinAngle, 1, 0, 0);
    backdropZ += 0.5f;
    spinAngle += 1.0f;
    if (spinAngle >= 360.0f) spinAngle = 0;
    if (spinAngle == 0.0f) ++backdropTurns;
  }
  glEnable(GL_TEXTURE_2D);
  glCallList(texTitle);
  glCallList(listBackdrop);
}

// The tube turns slowly near 0 and 180 degrees and fast in between.
void StepTwist() {
  scrollTwistAngle += 0.5f;
  if (scrollTwistAngle >= 30.0f) {
    if (scrollTwistAngle <= 150.0f) scrollTwistAngle += 4.0f;
    if (scrollTwistAngle >= 190.0f) scrollTwistAngle += 4.0f;
  }
  if (scrollTwistAngle >= 360.0f) scrollTwistAngle = 0;
}

}  // namespace

int PartScroller() {
  const DWORD t = demoTime;
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);

  glColor3ub(212, 210, 50);
  glPushMatrix();
  glDisable(GL_TEXTURE_2D);
  glPushMatrix();
  glTranslatef(scrollX, 50, -300);
  glCallList(listScrollText1);
  glColor3ub(12, 10, 190);
  glRotatef(scrollTwistAngle, 1, 0, 0);
  glCallList(listScrollTube);
  glPopMatrix();
  if (scrollX <= kBackdropCue) DrawBackdrop();
  glPopMatrix();

  // The text follows the clock; a time before 25000 ms puts it right of 200, not far away.
  scrollX = static_cast<float>(200 - (static_cast<double>(t) - 25000) / 14000 * 1600);
  StepTwist();
  glFlush();
  if (backdropShrinking == 1) backdropScaleX -= 0.004f;
  return backdropScaleX <= 0.001;
}
