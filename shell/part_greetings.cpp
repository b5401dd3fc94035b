#include <GL/gl.h>

#include "images/texture_lists.h"
#include "models/greetings_models.h"
#include "shell/parts.h"

float greetX = 1500.0f;
float greetCubeScale[3] = {1.0f, 1.0f, 1.0f};
float greetAngleX = 0.0f;
float greetAngleY = 0.0f;
float greetAngleZ = 0.0f;
int greetSpinZ = 0;

namespace {

struct FaceCorner {
  float s, t;
  float x, y, z;
};

// One face of the image cube: its texture list and its corners, counter-clockwise seen
// from outside.
struct CubeFace {
  const int& texture;
  FaceCorner corners[4];
};

// clang-format off
const CubeFace kCubeFaces[] = {
    {texLyrics5, {{0, 0, -50, -50, 50}, {1, 0, 50, -50, 50}, {1, 1, 50, 50, 50}, {0, 1, -50, 50, 50}}},
    {texGreet2, {{1, 0, -50, -50, -50}, {1, 1, -50, 50, -50}, {0, 1, 50, 50, -50}, {0, 0, 50, -50, -50}}},
    {texGreet4, {{0, 1, -50, 50, -50}, {0, 0, -50, 50, 50}, {1, 0, 50, 50, 50}, {1, 1, 50, 50, -50}}},
    {texGreet5, {{1, 1, -50, -50, -50}, {0, 1, 50, -50, -50}, {0, 0, 50, -50, 50}, {1, 0, -50, -50, 50}}},
    {texGreet1, {{1, 0, 50, -50, -50}, {1, 1, 50, 50, -50}, {0, 1, 50, 50, 50}, {0, 0, 50, -50, 50}}},
    {texGreet3, {{0, 0, -50, -50, -50}, {1, 0, -50, -50, 50}, {1, 1, -50, 50, 50}, {0, 1, -50, 50, -50}}},
};
// clang-format on

struct GreetingsBlock {
  const int& list;
  GLubyte r, g, b;
};

const GreetingsBlock kBlocks[] = {
    {listGreet1, 100, 210, 150}, {listGreet2, 120, 20, 130},  {listGreet3, 200, 70, 190},
    {listGreet4, 250, 10, 10},   {listGreet5, 10, 10, 250},   {listGreet6, 10, 250, 10},
    {listGreet7, 110, 110, 40},  {listGreet8, 212, 212, 212}, {listGreet9, 33, 245, 100},
};

// The cube starts to tilt once the group has moved 300 units and shrinks once it has
// reached x -1000; past 120 degrees of tilt it also spins about its own y axis.
void TransformCube() {
  if (greetX > 1200.0f) return;
  if (greetX <= -1000.0f) {
    glScalef(greetCubeScale[0], greetCubeScale[1], greetCubeScale[2]);
    for (float& factor : greetCubeScale) factor -= 0.005f;
  }
  glRotatef(greetAngleX, 1, 0, 0);
  if (greetAngleX >= 120.0f || greetSpinZ == 1) {
    glRotatef(greetAngleY, 0, 1, 0);
    greetAngleY += 1.8f;
  }
  // A spin about z kept for a backdrop left turned past 240 degrees; the scroller always
  // leaves it at 0, so in the show this never starts.
  if (spinAngle > 240.0f || greetSpinZ == 1) {
    glRotatef(greetAngleZ, 0, 0, 1);
    greetAngleZ += 1.0f;
    greetSpinZ = 1;
  }
}

void DrawImageCube() {
  for (const CubeFace& face : kCubeFaces) {
    glCallList(face.texture);
    glBegin(GL_QUADS);
    for (const FaceCorner& c : face.corners) {
      glTexCoord2f(c.s, c.t);
      glVertex3f(c.x, c.y, c.z);
    }
    glEnd();
  }
}

}  // namespace

int PartGreetings() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_MODELVIEW);

  glPushMatrix();
  glTranslatef(0, 0, -300);
  glPushMatrix();
  glEnable(GL_TEXTURE_2D);
  glTranslatef(-70, 50, 0);
  TransformCube();
  DrawImageCube();
  glPopMatrix();
  glDisable(GL_TEXTURE_2D);
  glTranslatef(greetX, 30, -500);
  for (const GreetingsBlock& block : kBlocks) {
    glColor3ub(block.r, block.g, block.b);
    glCallList(block.list);
  }
  glPopMatrix();

  greetX -= 1.0f;
  if (greetX <= 1200.0f) greetAngleX += 0.5f;
  glFlush();
  return greetCubeScale[0] <= 0.005;
}
