/*
 * Writes a fontconfig file that includes the machine's configuration and strongly prefers one
 * family for each sans-serif name. It then asks fontconfig which family that file actually yields.
 * The constructor writes the file into a temporary folder of its own. sansFamily loads the file
 * into a fresh configuration, apart from the process's current one.
 */
#include "private_fonts.h"

#include <fontconfig/fontconfig.h>

namespace {

// The names a program asks for a sans-serif face by: fontconfig's generic ones, and FLTK's
// Helvetica, which fontconfig's own aliases send elsewhere.
constexpr const char* kSansSerifNames[] = {"sans-serif", "sans", "Helvetica"};

std::string ConfigurationPreferring(const std::string& family) {
  std::string text =
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
      "<fontconfig>\n"
      "  <include>/etc/fonts/fonts.conf</include>\n";
  // A strong binding puts the preferred family ahead of the included configuration's aliases for
  // each of the three names.
  for (const char* name : kSansSerifNames)
    text += "  <alias binding=\"strong\"><family>" + std::string(name) +
            "</family><prefer><family>" + family + "</family></prefer></alias>\n";
  return text + "</fontconfig>\n";
}

}  // namespace

PreferredSansSerif::PreferredSansSerif(const std::string& family)
    : file_(folder_.File("fonts.conf")) {
  WriteWhole(file_, ConfigurationPreferring(family));
}

std::string PreferredSansSerif::sansFamily() const {
  std::string found;
  FcConfig* config = FcConfigCreate();
  // Parse failure or fonts that cannot be built give an empty name; the configuration is destroyed
  // either way.
  if (FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file_.c_str()), FcTrue) &&
      FcConfigBuildFonts(config)) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
      FcChar8* name = nullptr;
      if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        found = reinterpret_cast<const char*>(name);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return found;
}
