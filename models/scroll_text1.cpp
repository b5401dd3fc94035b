// The first line of the scroller, "Atencion, esta demo es asi de cutre, ESTAIS AVISADOS!".
// Each character is a shape moved into place: the lower-case letters are the glyph table's
// letters, the capitals are our display capitals (and, for I, O and '!', glyph outlines),
// the commas a small wedge. A shape is cut once in its own frame and every occurrence holds
// that cut, so the caps of a letter never change with its place or with a 0.1 point fix.
#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "models/display_capitals.h"
#include "models/glyph_models.h"
#include "models/glyph_outlines.h"
#include "models/scroller_meshes.h"

namespace {

constexpr int32_t kBaseLine = -100;

// Where each drawn character goes, in reading order: the x move of its shape's frame (for a
// glyph letter the glyph's centred frame, for the others the frame whose leftmost point is
// at x = 0). Word spaces draw nothing and have no row.
struct Placement {
  char character;
  int32_t move;
};
constexpr Placement kPlacements[] = {
    {'A', 150},   {'t', 914},   {'e', 1339},  {'n', 1802},  {'c', 2301},  {'i', 2698},
    {'o', 3054},  {'n', 3520},  {',', 3775},  {'e', 4627},  {'s', 4985},  {'t', 5611},
    {'a', 6038},  {'d', 6840},  {'e', 7291},  {'m', 7849},  {'o', 8432},  {'e', 9219},
    {'s', 9577},  {'a', 10552}, {'s', 10906}, {'i', 11502}, {'d', 12192}, {'e', 12643},
    {'c', 13425}, {'u', 13901}, {'t', 14334}, {'r', 14697}, {'e', 15115}, {',', 15353},
    {'E', 15947}, {'S', 16289}, {'T', 17116}, {'A', 17486}, {'I', 18049}, {'S', 18109},
    {'A', 19213}, {'V', 19831}, {'I', 20312}, {'S', 20372}, {'A', 21176}, {'D', 21737},
    {'O', 22338}, {'S', 22657}, {'!', 23482}};

// A character drawn with a glyph of the table: a lower-case letter is its own glyph, as it
// stands; the capitals below take a glyph moved so that its leftmost point is at 0.
struct GlyphSource {
  char character;
  char glyph;
  int32_t shift;
  bool keepsGlyphCut;  // the 'I' takes only the glyph's outline and is cut as a capital
};
constexpr GlyphSource kGlyphCapitals[] = {
    {'I', 'l', 171, false}, {'O', '0', 292, true}, {'!', '!', 184, true}};

bool FindGlyphSource(char character, GlyphSource& source) {
  if (character >= 'a' && character <= 'z' && GlyphPosition(character) != 0) {
    source = {character, character, 0, true};
    return true;
  }
  for (const GlyphSource& capital : kGlyphCapitals) {
    if (capital.character == character) {
      source = capital;
      return true;
    }
  }
  return false;
}

// Shape points that the line sets 0.1 off their plain move in x, for every occurrence.
struct PointCorrection {
  char character;
  PointTenths point;  // in the source glyph's frame
  int32_t dx;
};
constexpr PointCorrection kPointCorrections[] = {
    {'e', {-175, 237}, 1}, {'e', {-157, 0}, 1},   {'e', {-128, 291}, 1}, {'e', {-55, 315}, 1},
    {'e', {14, 236}, 1},   {'e', {126, 0}, 1},    {'e', {202, 236}, 1},  {'a', {-229, 58}, -1},
    {'a', {-226, 79}, -1}, {'a', {-204, 14}, -1}, {'a', {-37, 0}, -1},   {'a', {-11, 158}, -1},
    {'a', {109, 236}, -1}, {'d', {-81, 315}, -1}, {'d', {66, 473}, -1},  {'s', {140, -315}, -1},
    {'i', {171, 473}, 1},  {'I', {171, 473}, 1},  {'O', {185, 79}, -1},  {'O', {287, 394}, -1},
    {'O', {292, 421}, -1}, {'O', {-66, 473}, -1}, {'O', {-272, 18}, -1}, {'O', {3, 394}, -1}};

// Single points of single occurrences, in their shape's frame: the initial 'A' and the 'e'
// of "cutre" (its glyph point (20.2, 23.6), already 0.1 right) each stand 0.1 off.
struct OccurrencePoint {
  size_t row;  // index into kPlacements
  PointTenths from, to;
};
constexpr OccurrencePoint kOccurrencePoints[] = {{0, {607, 423}, {607, 422}},
                                                 {28, {203, 236}, {203, 237}}};

const ExtrusionPiece kComma{{{19, 79}, {0, -79}, {126, -79}, {209, 79}}, {}, {}};

// A cut as indices into the piece's points (outline first, then each hole), so that it
// survives any later move of those points.
std::string HoldCut(ExtrusionPiece& piece, const CapCut& cut) {
  if (!cut.error.empty()) return cut.error;
  std::map<std::pair<int32_t, int32_t>, int> index;
  int next = 0;
  ForEachPoint(piece, [&](PointTenths& p) { index[{p.x, p.y}] = next++; });
  piece.storedCap.clear();
  for (const CapTriangle& t : cut.triangles) {
    piece.storedCap.push_back(
        {index.at({t[0].x, t[0].y}), index.at({t[1].x, t[1].y}), index.at({t[2].x, t[2].y})});
  }
  return {};
}

void Correct(char character, ExtrusionPiece& piece, int32_t shift) {
  ForEachPoint(piece, [&](PointTenths& p) {
    int32_t dx = shift;
    for (const PointCorrection& c : kPointCorrections) {
      if (c.character == character && c.point == p) dx += c.dx;
    }
    p.x += dx;
  });
}

struct Shape {
  std::vector<ExtrusionPiece> pieces;  // each holding its cut
};

// The shape of `character`, in its own frame, with its cut held.
std::string MakeShape(char character, Shape& shape) {
  GlyphSource source;
  if (FindGlyphSource(character, source)) {
    const int position = GlyphPosition(source.glyph);
    shape.pieces = GlyphAt(position).pieces;
    for (size_t k = 0; k < shape.pieces.size(); ++k) {
      ExtrusionPiece& piece = shape.pieces[k];
      if (source.keepsGlyphCut) {
        const std::string error = HoldCut(piece, GlyphCap(position, k));
        if (!error.empty()) return error;
      }
      Correct(character, piece, source.shift);
      if (!source.keepsGlyphCut) {
        const std::string error = HoldCut(piece, CutCap(piece, kScrollerRules));
        if (!error.empty()) return error;
      }
    }
    return {};
  }
  if (character == ',') {
    shape.pieces = {kComma};
  } else {
    const auto& capitals = DisplayCapitals();
    const auto found = std::find_if(capitals.begin(), capitals.end(),
                                    [character](const auto& c) { return c.letter == character; });
    if (found == capitals.end()) return std::string("no shape for '") + character + "'";
    shape.pieces = {found->shape};
  }
  return HoldCut(shape.pieces[0], CutCap(shape.pieces[0], kScrollerRules));
}

}  // namespace

ScrollLine1Layout LayOutScrollLine1() {
  ScrollLine1Layout layout;
  std::map<char, Shape> shapes;
  for (size_t row = 0; row < std::size(kPlacements); ++row) {
    const Placement& placement = kPlacements[row];
    auto found = shapes.find(placement.character);
    if (found == shapes.end()) {
      Shape shape;
      const std::string error = MakeShape(placement.character, shape);
      if (!error.empty()) {
        layout.error = std::string("'") + placement.character + "': " + error;
        return layout;
      }
      found = shapes.emplace(placement.character, std::move(shape)).first;
    }
    layout.characterPieces.push_back(found->second.pieces.size());
    for (ExtrusionPiece piece : found->second.pieces) {
      ForEachPoint(piece, [&](PointTenths& p) {
        for (const OccurrencePoint& fix : kOccurrencePoints) {
          if (fix.row == row && fix.from == p) p = fix.to;
        }
        p.x += placement.move;
        p.y += kBaseLine;
      });
      layout.pieces.push_back(std::move(piece));
    }
  }
  return layout;
}

ExtrusionResult ScrollText1Mesh() {
  const ScrollLine1Layout layout = LayOutScrollLine1();
  if (!layout.error.empty()) return FailedExtrusion(layout.error);
  return Extrude(layout.pieces, kScrollerBack, kScrollerFront, kScrollerRules);
}
