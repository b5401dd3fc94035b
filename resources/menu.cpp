// Menu 101: lists the window commands. The window never attaches it.
#include "resources/program_resources.h"

namespace {

// Each item is a level (0 on the bar, 1 under the last level-0 item), its text and command id;
// "&NEWS!!" is a bar item that sends 40015 itself, while 40002 opens the OpenGL information
// dialog.
const MenuItemTemplate kItems[] = {
    {0, "&Arxiu", 0},    {1, "&Obrir", 40016},       {1, "&Pirar!", 40001},
    {0, "&Vista", 0},    {1, "&Perspectiva", 40011}, {1, "&Ortogonal", 40014},
    {0, "&Llums", 0},    {1, "&Activar", 40019},     {1, "&Desactivar", 40020},
    {0, "&Moviment", 0}, {1, "&AutoMatic", 40017},   {1, "&Tecles", 40018},
    {0, "&Help!", 0},    {1, "&About", 40002},       {0, "&NEWS!!", 40015},
};

}  // namespace

// Menu 101, filed under US English.
const MenuTemplate programMenu = {
    101,
    LANGUAGE_ENGLISH_US,
    kItems,
    sizeof kItems / sizeof kItems[0],
};
