// Pictures of a whole output, as a compositor's screenshooter writes them, and where a window's
// own picture appears in them.
#pragma once

#include <string>

#include "show_harness.h"

// The picture in a PNG file; empty when it cannot be read.
Screenshot ReadPng(const std::string& file);

// Whether `part` appears in the area of `whole` that `window` covers: all but a few of its
// pixels (a focus mark may come or go between the two pictures).
bool ContainsPicture(const Screenshot& whole, const WindowInfo& window, const Screenshot& part);
