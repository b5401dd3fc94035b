/*
 * Draws the intro from the show clock rather than a frame count: corner bars appear at set times,
 * the core at 13300 ms, and from 16000 ms the group tilts about x for 2600 ms and then rises along
 * its tilted y axis. StepShade pulses the bars' colour once per frame, and the part ends when the
 * rise nears 500 or the clock reaches 25000 ms.
 */
#include <GL/gl.h>

#include "models/intro_models.h"
#include "shell/parts.h"
#include "shell/settings.h"

float spinAngle = 0.0f;
int bounceDown = 0;
float introRise = 0.0f;
int introShade = 0;

namespace {

// The corner bars pulse between these shades, one step per frame.
constexpr int kShadeTop = 220;
constexpr int kShadeBottom = 10;

// Both ifs run in one call, so the turning frame steps up and back down: from 219 the shade goes
// to 220, flips bounceDown and ends at 219.
void StepShade() {
  if (bounceDown == 0) {
    ++introShade;
    if (introShade >= kShadeTop) bounceDown = 1;
  }
  if (bounceDown == 1) {
    --introShade;
    if (introShade <= kShadeBottom) bounceDown = 0;
  }
}

}  // namespace

int PartIntro() {
  const DWORD t = demoTime;
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);

  glPushMatrix();
  glTranslatef(0, 0, -300);
  if (t >= 16000) {
    // Once the tilt has reached 90 it stays at that first value, overshoot included.
    if (spinAngle < 90.0f) {
      // The double cast avoids integer division: at t = 17300 the tilt is 1300 / 2600 * 90 = 45
      // degrees.
      spinAngle = static_cast<float>(static_cast<double>(t - 16000) / 2600 * 90);
    }
    glRotatef(spinAngle, 1, 0, 0);
    if (spinAngle >= 90.0f) {
      // The tilt reaches 90 only once t is at least 18600, so this unsigned difference never
      // wraps; at t = 21800 the rise is 3200 / 6400 * 500 = 250.
      introRise = static_cast<float>(static_cast<double>(t - 18600) / 6400 * 500);
      glTranslatef(0, introRise, 0);
    }
  }
  glColor3ub(static_cast<GLubyte>(255 - introShade), static_cast<GLubyte>(introShade), 7);
  glCallList(listIntroCorner1);
  if ((t > 3500 && t < 3600) || t > 3800) glCallList(listIntroCorner2);
  if (t >= 7300) glCallList(listIntroCorner3);
  if ((t > 10600 && t < 10700) || t > 10900) glCallList(listIntroCorner4);
  glColor3ub(212, 212, 212);
  if (t >= 13300) glCallList(listIntroCore);
  glPopMatrix();
  glFlush();

  StepShade();
  // A rise of 490 comes at t = 18600 + 490 / 500 * 6400 = 24872, so the rise usually ends the part
  // before the time limit does.
  return introRise >= 490.0f || t >= 25000;
}
