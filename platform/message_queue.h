// The thread's message queue: posted messages, the quit flag, generated paint messages, and
// the modal loops of dialogs and message boxes.
#pragma once

#include <functional>

#include "platform/win32.h"

// Takes the next message for any window, waiting for X events while there is none. Paint
// messages are generated for visible windows with a pending update when nothing is queued.
// With leaveQuit set, a pending quit is left for the outer loop (modal loops use this).
// Returns false only for the quit message, which is then taken.
bool TakeNextMessage(MSG* message, bool leaveQuit);

// Runs a nested loop that dispatches every message of the thread, paint messages for other
// windows included, until finished() holds. A pending quit stays pending. While it runs,
// keyboard and close requests to top-level windows other than `modalWindow` are dropped.
void RunModalLoop(HWND modalWindow, const std::function<bool()>& finished);

// True while a modal loop blocks input to `window`.
bool IsInputBlocked(HWND window);

// Drops every queued message addressed to a window that is being destroyed.
void ForgetMessagesFor(HWND window);
