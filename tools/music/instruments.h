// The instruments of the show's music, every sample computed here.
#pragma once

#include <vector>

#include "tools/music/xm_module.h"

// Instrument numbers as the patterns use them (1-based).
enum InstrumentId : uint8_t {
  kKick = 1,
  kSnare,
  kClosedHat,
  kOpenHat,
  kCrash,
  kBoom,
  kRiser,
  kBass,
  kPad,
  kPluck,
  kLead,
  kBell,
};

std::vector<Instrument> MakeInstruments();
