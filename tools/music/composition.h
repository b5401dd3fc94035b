// The show's music: an original piece in A minor at 137 beats per minute, about four
// minutes long, that flows from its last bar back into its first.
#pragma once

#include "tools/music/xm_module.h"

XmModule ComposeDemoMusic();
