// Modules (MOD, XM, S3M, IT, MO3, ...) rendered by libopenmpt.
#pragma once

#include <memory>

#include "audio/source.h"

// Null when the file is missing, not a module by its content, or does not load.
std::unique_ptr<Source> OpenModuleSource(const char* path, unsigned rate);
