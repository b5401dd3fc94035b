#include "models/intro_models.h"

#include <cstdio>

#include "models/intro_meshes.h"
#include "models/mesh_emit.h"

int listIntroCore = 0;
int listIntroCorner1 = 0;
int listIntroCorner2 = 0;
int listIntroCorner3 = 0;
int listIntroCorner4 = 0;

ExtrusionResult IntroCoreMesh() {
  return Extrude(IntroCorePieces(), kIntroCoreBack, kIntroCoreFront, kScrollerRules);
}

void BuildIntroModels() {
  const ExtrusionResult core = IntroCoreMesh();
  // The outline table is fixed and checked by the tests; should it ever fail to cut, the
  // list is still taken (keeping every later name in place) but left empty.
  if (!core.ok()) std::fprintf(stderr, "intro core: %s\n", core.error.c_str());
  CompileTriangleList(listIntroCore, core.ok() ? core.mesh.Sequence() : TriangleMesh{});
  CompileTriangleList(listIntroCorner1, IntroCornerBar(1));
  CompileTriangleList(listIntroCorner2, IntroCornerBar(2));
  CompileTriangleList(listIntroCorner3, IntroCornerBar(3));
  CompileTriangleList(listIntroCorner4, IntroCornerBar(4));
}
