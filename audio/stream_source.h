// Sampled sound files (WAV, FLAC, Ogg Vorbis, MP3, ...) decoded by libsndfile.
#pragma once

#include <memory>

#include "audio/source.h"

// Null when the file is missing, not a sound file by its content, or holds no frames.
std::unique_ptr<Source> OpenStreamSource(const char* path, unsigned rate);
