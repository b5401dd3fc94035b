/*
 * Emulates a thread's message queue on top of X event pumping. PostMessageA appends to a deque and
 * PostQuitMessage sets a flag. TakeNextMessage serves the deque first, then the quit, then a
 * generated WM_PAINT for a window with a pending update, and otherwise waits for events.
 * SendMessageA and DispatchMessageA call the window procedure directly. RunModalLoop keeps a stack
 * of modal windows that IsInputBlocked reads.
 */
#include "platform/message_queue.h"

#include <algorithm>
#include <deque>

#include "platform/window_record.h"
#include "platform/x_display.h"

namespace {

std::deque<MSG> posted;
bool quitPending = false;
int quitCode = 0;
std::vector<HWND> modalWindows;  // innermost last

MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG made{};
  made.hwnd = window;
  made.message = message;
  made.wParam = wParam;
  made.lParam = lParam;
  // Each message is stamped with timeGetTime() when it is made, so a posted message carries the
  // time it was posted, not the time it was taken.
  made.time = timeGetTime();
  return made;
}

// A window with a pending update gets a paint message whenever nothing else is queued.
HWND WindowNeedingPaint() {
  for (HWND window : LiveWindows())
    if (window->visible && window->updatePending) return window;
  return nullptr;
}

}  // namespace

bool TakeNextMessage(MSG* message, bool leaveQuit) {
  for (;;) {
    // Events that have already arrived are handled without waiting before the queue is read,
    // because handling them may post messages or mark windows for update.
    PumpEvents(false);
    if (!posted.empty()) {
      *message = posted.front();
      posted.pop_front();
      return true;
    }
    // Messages posted before the quit are still delivered before it. Paint comes last, so it
    // happens only when nothing else is waiting.
    if (quitPending && !leaveQuit) {
      quitPending = false;
      *message = MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(quitCode), 0);
      return false;
    }
    if (HWND window = WindowNeedingPaint()) {
      *message = MakeMessage(window, WM_PAINT, 0, 0);
      return true;
    }
    PumpEvents(true);
  }
}

BOOL GetMessageA(MSG* message, HWND, UINT, UINT) {
  return TakeNextMessage(message, false) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessageA(const MSG* message) {
  if (!IsLiveWindow(message->hwnd) || !message->hwnd->procedure) return 0;
  return message->hwnd->procedure(message->hwnd, message->message, message->wParam,
                                  message->lParam);
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!IsLiveWindow(window)) return FALSE;
  posted.push_back(MakeMessage(window, message, wParam, lParam));
  return TRUE;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!IsLiveWindow(window) || !window->procedure) return 0;
  return window->procedure(window, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
  quitPending = true;
  quitCode = exitCode;
}

void RunModalLoop(HWND modalWindow, const std::function<bool()>& finished) {
  modalWindows.push_back(modalWindow);
  MSG message;
  while (!finished()) {
    // With leaveQuit set, the quit branch is skipped, so every message taken here is dispatched.
    // finished() is tested only between messages.
    if (TakeNextMessage(&message, true)) DispatchMessageA(&message);
  }
  modalWindows.pop_back();
}

bool IsInputBlocked(HWND window) {
  if (!window->enabled) return true;
  // When modal loops are nested, only the innermost modal window takes input; outer modal windows
  // are blocked as well.
  return !modalWindows.empty() && modalWindows.back() != window;
}

void ForgetMessagesFor(HWND window) {
  posted.erase(std::remove_if(posted.begin(), posted.end(),
                              [window](const MSG& m) { return m.hwnd == window; }),
               posted.end());
}
