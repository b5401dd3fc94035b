// Whether a window's own picture appears in a picture of the whole output, and pictures kept for
// a failure's message.
#pragma once

#include <string>

#include "show_harness.h"

// Whether `part` appears somewhere in `whole`: all but a few of its pixels (a focus mark may come
// or go between the two pictures).
bool ContainsPicture(const Screenshot& whole, const Screenshot& part);

// Writes the picture as a PNG file named after the running test and `label` into the build
// folder's failure-pictures/, and says where, as the end of a failure's message; says that there
// is none when the picture is empty.
std::string KeptPictureNote(const Screenshot& picture, const std::string& label);
