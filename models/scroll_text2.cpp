// The second line of the scroller: glyphs of the decagonal face set at a pen that moves by
// each glyph's advance, then the whole line moved so that its ink is centred on x = 0.
#include <algorithm>
#include <cctype>

#include "models/decagonal_face.h"
#include "models/scroller_meshes.h"

namespace {

constexpr char kSentence[] = "MORVANTS - 1a demo de la historia de Pelux";
constexpr int32_t kWordSpace = 300;

struct Spacing {
  char letter;
  int32_t advance;
  int32_t originFromPen;
};
// Every other glyph is of normal width: advance 73.9, origin at the pen.
constexpr Spacing kSpacings[] = {{'m', 1277, 0}, {'i', 200, 0}, {'1', 411, -5}, {'-', 739, -2}};
constexpr Spacing kNormalWidth{0, 739, 0};

const Spacing& SpacingOf(char letter) {
  for (const Spacing& s : kSpacings) {
    if (s.letter == letter) return s;
  }
  return kNormalWidth;
}

const DecagonalGlyph* FindGlyph(char letter) {
  for (const DecagonalGlyph& g : DecagonalGlyphs()) {
    if (g.letter == letter) return &g;
  }
  return nullptr;
}

}  // namespace

ScrollLine2Layout LayOutScrollLine2() {
  ScrollLine2Layout layout;
  int32_t pen = 0;
  for (const char* c = kSentence; *c != '\0'; ++c) {
    if (*c == ' ') {
      pen += kWordSpace;
      continue;
    }
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    const DecagonalGlyph* glyph = FindGlyph(letter);
    if (glyph == nullptr) {
      layout.error = std::string("the face has no glyph for '") + *c + "'";
      return layout;
    }
    const Spacing& spacing = SpacingOf(letter);
    const int32_t origin = pen + spacing.originFromPen;
    ExtrusionPiece piece{glyph->outline, {}, {}};
    if (!glyph->counter.empty()) piece.holes.push_back(glyph->counter);
    layout.pieces.push_back(Moved(std::move(piece), origin));
    pen += spacing.advance;
  }
  int32_t minX = INT32_MAX, maxX = INT32_MIN;
  for (const ExtrusionPiece& piece : layout.pieces) {
    for (const PointTenths& p : piece.outline)
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
  }
  // An odd width in tenths would leave the centre on a half tenth; the line then lies the
  // half tenth to the right.
  const int32_t shift = -((minX + maxX) / 2);
  for (ExtrusionPiece& piece : layout.pieces) piece = Moved(std::move(piece), shift);
  return layout;
}

ExtrusionResult ScrollText2Mesh() {
  const ScrollLine2Layout layout = LayOutScrollLine2();
  if (!layout.error.empty()) return FailedExtrusion(layout.error);
  return Extrude(layout.pieces, kScrollerBack, kScrollerFront, kScrollLine2Rules);
}
