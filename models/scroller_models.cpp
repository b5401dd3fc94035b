/*
 * Fills the three scroller list handles, which hold 0 until BuildScrollerModels runs: each mesh is
 * built, then handed with a label and its error text to CompileTriangleListOrEmpty.
 */
#include "models/scroller_models.h"

#include "models/mesh_emit.h"
#include "models/scroller_meshes.h"

int listScrollText1 = 0;
int listScrollTube = 0;
int listScrollText2 = 0;

void BuildScrollerModels() {
  const ExtrusionResult line1 = ScrollText1Mesh();
  // The text lines come as extrusions whose triangles are read through Sequence(); the tube
  // already holds a plain triangle list.
  CompileTriangleListOrEmpty(listScrollText1, "scroller line 1", line1.mesh.Sequence(),
                             line1.error);
  const BuiltMesh tube = ScrollTubeMesh();
  CompileTriangleListOrEmpty(listScrollTube, "scroller tube", tube.triangles, tube.error);
  const ExtrusionResult line2 = ScrollText2Mesh();
  CompileTriangleListOrEmpty(listScrollText2, "scroller line 2", line2.mesh.Sequence(),
                             line2.error);
}
