#include "face_check.h"

#include <cairo-ft.h>

#include <algorithm>

namespace {

std::vector<MissingFace> missing;

bool Known(const std::string& asked) {
  return std::any_of(missing.begin(), missing.end(),
                     [&asked](const MissingFace& face) { return face.asked == asked; });
}

bool HasFlag(FT_Face face, FT_Long flag) { return (face->style_flags & flag) != 0; }

// A face that fontconfig's rules embolden or slant is still the roman file, and carries its
// names and flags.
bool IsFace(FT_Face face, const char* family, bool bold, bool italic) {
  return face->family_name && std::string(face->family_name) == family &&
         HasFlag(face, FT_STYLE_FLAG_BOLD) == bold && HasFlag(face, FT_STYLE_FLAG_ITALIC) == italic;
}

std::string Quoted(FT_Face face) {
  const std::string family = face->family_name ? face->family_name : "(no family name)";
  return "\"" + (face->style_name ? family + " " + face->style_name : family) + "\"";
}

}  // namespace

void CheckFace(cairo_t* cr, const char* family, bool bold, bool italic) {
  const std::string asked = std::string(family) + (bold ? " Bold" : "") + (italic ? " Italic" : "");
  if (Known(asked)) return;
  cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
  FT_Face face = cairo_scaled_font_get_type(font) == CAIRO_FONT_TYPE_FT
                     ? cairo_ft_scaled_font_lock_face(font)
                     : nullptr;
  if (!face) {
    missing.push_back({asked, "no face cairo can open"});
    return;
  }
  if (!IsFace(face, family, bold, italic)) missing.push_back({asked, Quoted(face)});
  cairo_ft_scaled_font_unlock_face(font);
}

const std::vector<MissingFace>& MissingFaces() { return missing; }
