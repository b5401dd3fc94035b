// The information and news dialogs, opened by window commands 40002 and 40015 sent to a
// window of the demo's procedure, on a real Mesa context under Xvfb.
#include "ui_script.h"
// clang-format off
#include <GL/gl.h>
#include <GL/glu.h>
// clang-format on

#include <ostream>
#include <string>
#include <vector>

#include "gl_test_context.h"
#include "shell/demo_window.h"
#include "shell/window_procedure.h"

namespace {

// The demo's window procedure, except that destroying this window ends no show.
LRESULT CALLBACK DemoWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) return 0;
  return DemoWndProc(window, message, wParam, lParam);
}

class InfoDialogs : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gl_.ok());
    hInstance = GetModuleHandleA(nullptr);
    window_ = CreatePopupOf(DemoWindowProcedure, "DemoStandIn", 800, 600);
    ASSERT_NE(window_, nullptr);
    while (glGetError() != GL_NO_ERROR) {
    }
  }
  void TearDown() override { DestroyWindow(window_); }

  // Sends the command; the steps run while the dialog it opens is open, and the owner must
  // be disabled all that time.
  void RunCommand(WORD command, std::vector<UiStep> steps) {
    for (UiStep& step : steps) {
      auto check = step.check;
      HWND owner = window_;
      step.check = [check, owner](HWND dialog) {
        EXPECT_FALSE(IsWindowEnabled(owner));
        if (check) check(dialog);
      };
    }
    RunWithSteps([&] { SendMessageA(window_, WM_COMMAND, command, 0); }, steps);
    EXPECT_TRUE(IsWindowEnabled(window_));
  }

  GlTestContext gl_;
  HWND window_ = nullptr;
};

std::string TextOf(HWND dialog, int id) {
  char text[8192];
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

std::string String(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }
std::string GluString(GLenum name) { return reinterpret_cast<const char*>(gluGetString(name)); }
std::string ErrorText(GLenum error) { return reinterpret_cast<const char*>(gluErrorString(error)); }

void StillOpen(HWND dialog) { EXPECT_FALSE(dialog->dialogEnded); }

struct ErrorCase {
  const char* name;
  void (*record)();
  std::vector<GLenum> shown;  // the error lines that get a text, in order
};

// A failing case names itself instead of showing its bytes.
void PrintTo(const ErrorCase& error, std::ostream* out) { *out << error.name; }

const ErrorCase kErrorCases[] = {
    {"NoError", [] {}, {GL_NO_ERROR}},
    // Mesa keeps one error flag: the first error stays recorded, later ones are dropped.
    {"ErrorsRecorded",
     [] {
       glEnable(0x1234);
       glPopMatrix();
     },
     {GL_INVALID_ENUM, GL_NO_ERROR}},
};

class GlInfoErrors : public InfoDialogs, public testing::WithParamInterface<ErrorCase> {};

TEST_P(GlInfoErrors, ShowsTheImplementationAndTheRecordedErrorsAndIgnoresEscape) {
  const ErrorCase& errorCase = GetParam();
  std::vector<std::string> expected = {String(GL_VENDOR),      String(GL_RENDERER),
                                       String(GL_VERSION),     String(GL_EXTENSIONS),
                                       GluString(GLU_VERSION), GluString(GLU_EXTENSIONS)};
  const int ids[] = {1000, 1001, 1002, 1003, 1005, 1006};
  std::vector<std::string> errorLines(6);
  for (size_t i = 0; i < errorCase.shown.size(); ++i) errorLines[i] = ErrorText(errorCase.shown[i]);
  errorCase.record();

  RunCommand(40002, {{"",
                      [&](HWND dialog) {
                        for (int i = 0; i < 6; ++i) EXPECT_EQ(TextOf(dialog, ids[i]), expected[i]);
                        for (int i = 0; i < 6; ++i)
                          EXPECT_EQ(TextOf(dialog, 1007 + i), errorLines[i]) << "line " << i;
                      }},
                     {"key Escape", StillOpen},
                     {"key Return", nullptr}});
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

INSTANTIATE_TEST_SUITE_P(Errors, GlInfoErrors, testing::ValuesIn(kErrorCases),
                         [](const testing::TestParamInfo<ErrorCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(InfoDialogs, InformationDialogClosesOnItsCloseBox) {
  RunCommand(40002, {{"", nullptr}, {kCloseRequest, nullptr}});
}

TEST_F(InfoDialogs, NewsDialogIgnoresEscapeAndClosesOnReturn) {
  RunCommand(40015, {{"key Escape", StillOpen}, {"key Return", nullptr}});
}

TEST_F(InfoDialogs, NewsDialogClosesOnACloseRequest) {
  RunCommand(40015, {{"", nullptr}, {kCloseRequest, nullptr}});
}

TEST_F(InfoDialogs, NewsDialogResizesWithControlsInPlaceAndClosesOnItsButton) {
  RunCommand(40015, {{"windowsize --sync %W 600 700",
                      [](HWND dialog) {
                        EXPECT_EQ(dialog->flWindow->w(), 600);
                        EXPECT_EQ(dialog->flWindow->h(), 700);
                        for (HWND control : dialog->controls) {
                          EXPECT_EQ(control->flWidget->x(), control->x);
                          EXPECT_EQ(control->flWidget->y(), control->y);
                          EXPECT_EQ(control->flWidget->w(), control->clientWidth);
                          EXPECT_EQ(control->flWidget->h(), control->clientHeight);
                        }
                      }},
                     {"mousemove --window %W %C1 click 1", nullptr}});
}

}  // namespace
