/*
 * Compiles the first part's logo and its corner bars. The logo is the only mesh here that is
 * extruded, using the scroller's rules, so it is the only one that can fail and leave an empty
 * list; the bars are built by IntroCornerBar.
 */
#include "models/intro_models.h"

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
  CompileTriangleListOrEmpty(listIntroCore, "intro core", core.mesh.Sequence(), core.error);
  CompileTriangleList(listIntroCorner1, IntroCornerBar(1));
  CompileTriangleList(listIntroCorner2, IntroCornerBar(2));
  CompileTriangleList(listIntroCorner3, IntroCornerBar(3));
  CompileTriangleList(listIntroCorner4, IntroCornerBar(4));
}
