/*
 * Creates the demo window and its OpenGL state in a fixed order: class registration and an
 * optional display-mode switch, then window, device context, pixel format, palette and rendering
 * context, after which the window is shown and the scene sized. The handles live in globals shared
 * with the rest of the shell, together with hWnd and the launcher's fullscreen flag. Any failure
 * after the class is registered goes through DestroyDemoWindow, which releases only the handles
 * that are non-null, in the reverse order of acquisition, and runs at most once.
 */
#include "shell/demo_window.h"

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>

#include "music/music.h"
#include "shell/launcher.h"
#include "shell/scene.h"
#include "shell/show_error.h"
#include "shell/window_procedure.h"

HINSTANCE hInstance = nullptr;
HDC hDC = nullptr;
HGLRC hRC = nullptr;
HPALETTE hPalette = nullptr;

// A 40-byte descriptor, version 1, for a double-buffered RGBA window with a 16-bit depth buffer;
// CreateDemoWindow writes the colour bits before ChoosePixelFormat reads it.
PIXELFORMATDESCRIPTOR pixelFormat = {40,
                                     1,
                                     PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER,
                                     PFD_TYPE_RGBA,
                                     16,  // colour bits, replaced by the requested depth
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     0,
                                     16,  // depth bits
                                     0,
                                     0,
                                     PFD_MAIN_PLANE,
                                     0,
                                     0,
                                     0,
                                     0};

namespace {

// The same name must reach registration, window creation and unregistration.
const char kClassName[] = "OpenGL";
// Set once by DestroyDemoWindow and never cleared.
bool shutdownStarted = false;

// Registers the class, switches the display mode when asked and settles the window styles.
// Returns false after a failure that has been reported and needs no release.
bool PrepareWindowClassAndMode(int width, int height, int bits, DWORD* style, DWORD* exStyle) {
  WNDCLASSA windowClass{};
  // CS_OWNDC gives the window a device context of its own, so the hDC taken after creation keeps
  // its pixel format for the window's life.
  windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
  windowClass.lpfnWndProc = DemoWndProc;
  windowClass.hInstance = hInstance;
  windowClass.hIcon = LoadIconA(nullptr, IDI_HAND);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  if (!RegisterClassA(&windowClass)) {
    ShowError("Error al Registrar la clase de la finestra\n");
    return false;
  }
  if (fullscreen) {
    DEVMODEA mode;
    // Zeroed so that every field not listed in dmFields is 0; only the three named fields are
    // applied.
    std::memset(&mode, 0, sizeof mode);
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.dmBitsPerPel = bits;
    mode.dmPelsWidth = width;
    mode.dmPelsHeight = height;
    // CDS_FULLSCREEN makes the change temporary; DestroyDemoWindow restores the mode.
    if (ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) {
      if (MessageBoxA(nullptr, "Mode no soportat per la tarja\nde video. Paso a mode Finestra?",
                      "Qiro GL", MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
        // Clearing the flag makes the styles below and the shutdown treat the run as windowed, so
        // no mode is restored that was never set.
        fullscreen = false;
      } else {
        MessageBoxA(nullptr, "a10!! :P", "ERROR", MB_OK | MB_ICONHAND);
        return false;
      }
    }
  }
  // Tested again because the fallback above may have just cleared it.
  if (fullscreen) {
    *exStyle = WS_EX_APPWINDOW;
    *style = WS_POPUP;
    // Balanced by ShowCursor(TRUE) at shutdown, which also runs only when full-screen.
    ShowCursor(FALSE);
  } else {
    *exStyle = WS_EX_APPWINDOW | WS_EX_WINDOWEDGE;
    *style = WS_OVERLAPPEDWINDOW;
  }
  return true;
}

// Releases what the window set-up acquired, then reports the failure.
int FailSetUp(const char* report) {
  DestroyDemoWindow();
  ShowError("%s", report);
  // Returns CreateDemoWindow's failure value so each check can end with one return.
  return 0;
}

}  // namespace

bool ShutdownStarted() { return shutdownStarted; }

int CreateDemoWindow(const char* title, int width, int height, int bits, bool fullscreenFlag) {
  RECT windowRect{0, 0, width, height};
  // Set before PrepareWindowClassAndMode, which reads it and may clear it.
  fullscreen = fullscreenFlag;
  hInstance = GetModuleHandleA(nullptr);
  DWORD style = 0, exStyle = 0;
  if (!PrepareWindowClassAndMode(width, height, bits, &style, &exStyle)) return 0;
  // Grows the client rectangle to the outer window size; a WS_POPUP window has no frame, so it
  // stays width by height and matches the display mode.
  AdjustWindowRectEx(&windowRect, style, FALSE, exStyle);

  // The clipping styles keep OpenGL drawing out of child and sibling windows.
  hWnd = CreateWindowExA(exStyle, kClassName, title, style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0,
                         0, windowRect.right - windowRect.left, windowRect.bottom - windowRect.top,
                         nullptr, nullptr, hInstance, nullptr);
  if (!hWnd) return FailSetUp("Error al crear la finestra");
  hDC = GetDC(hWnd);
  if (!hDC) return FailSetUp("No es pot crear el Dispositiu de OpenGL.");
  // The requested depth, e.g. 16, serves both the display mode and the pixel format.
  pixelFormat.cColorBits = static_cast<BYTE>(bits);
  int format = ChoosePixelFormat(hDC, &pixelFormat);
  if (!format) return FailSetUp("No sha trobat un Format de pixel adequat.");
  if (!SetPixelFormat(hDC, format, &pixelFormat))
    return FailSetUp("No sha activat be el Format de pixel.");
  // Null here is no failure: only palette-based formats of at most 8 bits get a palette.
  hPalette = SetupPalette(hDC);
  hRC = wglCreateContext(hDC);
  if (!hRC) return FailSetUp("No sha creat el Contexte de Render de OpenGL.");
  if (!wglMakeCurrent(hDC, hRC))
    return FailSetUp("No sha activat el Contexte de Render de OpenGL.");

  ShowWindow(hWnd, SW_SHOW);
  SetForegroundWindow(hWnd);
  SetFocus(hWnd);
  ResizeScene(width, height);
  UpdateWindow(hWnd);
  // 1 reports success; every failure path returns 0.
  return 1;
}

void FillPaletteEntries(const PIXELFORMATDESCRIPTOR& format, LOGPALETTE* palette, int entries) {
  struct Channel {
    BYTE bits, shift;
    BYTE PALETTEENTRY::*level;
  };
  const Channel channels[] = {{format.cRedBits, format.cRedShift, &PALETTEENTRY::peRed},
                              {format.cGreenBits, format.cGreenShift, &PALETTEENTRY::peGreen},
                              {format.cBlueBits, format.cBlueShift, &PALETTEENTRY::peBlue}};
  for (int i = 0; i < entries; ++i) {
    PALETTEENTRY& entry = palette->palPalEntry[i];
    for (const Channel& channel : channels) {
      // The channel's largest level: 3 bits give 7, 8 bits give 255.
      BYTE maximum = static_cast<BYTE>((1 << channel.bits) - 1);
      int value = (i >> channel.shift) & maximum;
      // A channel without bits has only the level 0.
      entry.*channel.level =
          maximum ? static_cast<BYTE>(static_cast<double>(value) * 255.0 / maximum) : 0;
    }
    entry.peFlags = 0;
  }
}

HPALETTE SetupPalette(HDC dc) {
  PIXELFORMATDESCRIPTOR format;
  DescribePixelFormat(dc, GetPixelFormat(dc), sizeof format, &format);
  // Only colour-index displays of at most 8 bits have a palette to set up.
  if (!(format.dwFlags & PFD_NEED_PALETTE) || format.cColorBits > 8) return nullptr;
  // One entry per colour index: 8 bits give 256 entries.
  int entries = 1 << format.cColorBits;
  // The header plus one PALETTEENTRY per index.
  size_t size = sizeof(LOGPALETTE) + static_cast<size_t>(entries) * sizeof(PALETTEENTRY);
  auto* palette = static_cast<LOGPALETTE*>(std::malloc(size));
  // An allocation failure looks to the caller just like a display with no palette.
  if (!palette) return nullptr;
  // 0x300 is the version LOGPALETTE requires.
  palette->palVersion = 0x300;
  palette->palNumEntries = static_cast<WORD>(entries);
  FillPaletteEntries(format, palette, entries);
  HPALETTE made = CreatePalette(palette);
  // Selected as a foreground palette, then realized so its colours are mapped into the system
  // palette.
  SelectPalette(dc, made, FALSE);
  RealizePalette(dc);
  // The buffer only serves the CreatePalette call.
  std::free(palette);
  return made;
}

void DestroyDemoWindow() {
  // A report shown below lets its message box deliver the window's messages, which can ask
  // for the shutdown again; that request finds this one under way and returns.
  if (shutdownStarted) return;
  shutdownStarted = true;
  // The music stops first, before any window resource goes away.
  MusicStop();
  // Deletes display lists 1 to 5 while the rendering context may still be current; it is released
  // only below.
  glDeleteLists(1, 5);
  if (fullscreen) {
    // Null settings return the display to its stored mode, undoing the CDS_FULLSCREEN switch.
    ChangeDisplaySettingsA(nullptr, 0);
    ShowCursor(TRUE);
  }
  if (hRC) {
    // The context must stop being current before it can be deleted.
    if (!wglMakeCurrent(hDC, nullptr)) ShowError("Error al deixar el DC i el RC.");
    if (!wglDeleteContext(hRC)) ShowError("Error al borrar el RC");
    hRC = nullptr;
  }
  if (hDC) {
    // The device context is released while hWnd is still a live window.
    if (!ReleaseDC(hWnd, hDC)) ShowError("Error al deixar el Device Context (DC).");
    hDC = nullptr;
  }
  if (hPalette) {
    DeleteObject(hPalette);
    hPalette = nullptr;
  }
  if (hWnd) {
    // The window goes only after its context and device context are released.
    if (!DestroyWindow(hWnd)) ShowError("No podem deixar el hWnd");
    hWnd = nullptr;
  }
  // Unregistration follows the window's destruction, since a class with live windows cannot be
  // unregistered.
  if (!UnregisterClassA(kClassName, hInstance)) ShowError("No pur desregistrar la class.");
  hInstance = nullptr;
}
