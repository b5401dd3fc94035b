// The launcher under Xvfb: every way out starts the show, with the mode the radio buttons
// chose last.
#include <ostream>
#include <string>
#include <vector>

#include "platform/resource_types.h"
#include "shell/launcher.h"
#include "ui_script.h"

namespace {

std::vector<int> commands;  // control ids of the WM_COMMAND messages the launcher received

INT_PTR CALLBACK RecordingLauncher(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) commands.push_back(LOWORD(wParam));
  return LauncherDlgProc(dialog, message, wParam, lParam);
}

struct WayOut {
  const char* name;
  std::vector<std::string> inputs;  // one step each, the last one closes the dialog
  bool fullscreenAfter;
  std::vector<int> commandsSeen;
};

// A failing case names itself instead of showing its bytes.
void PrintTo(const WayOut& wayOut, std::ostream* out) { *out << wayOut.name; }

const WayOut kWaysOut[] = {
    {"Return", {"key Return"}, false, {IDOK}},
    {"Escape", {"key Escape"}, false, {IDCANCEL}},
    {"OkButton", {"mousemove --window %W %C1 click 1"}, false, {IDOK}},
    {"CloseRequest", {kCloseRequest}, false, {IDCANCEL}},
    {"FullscreenThenReturn",
     {"mousemove --window %W %C1067 click 1", "key Return"},
     true,
     {1067, IDOK}},
    {"FullscreenThenEscape",
     {"mousemove --window %W %C1067 click 1", "key Escape"},
     true,
     {1067, IDCANCEL}},
    {"FullscreenThenCloseRequest",
     {"mousemove --window %W %C1067 click 1", kCloseRequest},
     true,
     {1067, IDCANCEL}},
    {"FullscreenThenWindowedThenOk",
     {"mousemove --window %W %C1067 click 1", "mousemove --window %W %C1066 click 1",
      "mousemove --window %W %C1 click 1"},
     false,
     {1067, 1066, IDOK}},
    // A click on the button that is already checked still notifies.
    {"WindowedAgainThenReturn",
     {"mousemove --window %W %C1066 click 1", "key Return"},
     false,
     {1066, IDOK}},
};

class LauncherWayOut : public testing::TestWithParam<WayOut> {};

TEST_P(LauncherWayOut, StartsTheShowWithTheChosenMode) {
  const WayOut& way = GetParam();
  fullscreen = false;
  commands.clear();
  // Before the first input and after each one, "Windowed" is checked exactly when
  // `fullscreen` is clear.
  auto radiosMatchChoice = [](HWND dialog) {
    EXPECT_EQ(IsDlgButtonChecked(dialog, 1066), fullscreen ? BST_UNCHECKED : BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 1067), fullscreen ? BST_CHECKED : BST_UNCHECKED);
  };
  std::vector<UiStep> steps = {{"", radiosMatchChoice}};
  for (const std::string& input : way.inputs) steps.push_back({input, radiosMatchChoice});
  INT_PTR result = 0;
  RunWithSteps(
      [&] {
        result =
            DialogBoxParamA(&programModule, MAKEINTRESOURCEA(117), nullptr, RecordingLauncher, 0);
      },
      steps);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(fullscreen, way.fullscreenAfter);
  EXPECT_EQ(commands, way.commandsSeen);
}

INSTANTIATE_TEST_SUITE_P(Launcher, LauncherWayOut, testing::ValuesIn(kWaysOut),
                         [](const testing::TestParamInfo<WayOut>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
