/*
 * Turns flat pieces into closed solids. Each loop becomes side walls between the back and front
 * levels, and each piece's cap cut gives matching back and front triangles. Walls, back cap and
 * front cap are kept in separate blocks so that Sequence can emit them in that fixed order. The
 * first piece whose cap cannot be cut ends the build with an error numbered from 1.
 */
#include "models/extrusion.h"

#include "models/normal_rule.h"

namespace {

Vec3Tenths At(const PointTenths& p, int32_t z) { return {p.x, p.y, z}; }

void AddWalls(const OutlineLoop& loop, int32_t zBack, int32_t zFront, TriangleMesh& walls) {
  for (size_t i = 0; i < loop.size(); ++i) {
    const PointTenths& a = loop[i];
    const PointTenths& b = loop[(i + 1) % loop.size()];
    // The edge from a to b becomes a quad split into two triangles; the second reuses the first's
    // normal because all four corners lie in the same wall plane.
    const MeshTriangle first = RuledTriangle(At(a, zBack), At(b, zBack), At(b, zFront));
    walls.push_back(first);
    walls.push_back({first.normal, {At(b, zFront), At(a, zFront), At(a, zBack)}});
  }
}

}  // namespace

TriangleMesh ExtrudedMesh::Sequence() const {
  TriangleMesh all = walls;
  all.insert(all.end(), backCap.begin(), backCap.end());
  all.insert(all.end(), frontCap.begin(), frontCap.end());
  return all;
}

ExtrusionResult Extrude(const std::vector<ExtrusionPiece>& pieces, int32_t zBack, int32_t zFront,
                        const ExtrusionRules& rules) {
  ExtrusionResult result;
  if (zBack >= zFront) {
    result.error = "the back level is not behind the front level";
    return result;
  }
  ExtrudedMesh& mesh = result.mesh;
  if (rules.walls == WallOrder::kHolesFirst) {
    for (const ExtrusionPiece& piece : pieces) {
      for (const OutlineLoop& hole : piece.holes) AddWalls(hole, zBack, zFront, mesh.walls);
    }
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    const ExtrusionPiece& piece = pieces[i];
    AddWalls(piece.outline, zBack, zFront, mesh.walls);
    if (rules.walls == WallOrder::kPieceByPiece) {
      for (const OutlineLoop& hole : piece.holes) AddWalls(hole, zBack, zFront, mesh.walls);
    }
    const CapCut cut = CutCap(piece, rules);
    if (!cut.error.empty()) {
      result.error = "piece " + std::to_string(i + 1) + ": " + cut.error;
      return result;
    }
    for (const CapTriangle& t : cut.triangles) {
      const auto& [before, after, ear] = t;
      mesh.backCap.push_back(RuledTriangle(At(before, zBack), At(after, zBack), At(ear, zBack)));
      // Swapping the last two corners reverses the winding, so each front triangle faces the other
      // way from its back twin.
      mesh.frontCap.push_back(
          RuledTriangle(At(before, zFront), At(ear, zFront), At(after, zFront)));
    }
  }
  return result;
}
