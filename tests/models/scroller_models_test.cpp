/*
 * Compiles the three scroller display lists under a GL test fixture. It checks that
 * BuildScrollerModels keeps the current normal and allocates the list names in a row. It also
 * checks that each list replays the mesh it was built from, allowing feedback to drop zero-area
 * triangles.
 */
#include "models/scroller_models.h"

#include <gtest/gtest.h>

#include "gl_mesh_checks.h"
#include "models/scroller_meshes.h"

namespace {

using ScrollerModelsGl = GlModelsTest;

TEST_F(ScrollerModelsGl, CompilesThreeListsThatReplayTheirMeshes) {
  ExpectBuildingKeepsTheNormal(BuildScrollerModels);
  ExpectNamedInARow({listScrollText1, listScrollTube, listScrollText2});

  // Feedback may drop triangles that cover no area; then those of the mesh are skipped.
  const BuiltMesh tube = ScrollTubeMesh();
  ASSERT_TRUE(tube.ok()) << tube.error;
  {
    SCOPED_TRACE("first line");
    ExpectListReplaysMesh(listScrollText1, ScrollText1Mesh().mesh.Sequence(),
                          ZeroAreaTriangles::kMayBeDropped);
  }
  {
    SCOPED_TRACE("tube");
    ExpectListReplaysMesh(listScrollTube, tube.triangles, ZeroAreaTriangles::kMayBeDropped);
  }
  {
    SCOPED_TRACE("second line");
    ExpectListReplaysMesh(listScrollText2, ScrollText2Mesh().mesh.Sequence(),
                          ZeroAreaTriangles::kMayBeDropped);
  }
  // The tube list is left out here: only the two text lists are required to end with the front
  // normal set.
  for (int name : {listScrollText1, listScrollText2}) {
    ExpectNormal(NormalAfterCalling(name), kFrontNormal);
  }
}

}  // namespace
