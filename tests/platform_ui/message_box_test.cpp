// Message boxes under Xvfb: the buttons each style offers, the keys and the close command,
// the exact caption and text, the bell, a box's place above the demo window, the full-screen
// window's picture sent again before a box shows, and the program's hidden pointer over it.
#include "drawn_before_map.h"
#include "ui_script.h"
// clang-format off
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
// clang-format on
#include <poll.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kTextId = 0xFFFF;

// The caption as the X server holds it, and the text as the box's text control holds it.
void ExpectCaptionAndText(HWND box, const std::string& caption, const std::string& text) {
  char* name = nullptr;
  ASSERT_TRUE(XFetchName(PlatformDisplay(), fl_xid(box->flWindow), &name));
  EXPECT_EQ(std::string(name), caption);
  XFree(name);
  char shown[256];
  GetDlgItemTextA(box, kTextId, shown, sizeof shown);
  EXPECT_EQ(std::string(shown), text);
}

struct BoxCase {
  const char* name;
  UINT style;
  std::vector<std::string> inputs;  // after the first check; the last one answers the box
  int answer;
};

// A failing case names itself instead of showing its bytes.
void PrintTo(const BoxCase& box, std::ostream* out) { *out << box.name; }

const BoxCase kBoxCases[] = {
    {"YesNoReturnIsYes", MB_YESNO | MB_ICONQUESTION, {"key Return"}, IDYES},
    // Esc and the close command do nothing in a Yes/No box; Tab moves to No, Return presses it.
    {"YesNoIgnoresEscapeAndClose",
     MB_YESNO | MB_ICONQUESTION,
     {"key Escape", kCloseRequest, "key Tab Return"},
     IDNO},
    {"OkCancelEscapeIsCancel", MB_OKCANCEL | MB_ICONASTERISK, {"key Escape"}, IDCANCEL},
    {"OkCancelReturnIsOk", MB_OKCANCEL | MB_ICONHAND, {"key Return"}, IDOK},
    {"OkCancelClickOnCancel", MB_OKCANCEL, {"mousemove --window %W %C2 click 1"}, IDCANCEL},
    {"OkEscapeIsOk", MB_OK | MB_ICONEXCLAMATION, {"key Escape"}, IDOK},
    {"OkCloseIsOk", MB_OK | MB_ICONEXCLAMATION, {kCloseRequest}, IDOK},
};

class MessageBoxAnswer : public testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxAnswer, ReturnsTheButtonPressed) {
  const BoxCase& boxCase = GetParam();
  // A final line break shows as an empty last line; the text is kept as given.
  const std::string text = "BASS version 0.8 was not loaded\n";
  std::vector<UiStep> steps = {{"", [&](HWND box) { ExpectCaptionAndText(box, "Error", text); }}};
  for (const std::string& input : boxCase.inputs)
    steps.push_back({input, [](HWND box) { EXPECT_FALSE(box->dialogEnded); }});
  int answer = 0;
  RunWithSteps([&] { answer = MessageBoxA(nullptr, text.c_str(), "Error", boxCase.style); }, steps);
  EXPECT_EQ(answer, boxCase.answer);
}

INSTANTIATE_TEST_SUITE_P(Styles, MessageBoxAnswer, testing::ValuesIn(kBoxCases),
                         [](const testing::TestParamInfo<BoxCase>& info) {
                           return std::string(info.param.name);
                         });

// A stand-in for the demo window: it never validates, so paints keep coming whenever the
// queue is empty; it counts the keys it gets and runs `onPaint` with each paint's number.
int paints = 0;
int keys = 0;
std::function<void(int)> onPaint;

LRESULT CALLBACK PaintingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    onPaint(++paints);
    return 0;
  }
  if (message == WM_KEYDOWN) ++keys;
  return DefWindowProcA(window, message, wParam, lParam);
}

TEST(MessageBox, FramesGoOnBehindAnUnownedBoxThatStaysAboveTheShowAndBlocksItsKeys) {
  HWND show = CreatePopupOf(PaintingProcedure, "PaintingWindow", 320, 240, WS_VISIBLE);
  ASSERT_NE(show, nullptr);
  // The paints themselves drive the box: only frames drawn behind it get it answered.
  onPaint = [show](int paint) {
    HWND box = ui_script::OpenDialog();
    if (!box) return;
    if (paint == 20) {
      Window stackedAbove = 0;
      XGetTransientForHint(PlatformDisplay(), fl_xid(box->flWindow), &stackedAbove);
      EXPECT_EQ(stackedAbove, show->xWindow);
      ui_script::RunInput("key --window " + std::to_string(show->xWindow) + " Escape", box);
    }
    if (paint == 40) {
      EXPECT_EQ(keys, 0);
      ui_script::RunInput("key Return", box);
    }
  };
  alarm(60);
  int answer = MessageBoxA(nullptr, "Can't play the file", "Error", MB_OK | MB_ICONEXCLAMATION);
  alarm(0);
  EXPECT_EQ(answer, IDOK);
  EXPECT_GE(paints, 40);
  EXPECT_TRUE(IsWindowEnabled(show));
  onPaint = [](int) {};
  DestroyWindow(show);
}

// weston puts a full-screen window back above every other window at its second picture after
// its map; a show that had drawn once when its box came would hide the box at its next frame.
// So the full-screen window sends its picture again before the box shows: the X server reports
// drawing into it (by the program alone, since nothing else draws into it) ahead of the box's map.
TEST(MessageBox, HasTheFullScreenWindowSendItsPictureAgainBeforeItShows) {
  Screen* screen = DefaultScreenOfDisplay(PlatformDisplay());
  HWND show = CreatePopupOf(DefWindowProcA, "FullScreenWindow", WidthOfScreen(screen),
                            HeightOfScreen(screen), WS_VISIBLE);
  ASSERT_NE(show, nullptr);
  DrawnBeforeMapWatch watch(PlatformDisplay(), show->xWindow);
  ASSERT_EQ(watch.failure(), "");

  RunWithSteps([] { MessageBoxA(nullptr, "Can't play the file", "Error", MB_OK); },
               {{"", [&](HWND) { EXPECT_TRUE(watch.DrawnIntoBeforeAnotherWindowMaps(kPatience)); }},
                {"key Return", nullptr}});
  DestroyWindow(show);
}

TEST(MessageBeep, RingsTheDisplaysBell) {
  Display* listener = XOpenDisplay(nullptr);
  ASSERT_NE(listener, nullptr);
  int opcode, xkbEvent, xkbError, major = XkbMajorVersion, minor = XkbMinorVersion;
  ASSERT_TRUE(XkbQueryExtension(listener, &opcode, &xkbEvent, &xkbError, &major, &minor));
  XkbSelectEvents(listener, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
  XSync(listener, False);

  EXPECT_TRUE(MessageBeep(MB_ICONEXCLAMATION));

  bool rang = false;
  pollfd connection = {ConnectionNumber(listener), POLLIN, 0};
  while (!rang && (XPending(listener) || poll(&connection, 1, 2000) > 0)) {
    XEvent event;
    XNextEvent(listener, &event);
    rang = event.type == xkbEvent &&
           reinterpret_cast<XkbEvent*>(&event)->any.xkb_type == XkbBellNotify;
  }
  EXPECT_TRUE(rang);
  XCloseDisplay(listener);
}

// Whether the pointer the server shows now is blank (every pixel transparent).
bool PointerIsBlank() {
  XSync(PlatformDisplay(), False);
  XFixesCursorImage* image = XFixesGetCursorImage(PlatformDisplay());
  if (!image) return false;
  bool blank = true;
  for (int i = 0; i < image->width * image->height; ++i)
    if (image->pixels[i] >> 24) blank = false;
  XFree(image);
  return blank;
}

// The cursor counter is the program's: hiding the pointer (a full-screen show) hides it over
// the program's boxes too, before or while they are open, and showing it again shows it.
TEST(MessageBox, ThePointerIsHiddenOverItWhileTheProgramHidesIt) {
  const std::string pointAtBox = "mousemove --sync --window %W 5 5";
  EXPECT_EQ(ShowCursor(FALSE), -1);
  RunWithSteps([] { MessageBoxA(nullptr, "hidden", "Error", MB_OK); },
               {{pointAtBox, [](HWND) { EXPECT_TRUE(PointerIsBlank()) << "hidden before"; }},
                {"", [](HWND) { ShowCursor(TRUE); }},
                {"", [](HWND) { EXPECT_FALSE(PointerIsBlank()) << "shown again"; }},
                {"", [](HWND) { ShowCursor(FALSE); }},
                {"", [](HWND) { EXPECT_TRUE(PointerIsBlank()) << "hidden while open"; }},
                {"key Return", nullptr}});
  EXPECT_EQ(ShowCursor(TRUE), 0);
}

}  // namespace
