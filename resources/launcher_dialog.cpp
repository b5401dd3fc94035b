// Template 117: the launcher that asks for the screen mode before the show starts.
#include "resources/program_resources.h"

namespace {

// Every control of the launcher is a visible child.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// Bordered, centred title text that starts a new control group.
constexpr DWORD kTitleStatic =
    kChild | SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX | WS_BORDER | WS_GROUP;
// Automatic radio buttons: the two mode buttons share one group, so checking one clears the other.
constexpr DWORD kModeRadio = kChild | BS_AUTORADIOBUTTON | BS_LEFT | BS_VCENTER | BS_FLAT;

// Ids 1066 and 1067 are the launcher's windowed and full-screen buttons; the launcher checks 1066
// first, and OK (or Esc) ends the dialog and starts the show.
const DialogControlTemplate kControls[] = {
    {IDOK, "button", "&Tiiiiiiira pa lante! :)", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 77, 141,
     107, 14},
    {-1, "static", "PELUX DEMOS", kTitleStatic, WS_EX_TRANSPARENT, 79, 7, 103, 18},
    {-1, "button", "Modo de Pantalla?", kFrameStyle, 0, 7, 52, 157, 43},
    {1066, "button", "Windowed", kModeRadio, 0, 24, 63, 88, 13},
    {1067, "button", "Fullscreen - 800 x 600 x 16", kModeRadio, 0, 24, 77, 127, 11},
    {-1, "static", "MORVANTS by Ondrix - Varmund", kTitleStatic, WS_EX_TRANSPARENT, 59, 28, 140,
     18},
    {-1, "static",
     "Si quieres salir pulsa ESC en la demo... ahora... ya no hay marcha atras! :) ... JUAS JUAS "
     "JUAS!!!",
     kChild | SS_RIGHT | WS_GROUP, 0, 46, 108, 212, 22},
};

}  // namespace

// Template 117 in Spanish, centred, with a caption but no system menu, so it has no close box.
const DialogTemplate launcherDialog = {
    117,
    LANGUAGE_SPANISH_MODERN,
    true,
    "My Demo Launcher! :)",
    WS_POPUP | WS_CAPTION | DS_SETFONT | DS_CENTER,
    WS_EX_STATICEDGE,
    50,
    50,
    265,
    162,
    "MS Sans Serif",
    8,
    kControls,
    sizeof kControls / sizeof kControls[0],
};
