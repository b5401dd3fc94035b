// Template 102: the OpenGL information dialog (implementation strings and recorded errors).
#include "resources/program_resources.h"

namespace {

const DialogControlTemplate kControls[] = {
    {IDOK, "button", "OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 111, 272, 50,
     14},
    {1000, "static", "vendor", kTextStyle, 0, 61, 52, 153, 8},
    {-1, "button", "glGetString", kFrameStyle, 0, 7, 36, 264, 110},
    {-1, "static", "Vendor:", kTextStyle, 0, 13, 52, 26, 8},
    {-1, "static", "Renderer:", kTextStyle, 0, 13, 62, 32, 8},
    {-1, "static", "Versió:", kTextStyle, 0, 13, 74, 22, 8},
    {-1, "static", "Extensions soportades:", kTextStyle, 0, 13, 92, 74, 8},
    {1001, "static", "Renderer", kTextStyle, 0, 61, 63, 152, 8},
    {1002, "static", "Version", kTextStyle, 0, 61, 75, 150, 8},
    {1003, "static", "Extensions", kTextStyle, 0, 97, 91, 168, 49},
    {-1, "button", "gluGetString", kFrameStyle, 0, 7, 149, 264, 55},
    {-1, "static", "Version:", kTextStyle, 0, 15, 169, 35, 8},
    {-1, "static", "Extensions:", kTextStyle, 0, 15, 185, 37, 8},
    {1005, "static", "Version", kTextStyle, 0, 61, 169, 153, 8},
    {1006, "static", "Extensions", kTextStyle, 0, 61, 185, 153, 11},
    {-1, "button", "Errors", kFrameStyle, 0, 7, 206, 264, 64},
    {1007, "static", "", kTextStyle, 0, 13, 225, 89, 8},
    {1008, "static", "", kTextStyle, 0, 13, 241, 89, 8},
    {1009, "static", "", kTextStyle, 0, 14, 257, 89, 8},
    {1010, "static", "", kTextStyle, 0, 113, 225, 103, 8},
    {1011, "static", "", kTextStyle, 0, 113, 241, 103, 8},
    {1012, "static", "", kTextStyle, 0, 113, 257, 103, 8},
    {-1, "static", "PROGRAMA POCO CHORRA :P", kTextStyle, 0, 7, 7, 200, 9},
};

}  // namespace

// Template 102, filed under US English, captioned "About OpenGL", a modal frame with a system
// menu, 278 by 311 units in 8-point MS Sans Serif; the control count comes from the array, so a
// control added to kControls needs no other change.
const DialogTemplate glInfoDialog = {
    102,
    LANGUAGE_ENGLISH_US,
    false,
    "About OpenGL",
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,
    0,
    0,
    278,
    311,
    "MS Sans Serif",
    8,
    kControls,
    sizeof kControls / sizeof kControls[0],
};
