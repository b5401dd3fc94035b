// Destroying a window first ends the dialogs and message boxes it owns, as a cancel, so that
// none stays open on a dead owner: on plain windows, and on the demo window shut down from
// under its information dialog.
#include "shell/demo_window.h"
#include "shell/parts.h"
#include "shell/window_procedure.h"
#include "ui_script.h"

namespace {

int OwnedDialogsOf(HWND owner) {
  int count = 0;
  for (HWND window : LiveWindows())
    if (window->kind == PlatformWindow::Kind::Dialog && window->owner == owner) ++count;
  return count;
}

int OpenDialogs() { return OwnedDialogsOf(nullptr) + OwnedDialogsOf(hWnd); }

int ownedAtDestroy = -1;

LRESULT CALLBACK OwnerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) ownedAtDestroy = OwnedDialogsOf(window);
  return DefWindowProcA(window, message, wParam, lParam);
}

// A dialog that answers nothing itself, so only its owner's end can close it.
INT_PTR CALLBACK KeepOpen(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

TEST(OwnedDialogs, DestroyingTheOwnerEndsItsDialogsAsACancelFirst) {
  const struct {
    const char* name;
    INT_PTR (*open)(HWND owner);
  } cases[] = {
      {"message box",
       [](HWND owner) -> INT_PTR { return MessageBoxA(owner, "?", "box", MB_OKCANCEL); }},
      {"message box with Yes and No",
       [](HWND owner) -> INT_PTR { return MessageBoxA(owner, "?", "box", MB_YESNO); }},
      {"dialog from a template",
       [](HWND owner) {
         return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(109), owner, KeepOpen,
                                0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HWND owner = CreatePopupOf(OwnerProcedure, "DialogOwner", 200, 100, WS_VISIBLE);
    ASSERT_NE(owner, nullptr);
    ownedAtDestroy = -1;
    INT_PTR result = 0;
    RunWithSteps([&] { result = c.open(owner); },
                 {{"", [owner](HWND) { DestroyWindow(owner); }}, {"", nullptr}});
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(ownedAtDestroy, 0) << "a dialog was still open when its owner got WM_DESTROY";
    EXPECT_FALSE(IsWindow(owner));
    EXPECT_EQ(OwnedDialogsOf(owner), 0);
  }
}

TEST(OwnedDialogs, QuitCommandUnderTheInformationDialogEndsTheShow) {
  ASSERT_EQ(CreateDemoWindow("owned dialogs", 800, 600, 16, false), 1);
  HWND demoWindow = hWnd;
  RunWithSteps([demoWindow] { SendMessageA(demoWindow, WM_COMMAND, 40002, 0); },
               {{"", [demoWindow](HWND) { SendMessageA(demoWindow, WM_COMMAND, 40001, 0); }},
                {"", nullptr}});
  EXPECT_EQ(hWnd, nullptr);
  EXPECT_EQ(OwnedDialogsOf(demoWindow), 0) << "the information dialog outlived the show";
  EXPECT_EQ(OpenDialogs(), 0);
  MSG message;
  EXPECT_FALSE(GetMessageA(&message, nullptr, 0, 0)) << "the show posts its quit";
  EXPECT_EQ(message.wParam, 0u) << "and exits with 0";
}

}  // namespace
