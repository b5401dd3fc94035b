// The resources the program carries, each defined in a file of its own here and gathered
// into programModule.
#pragma once

#include "platform/resource_types.h"
#include "platform/win32.h"

// Languages the resources are filed under.
#define LANGUAGE_ENGLISH_US 0x0409
#define LANGUAGE_SPANISH_MODERN 0x0C0A

// Control styles the information dialogs share: a left-aligned text, and the frame around a
// group of them.
constexpr DWORD kTextStyle = WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP;
constexpr DWORD kFrameStyle = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;

extern const DialogTemplate launcherDialog;  // 117
extern const DialogTemplate glInfoDialog;    // 102
extern const DialogTemplate newsDialog;      // 109
extern const MenuTemplate programMenu;       // 101
extern const IconGroupTemplate programIcon;  // 110
extern const VersionTemplate programVersion;
