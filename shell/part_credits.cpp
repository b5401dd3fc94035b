#include <GL/gl.h>

#include <cmath>

#include "images/texture_lists.h"
#include "models/credits_models.h"
#include "models/primitive_models.h"
#include "shell/parts.h"

float creditsTextX1 = 1400.0f;
float creditsTextX2 = 1000.0f;
float creditsCubeScale1[3] = {0.0f, 0.0f, 0.0f};
float creditsCubeScale2[3] = {0.0f, 0.0f, 0.0f};
float creditsPhase = 0.0f;
float creditsBias = 0.0f;

namespace {

// What one phase moves and shows: the first text goes with the second image.
struct CreditsPhase {
  float& textX;
  float (&cubeScale)[3];
  const int& texture;
  const int& text;
};

// The second phase starts once the first text has left and its cube has shrunk to a point,
// so the second cube grows where the first vanished.
CreditsPhase CurrentPhase() {
  if (creditsTextX1 > -3000.0f || creditsCubeScale1[0] > 0.01) {
    return {creditsTextX1, creditsCubeScale1, texCredits2, listCreditsText1};
  }
  return {creditsTextX2, creditsCubeScale2, texCredits1, listCreditsText2};
}

void PulseCube(float (&scale)[3]) {
  const double p = creditsPhase, b = creditsBias;
  scale[0] = static_cast<float>(std::sin(p) + b);
  scale[1] = static_cast<float>(std::sin(p + 0.3) + b);
  scale[2] = static_cast<float>(std::sin(p - 0.4) + b);
}

}  // namespace

int PartCredits() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);
  const CreditsPhase phase = CurrentPhase();

  glPushMatrix();
  glPushMatrix();
  glEnable(GL_TEXTURE_2D);
  glCallList(phase.texture);
  glTranslatef(-50, -100, -400);
  glRotatef(270, 1, 0, 0);
  glScalef(phase.cubeScale[0], phase.cubeScale[1], phase.cubeScale[2]);
  glCallList(listCube);
  glPopMatrix();
  glDisable(GL_TEXTURE_2D);
  glColor3ub(10, 210, 50);
  glTranslatef(phase.textX, 30, -500);
  glCallList(phase.text);
  glPopMatrix();

  phase.textX -= 3.0f;
  PulseCube(phase.cubeScale);
  creditsPhase += 0.01f;
  // From half a turn on, the pulse swings about 1 instead of about 0.
  if (creditsPhase >= 3.142) creditsBias = 1.0f;
  glFlush();
  return creditsTextX2 <= -2000.0f && creditsCubeScale2[0] <= 0.01;
}
