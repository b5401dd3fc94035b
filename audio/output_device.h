// Which ALSA device the layer plays on. The show always plays on ALSA's `default`; a program
// that measures the show rather than listens to it (a benchmark) names another, such as `null`,
// so that the desktop's sound server, which a machine's ALSA configuration may make the default
// whatever the user's own settings say, neither hears it nor paces it.
#pragma once

#include <string>

// The device that the next BASS_Init opens for its default device (-1).
void SetAlsaOutputDevice(const std::string& name);
