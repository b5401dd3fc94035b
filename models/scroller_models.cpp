#include "models/scroller_models.h"

#include <cstdio>

#include "models/mesh_emit.h"
#include "models/scroller_meshes.h"

int listScrollText1 = 0;
int listScrollTube = 0;
int listScrollText2 = 0;

namespace {

// The meshes are fixed and checked by the tests; should one ever fail to build, its list is
// still taken (keeping every later name in place) but left empty.
void CompileOrReport(int& name, const char* what, const TriangleMesh& mesh,
                     const std::string& error) {
  if (!error.empty()) std::fprintf(stderr, "%s: %s\n", what, error.c_str());
  CompileTriangleList(name, error.empty() ? mesh : TriangleMesh{});
}

}  // namespace

void BuildScrollerModels() {
  const ExtrusionResult line1 = ScrollText1Mesh();
  CompileOrReport(listScrollText1, "scroller line 1", line1.mesh.Sequence(), line1.error);
  const BuiltMesh tube = ScrollTubeMesh();
  CompileOrReport(listScrollTube, "scroller tube", tube.triangles, tube.error);
  const ExtrusionResult line2 = ScrollText2Mesh();
  CompileOrReport(listScrollText2, "scroller line 2", line2.mesh.Sequence(), line2.error);
}
