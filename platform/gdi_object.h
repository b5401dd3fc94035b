// The records behind device-context and GDI-object handles. Each kind of context or object
// derives from these, so that releasing a handle releases whatever kind it is.
#pragma once

struct PlatformGdiObject {
  virtual ~PlatformGdiObject() = default;
};

struct PlatformDc {
  virtual ~PlatformDc() = default;
};
