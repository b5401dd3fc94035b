#include "face_check.h"

#include <cairo-ft.h>

#include <algorithm>
#include <set>

namespace {

std::set<std::string> checked;  // every face asked for so far, found or not
std::vector<MissingFace> missing;

// A face is known by its PostScript name: the family without its spaces, then its weight and
// slant, e.g. "DejaVuSans-Bold". Other faces of the family in the same weight and slant have
// names of their own ("DejaVuSansCondensed-Bold"), and so has the roman file that fontconfig's
// rules embolden or slant in place of a missing face. Families call their slant "Italic" or
// "Oblique": DejaVu Serif does the one, DejaVu Sans the other.
bool IsFace(FT_Face face, const char* family, bool bold, bool italic) {
  const char* postScriptName = FT_Get_Postscript_Name(face);
  if (!postScriptName) return false;
  std::string wanted = family;
  wanted.erase(std::remove(wanted.begin(), wanted.end(), ' '), wanted.end());
  if (bold || italic) wanted += '-';
  if (bold) wanted += "Bold";
  if (!italic) return postScriptName == wanted;
  return postScriptName == wanted + "Italic" || postScriptName == wanted + "Oblique";
}

std::string Quoted(FT_Face face) {
  const std::string family = face->family_name ? face->family_name : "(no family name)";
  return "\"" + (face->style_name ? family + " " + face->style_name : family) + "\"";
}

}  // namespace

void CheckFace(cairo_t* cr, const char* family, bool bold, bool italic) {
  const std::string asked = std::string(family) + (bold ? " Bold" : "") + (italic ? " Italic" : "");
  if (!checked.insert(asked).second) return;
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
