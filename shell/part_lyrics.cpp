#include <GL/gl.h>

#include "images/texture_lists.h"
#include "models/primitive_models.h"
#include "models/prop_models.h"
#include "models/scroller_models.h"
#include "shell/parts.h"
#include "shell/scene.h"

float lyricsTextX = 2200.0f;
float lyricsTextZ = -100.0f;
float lyricsCubeAngle = 0.0f;
int lyricsCube2On = 0;
int lyricsCube3On = 0;
int lyricsCube4On = 0;
float lyricsCube4Y = 400.0f;

namespace {

// The room's back wall lies exactly on the far plane, where a rasteriser may clip it away
// (software Mesa does). Clamped, its depth is at most the cleared 1, which GL_LEQUAL lets
// through. Only the room is clamped: the fourth cube starts behind the far plane and must
// stay unseen until it has come in front of it.
void DrawRoom() {
  if (depthClampAvailable) glEnable(GL_DEPTH_CLAMP);
  glCallList(listPropRoom);
  if (depthClampAvailable) glDisable(GL_DEPTH_CLAMP);
}

// The row of lyrics cubes, turning about its long axis; each added cube stands to the
// right of the one before.
void DrawCubeRow() {
  glPushMatrix();
  glTranslatef(-109, -50, 250);
  glRotatef(lyricsCubeAngle, 1, 0, 0);
  glCallList(texLyrics1);
  glCallList(listCube);
  if (lyricsCube2On == 1) {
    glCallList(texLyrics2);
    glTranslatef(103, 0, 0);
    glCallList(listCube);
  }
  if (lyricsCube3On == 1) {
    glCallList(texLyrics3);
    glTranslatef(105, 0, 0);
    glCallList(listCube);
  }
  glPopMatrix();
}

// A turn runs fast up to 220 degrees and slowly after; each completed turn adds a cube.
void StepCubeRow() {
  if (lyricsCubeAngle < 220.0f) lyricsCubeAngle += 2.0f;
  if (lyricsCubeAngle >= 220.0f) lyricsCubeAngle += 0.4f;
  if (lyricsCubeAngle >= 360.0f) {
    lyricsCubeAngle = 0;
    if (lyricsCube3On == 1) lyricsCube4On = 1;
    if (lyricsCube2On == 1) lyricsCube3On = 1;
    lyricsCube2On = 1;
  }
}

}  // namespace

int PartLyrics() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);

  glPushMatrix();
  glTranslatef(0, 0, -600);
  glPushMatrix();
  glDisable(GL_TEXTURE_2D);
  glPushMatrix();
  glColor3ub(212, 210, 50);
  glTranslatef(lyricsTextX, 30, lyricsTextZ);
  glCallList(listScrollText2);
  glPopMatrix();
  glColor3ub(212, 210, 212);
  DrawRoom();
  glEnable(GL_TEXTURE_2D);
  DrawCubeRow();
  if (lyricsCube4On == 1) {
    // Turned so that its travel along y runs along the view axis, toward the viewer.
    glCallList(texLyrics4);
    glRotatef(270, 1, 0, 0);
    glTranslatef(0, lyricsCube4Y, 10);
    glScalef(2, 1, 1);
    glCallList(listCube);
  }
  glPopMatrix();
  glPopMatrix();

  lyricsTextX -= 3.0f;
  if (lyricsCube4On == 1) lyricsCube4Y -= 1.0f;
  if (lyricsTextX <= -2200.0f) {
    // Each pass of the text starts further back in the room.
    lyricsTextZ -= 100.0f;
    lyricsTextX = 2200.0f;
  }
  StepCubeRow();
  glFlush();
  return lyricsCube4Y <= -500.0f;
}
