// The program's module: what the instance handle points at.
#include "resources/program_resources.h"

namespace {

// Pointers to the templates defined in their own files; the order here is not their numbers'
// order.
const DialogTemplate* const kDialogs[] = {&glInfoDialog, &newsDialog, &launcherDialog};
const MenuTemplate* const kMenus[] = {&programMenu};
const IconGroupTemplate* const kIconGroups[] = {&programIcon};

}  // namespace

// Each list goes with its length, computed from the array, plus the version block.
const ResourceModule programModule = {
    kDialogs,        sizeof kDialogs / sizeof kDialogs[0],
    kMenus,          sizeof kMenus / sizeof kMenus[0],
    kIconGroups,     sizeof kIconGroups / sizeof kIconGroups[0],
    &programVersion,
};
