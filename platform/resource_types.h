// The module's resources as data: dialog templates, menus, icons and the version block.
// The program's own resources are defined in resources/ as one ResourceModule, which is
// what the module handle points at.
#pragma once

#include "win32_types.h"

struct DialogControlTemplate {
  int id;                 // -1 for controls without an id of their own
  const char* className;  // "button" or "static"
  const char* text;
  DWORD style;  // WS_CHILD | WS_VISIBLE | the class's own styles
  DWORD exStyle;
  short x, y, width, height;  // dialog units
};

struct DialogTemplate {
  int id;
  WORD language;
  bool extended;  // DIALOGEX rather than DIALOG
  const char* caption;
  DWORD style;
  DWORD exStyle;
  short x, y, width, height;  // dialog units
  const char* fontName;
  int fontPoints;
  const DialogControlTemplate* controls;
  int controlCount;
};

struct MenuItemTemplate {
  int depth;  // 0 for an item of the menu bar, 1 for an item of a popup
  const char* text;
  int commandId;  // 0 for a popup
};

struct MenuTemplate {
  int id;
  WORD language;
  const MenuItemTemplate* items;
  int itemCount;
};

struct IconImageResource {
  int width, height, colourBits;
  const BYTE* data;  // the image as stored in the program file
  int size;
};

struct IconGroupTemplate {
  int id;
  WORD language;
  const IconImageResource* images;
  int imageCount;
};

struct VersionEntry {
  const char* key;
  const char* value;
};

struct VersionTemplate {
  WORD fileVersion[4];
  WORD productVersion[4];
  WORD language;
  const VersionEntry* strings;
  int stringCount;
};

struct ResourceModule {
  const DialogTemplate* const* dialogs;
  int dialogCount;
  const MenuTemplate* const* menus;
  int menuCount;
  const IconGroupTemplate* const* iconGroups;
  int iconGroupCount;
  const VersionTemplate* version;
};

// The program's module, defined with its resources in resources/.
extern const ResourceModule programModule;

const DialogTemplate* FindDialogTemplate(HINSTANCE module, LPCSTR name);
