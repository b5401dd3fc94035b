// How far a picture the generator makes may stray from the one committed in Data/. Cairo, pixman
// and FreeType of other releases cover the pixels along an anti-aliased edge a little otherwise,
// and that is all they may change: a picture that a viewer would tell from Data/'s strays.
#pragma once

#include <string>

// Empty when the BMP file `made` matches `committed` but for the pixels along anti-aliased edges:
// every byte but the pixels' channels alike (headers, row padding, length); no channel more than
// a few levels off; each pixel that differs on an edge of `committed`, its neighbourhood spanning
// many levels; no more than a few differing pixels side by side whose one channel moved the same
// way, as a changed colour moves a text's or a shape's, and few in such groups at all; and only a
// small share of the pixels differing. Otherwise it says where `made` strays first.
std::string HowPictureStrays(const std::string& made, const std::string& committed);
