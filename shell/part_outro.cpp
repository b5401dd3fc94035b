#include <GL/gl.h>

#include "images/texture_lists.h"
#include "models/primitive_models.h"
#include "shell/parts.h"

float outroScale[3] = {1.0f, 1.0f, 1.0f};
int outroPulses = 0;

namespace {

constexpr int kPulses = 6;

void ChangeScale(float step) {
  for (float& factor : outroScale) factor += step;
}

// Grows to the top of a pulse, shrinks back to its bottom, and after the last pulse only
// shrinks. The direction starts from where the intro's colour bounce left it.
void StepScale() {
  if (outroPulses == kPulses) {
    ChangeScale(-0.005f);
    return;
  }
  if (bounceDown == 0) {
    ChangeScale(0.01f);
    if (outroScale[0] >= 3.1) bounceDown = 1;
  }
  if (bounceDown == 1) {
    ChangeScale(-0.005f);
    if (outroScale[0] <= 2.5) {
      bounceDown = 0;
      ++outroPulses;
    }
  }
}

}  // namespace

int PartOutro() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);

  glPushMatrix();
  glTranslatef(0, 0, -600);
  glEnable(GL_TEXTURE_2D);
  glCallList(texBcn01);
  glRotatef(270, 1, 0, 0);
  glScalef(outroScale[0], outroScale[1], outroScale[2]);
  glColor3ub(100, 210, 150);
  glCallList(listCube);
  glPopMatrix();
  glFlush();

  StepScale();
  return outroScale[0] < 0.001;
}
