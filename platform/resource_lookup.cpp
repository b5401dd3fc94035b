#include "platform/resource_types.h"
#include "platform/win32_user.h"

// The program is the only module, and it holds the resources.
HMODULE GetModuleHandleA(LPCSTR moduleName) { return moduleName ? nullptr : &programModule; }

const DialogTemplate* FindDialogTemplate(HINSTANCE module, LPCSTR name) {
  // Templates are filed by number only.
  if (!module || !IS_INTRESOURCE(name)) return nullptr;
  int id = static_cast<int>(reinterpret_cast<UINT_PTR>(name));
  for (int i = 0; i < module->dialogCount; ++i)
    if (module->dialogs[i]->id == id) return module->dialogs[i];
  return nullptr;
}
