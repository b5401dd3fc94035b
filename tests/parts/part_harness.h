// Drives a part renderer frame by frame in a real context and records what each frame
// drew. Every list-id global the parts read is pointed at a marker list that reports its
// own name and the colour current at the call, so a frame's record is the ordered list of
// meshes and images it called, plus the geometry it sent itself.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "gl_test_context.h"
#include "images/texture_lists.h"
#include "models/credits_models.h"
#include "models/greetings_models.h"
#include "models/intro_models.h"
#include "models/primitive_models.h"
#include "models/prop_models.h"
#include "models/scroller_models.h"
#include "shell/parts.h"
#include "shell/settings.h"

struct ListCall {
  std::string name;
  int r, g, b;  // current colour at the call
  // Polygons the renderer sent itself after this call and before the next one, in eye
  // coordinates.
  std::vector<std::vector<FeedbackVertex>> polygonsAfter;
};

struct DrawnFrame {
  int result;
  std::vector<ListCall> calls;
  bool texturing;  // GL_TEXTURE_2D as the frame left it

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const ListCall& call : calls) names.push_back(call.name);
    return names;
  }
};

class PartHarness {
 public:
  PartHarness() {
    if (!context_.ok()) {
      ADD_FAILURE() << "no OpenGL context on $DISPLAY";
      return;
    }
    // So that nothing a part draws is clipped away.
    LoadFeedbackView();
    for (size_t i = 0; i < markers_.size(); ++i) {
      *markers_[i].second = static_cast<int>(glGenLists(1));
      glNewList(static_cast<GLuint>(*markers_[i].second), GL_COMPILE);
      glPassThrough(static_cast<GLfloat>(i));
      glBegin(GL_POINTS);
      glVertex3f(0, 0, 0);
      glEnd();
      glEndList();
    }
  }

  // One frame as the frame step draws it, at show time t.
  DrawnFrame Frame(int (*part)(), DWORD t = 0) {
    demoTime = t;
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    DrawnFrame frame;
    frame.result = part();
    const GLint used = glRenderMode(GL_RENDER);
    EXPECT_GE(used, 0) << "feedback buffer overflowed";
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1) << "modelview stack left unbalanced";
    frame.texturing = glIsEnabled(GL_TEXTURE_2D);
    Parse(buffer.data(), used, frame);
    return frame;
  }

 private:
  void Parse(const GLfloat* buffer, GLint used, DrawnFrame& frame) {
    for (GLint at = 0; at < used;) {
      const GLint token = static_cast<GLint>(buffer[at++]);
      if (token == GL_PASS_THROUGH_TOKEN) {
        frame.calls.push_back({markers_[static_cast<size_t>(buffer[at++])].first, 0, 0, 0, {}});
      } else if (token == GL_POINT_TOKEN) {
        // The marker's point: the colour in effect when the list was called.
        const FeedbackVertex v = DecodeFeedbackVertex(&buffer[at]);
        at += kFeedbackVertexFloats;
        ListCall& call = frame.calls.back();
        call.r = static_cast<int>(std::lround(v.r * 255));
        call.g = static_cast<int>(std::lround(v.g * 255));
        call.b = static_cast<int>(std::lround(v.b * 255));
      } else if (token == GL_POLYGON_TOKEN) {
        const int corners = static_cast<int>(buffer[at++]);
        std::vector<FeedbackVertex> polygon;
        for (int i = 0; i < corners; ++i, at += kFeedbackVertexFloats)
          polygon.push_back(DecodeFeedbackVertex(&buffer[at]));
        if (frame.calls.empty()) {
          ADD_FAILURE() << "geometry before any list call";
        } else {
          frame.calls.back().polygonsAfter.push_back(polygon);
        }
      } else {
        ADD_FAILURE() << "unexpected feedback token " << token;
        return;
      }
    }
  }

  GlTestContext context_;
  const std::vector<std::pair<std::string, int*>> markers_ = {
      {"listIntroCorner1", &listIntroCorner1},
      {"listIntroCorner2", &listIntroCorner2},
      {"listIntroCorner3", &listIntroCorner3},
      {"listIntroCorner4", &listIntroCorner4},
      {"listIntroCore", &listIntroCore},
      {"listCube", &listCube},
      {"listBackdrop", &listBackdrop},
      {"listScrollText1", &listScrollText1},
      {"listScrollTube", &listScrollTube},
      {"listScrollText2", &listScrollText2},
      {"listPropRoom", &listPropRoom},
      {"listCreditsText1", &listCreditsText1},
      {"listCreditsText2", &listCreditsText2},
      {"listGreet1", &listGreet1},
      {"listGreet2", &listGreet2},
      {"listGreet3", &listGreet3},
      {"listGreet4", &listGreet4},
      {"listGreet5", &listGreet5},
      {"listGreet6", &listGreet6},
      {"listGreet7", &listGreet7},
      {"listGreet8", &listGreet8},
      {"listGreet9", &listGreet9},
      {"texTitle", &texTitle},
      {"texLyrics1", &texLyrics1},
      {"texLyrics2", &texLyrics2},
      {"texLyrics3", &texLyrics3},
      {"texLyrics4", &texLyrics4},
      {"texLyrics5", &texLyrics5},
      {"texCredits1", &texCredits1},
      {"texCredits2", &texCredits2},
      {"texGreet1", &texGreet1},
      {"texGreet2", &texGreet2},
      {"texGreet3", &texGreet3},
      {"texGreet4", &texGreet4},
      {"texGreet5", &texGreet5},
      {"texBcn01", &texBcn01},
  };
};

// Part state is set when the program loads and never reset, so every scenario runs in a
// child process of its own that starts from the loaded state. A death-test child's own
// failures do not reach the report, so the child collects them, writes them to stderr,
// where the parent shows them, and exits with status 1 if there were any.
template <typename Scenario>
void RunFromLoad(Scenario scenario) {
  EXPECT_EXIT(
      {
        testing::TestPartResultArray results;
        {
          testing::ScopedFakeTestPartResultReporter collector(
              testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
          scenario();
        }
        int failures = 0;
        for (int i = 0; i < results.size(); ++i) {
          const testing::TestPartResult& result = results.GetTestPartResult(i);
          if (!result.failed()) continue;
          ++failures;
          std::fprintf(stderr, "%s:%d: %s\n", result.file_name() ? result.file_name() : "?",
                       result.line_number(), result.message());
        }
        std::exit(failures ? 1 : 0);
      },
      testing::ExitedWithCode(0), "");
}
