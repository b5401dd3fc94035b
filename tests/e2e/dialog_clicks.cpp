#include "dialog_clicks.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "resources/program_resources.h"

namespace {

// The middle of control `controlId` in `dialog`, the window the program made from
// `dialogTemplate`, in pixels from the window's corner. A dialog unit's size in pixels is the
// window's size against the template's, each way.
std::pair<int, int> ControlMiddle(const WindowInfo& dialog, const DialogTemplate& dialogTemplate,
                                  int controlId) {
  for (int i = 0; i < dialogTemplate.controlCount; ++i) {
    const DialogControlTemplate& control = dialogTemplate.controls[i];
    if (control.id != controlId) continue;
    return {(2 * control.x + control.width) * dialog.width / (2 * dialogTemplate.width),
            (2 * control.y + control.height) * dialog.height / (2 * dialogTemplate.height)};
  }
  throw std::invalid_argument("no control " + std::to_string(controlId) + " in dialog " +
                              std::to_string(dialogTemplate.id));
}

static_assert(static_cast<int>(LauncherControl::kOk) == IDOK);

}  // namespace

void ClickOnLauncher(ShowProcess& show, const WindowInfo& launcher, LauncherControl control) {
  const auto [x, y] = ControlMiddle(launcher, launcherDialog, static_cast<int>(control));
  show.clickAt(launcher, x, y);
}
