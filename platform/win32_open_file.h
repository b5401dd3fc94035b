// The open-file dialog: a modal file chooser described by one record.
#pragma once

#include "win32_types.h"

typedef UINT_PTR(CALLBACK* LPOFNHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

struct OPENFILENAMEA {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  LPCSTR lpstrFilter;  // pairs of description and patterns, each ended by NUL; NUL ends the list
  LPSTR lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex;  // 1 for the first pair
  LPSTR lpstrFile;     // receives the chosen file's full path
  DWORD nMaxFile;
  LPSTR lpstrFileTitle;  // receives the chosen file's name without its folder
  DWORD nMaxFileTitle;
  LPCSTR lpstrInitialDir;
  LPCSTR lpstrTitle;
  DWORD Flags;
  WORD nFileOffset;
  WORD nFileExtension;
  LPCSTR lpstrDefExt;
  LPARAM lCustData;
  LPOFNHOOKPROC lpfnHook;
  LPCSTR lpTemplateName;
};

#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_NONETWORKBUTTON 0x00020000

// Shows the chooser modal to hwndOwner. A pick writes both names and, without
// OFN_NOCHANGEDIR, makes the file's folder the working directory; the result is then
// nonzero. Cancel, close and every failure give 0 and change nothing.
BOOL GetOpenFileNameA(OPENFILENAMEA* record);
