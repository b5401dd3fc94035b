// The version block: the program's name and version.
#include "resources/program_resources.h"

namespace {

// Name and value pairs of the version block's string table.
const VersionEntry kStrings[] = {
    {"ProductName", "MORVANTS"},  {"FileDescription", "MORVANTS demo"},
    {"InternalName", "morvants"}, {"OriginalFilename", "morvants"},
    {"FileVersion", "1.0.0.0"},   {"ProductVersion", "1.0.0.0"},
};

}  // namespace

const VersionTemplate programVersion = {
    {1, 0, 0, 0},
    {1, 0, 0, 0},
    LANGUAGE_SPANISH_MODERN,
    kStrings,
    sizeof kStrings / sizeof kStrings[0],
};
