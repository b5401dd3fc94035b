// The tube around the first text line: two bands, four segments, eight closed prisms. Every
// face is flat: wall strips split into rectangles at the stations, cut faces and end caps cut
// into V - 2 triangles over their own boundary points.
#include <algorithm>
#include <cstdlib>

#include "models/extrusion.h"
#include "models/normal_rule.h"
#include "models/planar_geometry.h"
#include "models/scroller_meshes.h"

namespace {

struct YZ {
  int32_t y, z;
};

// The lower band's cross-section, counter-clockwise seen from +x. Points 8-9 lie in the front
// plane and 14-1 in the back plane; every other edge is a wall strip.
constexpr int kSectionPoints = 14;
constexpr YZ kLowerSection[kSectionPoints] = {
    {-347, -433}, {-358, -427}, {-482, -279}, {-549, -97}, {-549, 97},
    {-482, 279},  {-358, 427},  {-344, 435},  {-406, 435}, {-520, 300},
    {-591, 104},  {-591, -104}, {-520, -300}, {-408, -433}};
constexpr int kFrontEdge = 7;  // from point 8 to point 9, counting from 0
constexpr int kBackEdge = 13;  // from point 14 to point 1

struct Segment {
  int32_t x0, x1;
  std::vector<int32_t> stations;
};
const Segment kSegments[4] = {
    {-420, 3101, {}}, {3748, 6881, {4580}}, {7528, 16911, {9580, 14580}}, {17558, 24580, {19580}}};

enum class Band { kLower, kUpper };
enum class End { kStart, kEnd };
enum class Plane { kFront, kBack };

// Points that an end cap shares with a cut face, on the short edge where they meet.
struct ExtraPoint {
  int segment;
  Band band;
  End end;
  Plane plane;
  int32_t y;
};
constexpr ExtraPoint kExtraPoints[] = {
    {1, Band::kLower, End::kStart, Plane::kFront, -365},
    {1, Band::kLower, End::kStart, Plane::kBack, -364},
    {1, Band::kLower, End::kEnd, Plane::kFront, -394},
    {1, Band::kLower, End::kEnd, Plane::kBack, -390},
    {1, Band::kUpper, End::kStart, Plane::kFront, 365},
    {1, Band::kUpper, End::kStart, Plane::kBack, 364},
    {1, Band::kUpper, End::kEnd, Plane::kFront, 388},
    {1, Band::kUpper, End::kEnd, Plane::kFront, 389},
    {1, Band::kUpper, End::kEnd, Plane::kBack, 395},
    {2, Band::kLower, End::kStart, Plane::kFront, -399},
    {2, Band::kLower, End::kStart, Plane::kBack, -395},
    {2, Band::kLower, End::kEnd, Plane::kFront, -358},
    {2, Band::kUpper, End::kStart, Plane::kFront, 396},
    {2, Band::kUpper, End::kStart, Plane::kBack, 400},
    {2, Band::kUpper, End::kEnd, Plane::kFront, 373},
    {2, Band::kUpper, End::kEnd, Plane::kBack, 361},
    {2, Band::kUpper, End::kEnd, Plane::kBack, 380},
    {3, Band::kLower, End::kStart, Plane::kFront, -362},
    {3, Band::kUpper, End::kStart, Plane::kBack, 386},
    {3, Band::kUpper, End::kEnd, Plane::kBack, 375},
    {4, Band::kLower, End::kEnd, Plane::kFront, -365},
    {4, Band::kLower, End::kEnd, Plane::kBack, -364},
    {4, Band::kUpper, End::kStart, Plane::kBack, 383},
    {4, Band::kUpper, End::kEnd, Plane::kFront, 365},
    {4, Band::kUpper, End::kEnd, Plane::kBack, 364},
};

// Station points cut off a cut face first by a zero-area triangle with their two neighbours,
// so that the rest of the face is split without them and every face keeps V - 2 triangles.
struct CollapsedStation {
  int segment;
  Band band;
  Plane plane;
  int32_t y, x;
};
constexpr CollapsedStation kCollapsedStations[] = {
    {3, Band::kLower, Plane::kFront, -344, 9580},
    {3, Band::kLower, Plane::kFront, -406, 9580},
    {4, Band::kLower, Plane::kBack, -347, 19580},
};

// The axis a flat face looks along, and the plane axes (u, v) that see it counter-clockwise.
enum class Facing { kMinusX, kPlusX, kMinusZ, kPlusZ };

PointTenths Project(const Vec3Tenths& p, Facing facing) {
  switch (facing) {
    case Facing::kPlusX:
      return {p.y, p.z};
    case Facing::kMinusX:
      return {p.z, p.y};
    case Facing::kPlusZ:
      return {p.x, p.y};
    case Facing::kMinusZ:
      return {p.y, p.x};
  }
  return {};
}

long IndexOf(const std::vector<Vec3Tenths>& points, const Vec3Tenths& p) {
  const auto it = std::find(points.begin(), points.end(), p);
  return it == points.end() ? -1 : static_cast<long>(it - points.begin());
}

class SolidBuilder {
 public:
  SolidBuilder(int segment, Band band, TriangleMesh& out)
      : number_(segment), segment_(kSegments[segment - 1]), band_(band), out_(out) {
    xs_.push_back(segment_.x0);
    xs_.insert(xs_.end(), segment_.stations.begin(), segment_.stations.end());
    xs_.push_back(segment_.x1);
  }

  std::string Build() {
    AddWallStrips();
    std::string error = AddCutFace(Plane::kFront);
    if (error.empty()) error = AddCutFace(Plane::kBack);
    if (error.empty()) error = AddEndCap(End::kStart);
    if (error.empty()) error = AddEndCap(End::kEnd);
    if (!error.empty()) {
      return "segment " + std::to_string(number_) + (band_ == Band::kLower ? " lower" : " upper") +
             " band: " + error;
    }
    return {};
  }

 private:
  YZ Section(int i) const {
    const YZ p = kLowerSection[i % kSectionPoints];
    return band_ == Band::kLower ? p : YZ{-p.y, p.z};
  }
  static Vec3Tenths At(int32_t x, const YZ& p) { return {x, p.y, p.z}; }

  // Mirroring the lower band into the upper one turns its cross-section clockwise, so its
  // rectangles are walked the other way round to keep facing out.
  void AddWallStrips() {
    for (int i = 0; i < kSectionPoints; ++i) {
      if (i == kFrontEdge || i == kBackEdge) continue;
      const YZ p = Section(i), q = Section(i + 1);
      for (size_t k = 0; k + 1 < xs_.size(); ++k) {
        Vec3Tenths quad[4] = {At(xs_[k], p), At(xs_[k], q), At(xs_[k + 1], q), At(xs_[k + 1], p)};
        if (band_ == Band::kUpper) std::reverse(std::begin(quad), std::end(quad));
        out_.push_back(RuledTriangle(quad[0], quad[1], quad[2]));
        out_.push_back(RuledTriangle(quad[0], quad[2], quad[3]));
      }
    }
  }

  // The extra points of one end in one plane, walked from the edge's inner point outward.
  std::vector<int32_t> Extras(End end, Plane plane) const {
    std::vector<int32_t> ys;
    for (const ExtraPoint& e : kExtraPoints) {
      if (e.segment == number_ && e.band == band_ && e.end == end && e.plane == plane) {
        ys.push_back(e.y);
      }
    }
    std::sort(ys.begin(), ys.end(), [](int32_t a, int32_t b) { return std::abs(a) < std::abs(b); });
    return ys;
  }

  // Edge 8-9 runs from the inner wall to the outer wall, edge 14-1 the other way round.
  std::vector<int32_t> ExtrasInWalkingOrder(End end, Plane plane) const {
    std::vector<int32_t> ys = Extras(end, plane);
    if (plane == Plane::kBack) std::reverse(ys.begin(), ys.end());
    return ys;
  }

  std::vector<Vec3Tenths> EndCap(End end) const {
    const int32_t x = end == End::kStart ? segment_.x0 : segment_.x1;
    std::vector<Vec3Tenths> boundary;
    for (int i = 0; i < kSectionPoints; ++i) {
      const YZ p = Section(i);
      boundary.push_back(At(x, p));
      if (i == kFrontEdge || i == kBackEdge) {
        const Plane plane = i == kFrontEdge ? Plane::kFront : Plane::kBack;
        for (int32_t y : ExtrasInWalkingOrder(end, plane)) boundary.push_back(At(x, {y, p.z}));
      }
    }
    return boundary;
  }

  // Along the inner long edge from start to end, across the end, back along the outer edge,
  // across the start. The inner long edge runs through the end of the plane's section edge
  // nearer the axis: where the front edge starts and where the back edge ends.
  std::vector<Vec3Tenths> CutFace(Plane plane) const {
    const YZ inner = Section(plane == Plane::kFront ? kFrontEdge : kBackEdge + 1);
    const YZ outer = Section(plane == Plane::kFront ? kFrontEdge + 1 : kBackEdge);
    std::vector<Vec3Tenths> boundary;
    for (int32_t x : xs_) boundary.push_back(At(x, inner));
    for (int32_t y : Extras(End::kEnd, plane)) boundary.push_back(At(segment_.x1, {y, inner.z}));
    for (auto x = xs_.rbegin(); x != xs_.rend(); ++x) boundary.push_back(At(*x, outer));
    std::vector<int32_t> startExtras = Extras(End::kStart, plane);
    for (auto y = startExtras.rbegin(); y != startExtras.rend(); ++y) {
      boundary.push_back(At(segment_.x0, {*y, inner.z}));
    }
    return boundary;
  }

  static OutlineLoop Projected(const std::vector<Vec3Tenths>& boundary, Facing facing) {
    OutlineLoop loop;
    for (const Vec3Tenths& p : boundary) loop.push_back(Project(p, facing));
    return loop;
  }

  // The boundary walked counter-clockwise seen from the side the face looks to.
  static std::vector<Vec3Tenths> Oriented(std::vector<Vec3Tenths> boundary, Facing facing) {
    if (TwiceSignedArea(Projected(boundary, facing)) < 0) {
      std::reverse(boundary.begin(), boundary.end());
    }
    return boundary;
  }

  // A cut face drops its collapsed station points first, each as a zero-area triangle with
  // its two neighbours.
  std::string AddCutFace(Plane plane) {
    const Facing facing = plane == Plane::kFront ? Facing::kPlusZ : Facing::kMinusZ;
    std::vector<Vec3Tenths> boundary = Oriented(CutFace(plane), facing);
    for (const CollapsedStation& c : kCollapsedStations) {
      if (c.segment != number_ || c.band != band_ || c.plane != plane) continue;
      const long k = IndexOf(boundary, {c.x, c.y, boundary[0].z});
      if (k < 0) return "no station point to collapse at x " + std::to_string(c.x);
      const size_t n = boundary.size(), i = static_cast<size_t>(k);
      out_.push_back(RuledTriangle(boundary[(i + n - 1) % n], boundary[i], boundary[(i + 1) % n]));
      boundary.erase(boundary.begin() + k);
    }
    return AddFlatFace(boundary, facing);
  }

  std::string AddEndCap(End end) {
    const Facing facing = end == End::kStart ? Facing::kMinusX : Facing::kPlusX;
    return AddFlatFace(Oriented(EndCap(end), facing), facing);
  }

  // V - 2 triangles over the face's own boundary points, which run counter-clockwise.
  std::string AddFlatFace(const std::vector<Vec3Tenths>& boundary, Facing facing) {
    const OutlineLoop flat = Projected(boundary, facing);
    const CapCut cut = CutCap({flat, {}, {}}, kScrollerRules);
    if (!cut.error.empty()) return cut.error;
    const auto lift = [&](const PointTenths& p) {
      return boundary[static_cast<size_t>(std::find(flat.begin(), flat.end(), p) - flat.begin())];
    };
    for (const CapTriangle& t : cut.triangles) {
      // A cut triangle runs clockwise in the face's plane axes: (before, after, ear).
      const auto& [before, after, ear] = t;
      out_.push_back(RuledTriangle(lift(before), lift(ear), lift(after)));
    }
    return {};
  }

  int number_;
  const Segment& segment_;
  Band band_;
  std::vector<int32_t> xs_;
  TriangleMesh& out_;
};

}  // namespace

BuiltMesh ScrollTubeMesh() {
  BuiltMesh mesh;
  for (int segment = 1; segment <= 4 && mesh.ok(); ++segment) {
    for (Band band : {Band::kLower, Band::kUpper}) {
      mesh.error = SolidBuilder(segment, band, mesh.triangles).Build();
      if (!mesh.ok()) break;
    }
  }
  return mesh;
}
