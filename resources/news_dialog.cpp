// Template 109: the change log, newest version at the top. Controls stand in the order the
// log was written down, not in screen order.
#include "resources/program_resources.h"

namespace {

const DialogControlTemplate kControls[] = {
    {IDOK, "button", "Poh vale... i?!?", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0,
     204, 1, 65, 14},
    {-1, "button", "Versió 0.0.2a", kFrameStyle, 0, 13, 265, 240, 57},
    {-1, "static",
     "-> Puc importar arxius ASCII de 3DMax (amb un petit truquillo... :P) - Ademes, ha de ser "
     "qualsevol figura de no mes de 8 vertex ...                      :P egh lo que hay!",
     kTextStyle, 0, 21, 276, 227, 28},
    {-1, "static", "-> Hi ha ocultacio de cares.", kTextStyle, 0, 21, 308, 125, 10},
    {-1, "button", "Versió 0.0.0.01a", kFrameStyle, 0, 13, 323, 240, 30},
    {-1, "static", "-> Mis pinitos en 3D... ja és algo!", kTextStyle, 0, 18, 337, 125, 10},
    {-1, "button", "Versió 0.0.21a", kFrameStyle, 0, 13, 215, 239, 48},
    {-1, "static",
     "-> uala q forrrt!! 2 versions en una hora!!! bueno... Ara ja podem alternar entre Vista en "
     "perspectiva i Ortogonal.",
     kTextStyle, 0, 21, 225, 226, 17},
    {-1, "static", "-> Ara puc pillar un porrazo de vertex!! :PP", kTextStyle, 0, 21, 249, 208, 12},
    {-1, "button", "Versió 0.0.22a", kFrameStyle, 0, 13, 180, 239, 32},
    {-1, "static",
     "-> Puc pillar qualsevol tipus d'arxiu ASCII :) pero sense textures encara :( La unica "
     "limitacio ara esta en la memoria del sistema :)",
     kTextStyle, 0, 21, 191, 228, 16},
    {-1, "button", "Versió 0.0.23a", kFrameStyle, 0, 13, 100, 240, 78},
    {-1, "static",
     "-> Ara ja es pot posar moviment automàtic per si algu vol posar-sho com a salva pantalles :)",
     kTextStyle, 0, 22, 116, 226, 17},
    {-1, "static", "-> Corregits totalment els problemes de memòria (espero) :P", kTextStyle, 0, 22,
     153, 224, 11},
    {-1, "static", "-> Podem seleccionar el arxiu a obrir i ja tenim iconillo!!!", kTextStyle, 0,
     22, 164, 206, 13},
    {-1, "static",
     "-> Despres de una llarga sessió de \"brainstorming\" amb el Varmund, hem aconseguit tenir "
     "varis objectes per pantalla!!!",
     kTextStyle, 0, 22, 132, 226, 17},
    {-1, "button", "Versió 0.0.24a", kFrameStyle, 0, 13, 66, 238, 34},
    {-1, "static",
     "-> Ara ja podem agafar figures amb mapping coordinates... tot i q encara no ho utilitzo.. al "
     "menys el programa no peta! :)",
     kTextStyle, 0, 22, 73, 226, 17},
    {-1, "button", "Versió 0.0.25a", kFrameStyle, 0, 13, 12, 238, 52},
    {-1, "static", "-> Corregits TOTS (ara si) els problemes de memòria!!)", kTextStyle, 0, 22, 42,
     226, 9},
    {-1, "static", "-> Podem Activar / Desactivar les llums!!", kTextStyle, 0, 22, 51, 226, 9},
    {-1, "static",
     "-> Tenim un contador de frames (pa q veas lo q tira esa aceleradora q tha cosato 60 "
     "papeles!)  :PP",
     kTextStyle, 0, 22, 22, 226, 17},
};

}  // namespace

// A sizing border and no close box; nothing reacts to a resize.
const DialogTemplate newsDialog = {
    109,
    LANGUAGE_SPANISH_MODERN,
    false,
    "Les Newwwws!!!",
    WS_POPUP | WS_CAPTION | WS_THICKFRAME | DS_SETFONT,
    0,
    0,
    0,
    276,
    360,
    "MS Sans Serif",
    8,
    kControls,
    sizeof kControls / sizeof kControls[0],
};
