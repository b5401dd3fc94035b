// While a modal dialog or chooser is open its owner takes no input.
#pragma once

#include "platform/win32_user.h"

// Disables the owner for its lifetime, if it is a live window enabled now, and re-enables it
// at the end (nothing happens then if the owner was destroyed meanwhile).
class OwnerDisabled {
 public:
  explicit OwnerDisabled(HWND owner) : owner(owner && IsWindowEnabled(owner) ? owner : nullptr) {
    if (this->owner) EnableWindow(this->owner, FALSE);
  }
  ~OwnerDisabled() {
    if (owner) EnableWindow(owner, TRUE);
  }
  OwnerDisabled(const OwnerDisabled&) = delete;
  OwnerDisabled& operator=(const OwnerDisabled&) = delete;

 private:
  HWND owner;
};
