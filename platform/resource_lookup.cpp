#include "platform/resource_types.h"

const DialogTemplate* FindDialogTemplate(HINSTANCE module, LPCSTR name) {
  // Templates are filed by number only.
  if (!module || !IS_INTRESOURCE(name)) return nullptr;
  int id = static_cast<int>(reinterpret_cast<UINT_PTR>(name));
  for (int i = 0; i < module->dialogCount; ++i)
    if (module->dialogs[i]->id == id) return module->dialogs[i];
  return nullptr;
}
