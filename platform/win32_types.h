// Basic types and macros of the platform interface the program is written against.
// Written for this program from the behaviour it relies on; values are the documented ones.
#pragma once

#include <cstddef>
#include <cstdint>

typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef unsigned int UINT;
typedef int32_t LONG;
typedef intptr_t INT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t UINT_PTR;
typedef LONG_PTR LRESULT;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef WORD ATOM;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef DWORD COLORREF;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#define CALLBACK
#define WINAPI

// Handles are pointers to the layer's own records; the program only compares them with null.
struct PlatformWindow;
struct PlatformDc;
struct PlatformGlContext;
struct PlatformGdiObject;
struct ResourceModule;

typedef PlatformWindow* HWND;
typedef PlatformDc* HDC;
typedef PlatformGlContext* HGLRC;
typedef PlatformGdiObject* HGDIOBJ;
typedef PlatformGdiObject* HPALETTE;
typedef PlatformGdiObject* HBRUSH;
typedef PlatformGdiObject* HBITMAP;
typedef const ResourceModule* HINSTANCE;
typedef HINSTANCE HMODULE;
typedef struct PlatformIcon* HICON;
typedef struct PlatformCursor* HCURSOR;
typedef struct PlatformMenu* HMENU;

#define LOWORD(l) ((WORD)(((DWORD_PTR_T)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD_PTR_T)(l)) >> 16) & 0xffff))
typedef uintptr_t DWORD_PTR_T;
#define MAKEWPARAM(lo, hi) ((WPARAM)(((DWORD)(WORD)(lo)) | (((DWORD)(WORD)(hi)) << 16)))
#define MAKELPARAM(lo, hi) ((LPARAM)(DWORD)(((DWORD)(WORD)(lo)) | (((DWORD)(WORD)(hi)) << 16)))

// A resource named by number travels in a name pointer's low 16 bits.
#define MAKEINTRESOURCEA(i) ((LPCSTR)(UINT_PTR)(WORD)(i))
#define IS_INTRESOURCE(p) ((((UINT_PTR)(p)) >> 16) == 0)

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};

struct POINT {
  LONG x;
  LONG y;
};
