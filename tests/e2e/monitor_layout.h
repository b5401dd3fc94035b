// The whole arrangement of an X server's monitors, as RandR tells it: what a full-screen mode
// change may touch, and what every ending of the show must give back exactly.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A rectangle on the screen, in pixels.
struct ScreenArea {
  int x = 0, y = 0, width = 0, height = 0;
};

bool operator==(const ScreenArea& a, const ScreenArea& b);
std::ostream& operator<<(std::ostream& out, const ScreenArea& area);

// An output that a CRTC drives, and how that CRTC shows it.
struct LitOutput {
  std::string name;       // "DUMMY0"
  ScreenArea area;        // the CRTC's place and size on the screen
  unsigned rotation = 0;  // RandR's rotation and reflection bits
  // The CRTC's mode by its name and timings (dot clock, totals and flags, as a modeline has
  // them), not by its id: a monitor replugged gets the same modes under new ids.
  std::string modeName;
  std::string modeTimings;
};

bool operator==(const LitOutput& a, const LitOutput& b);
std::ostream& operator<<(std::ostream& out, const LitOutput& output);

struct MonitorLayout {
  int width = 0, height = 0;       // the screen (root window), in pixels
  int widthMm = 0, heightMm = 0;   // and in millimetres
  std::string primary;             // the primary output's name; empty when there is none
  std::vector<LitOutput> outputs;  // every output a CRTC drives, in the server's order

  // The output of this name while a CRTC drives it.
  std::optional<LitOutput> lit(const std::string& name) const;
};

bool operator==(const MonitorLayout& a, const MonitorLayout& b);
std::ostream& operator<<(std::ostream& out, const MonitorLayout& layout);

// The layout of the server `displayName` now, read on a connection of its own: Xlib keeps the
// screen size it learnt when a connection opened. nullopt when the server does not answer, has
// no RandR 1.3, or refuses one of the readings.
std::optional<MonitorLayout> ReadMonitorLayout(const std::string& displayName);
