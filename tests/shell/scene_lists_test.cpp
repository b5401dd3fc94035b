// The display lists the scene set-up compiles, as a fresh context numbers them: every builder
// in its place, so the shutdown's deletion of lists 1 to 5 takes the three primitives and the
// first two glyphs.
#include <gtest/gtest.h>

#include <string>

#include "images/texture_lists.h"
#include "models/credits_models.h"
#include "models/glyph_models.h"
#include "models/greetings_models.h"
#include "models/intro_models.h"
#include "models/primitive_models.h"
#include "models/prop_models.h"
#include "models/scroller_models.h"
#include "shell/demo_window.h"
#include "shell/scene.h"
#include "tests/audio/alsa_capture.h"

namespace {

struct BuilderLists {
  const char* builder;
  const int* first;
  const int* last;
  int firstId, lastId;
};

TEST(SceneLists, EveryBuilderTakesItsIdsInSetUpOrder) {
  // The set-up also starts the music; a private home sends it to ALSA's null device.
  const AlsaCapture silence(kAlsaNullDevice);

  ASSERT_EQ(CreateDemoWindow("scene lists", 800, 600, 16, false), 1);
  ASSERT_EQ(InitScene(), 1);
  const BuilderLists builders[] = {
      {"primitives", &listCube, &listBall, 1, 3},
      {"glyphs", &listGlyph01, &listGlyph45, 4, 48},
      {"intro", &listIntroCore, &listIntroCorner4, 49, 53},
      {"props", &listPropRoom, &listPropRing2, 54, 57},
      {"scroller", &listScrollText1, &listScrollText2, 58, 60},
      {"credits", &listCreditsText1, &listCreditsText2, 61, 62},
      {"greetings", &listGreet1, &listGreet9, 63, 71},
      {"textures", &texTitle, &texBcn01, 72, 85},
  };
  for (const BuilderLists& b : builders) {
    SCOPED_TRACE(b.builder);
    EXPECT_EQ(*b.first, b.firstId);
    EXPECT_EQ(*b.last, b.lastId);
  }
  DestroyDemoWindow();
}

}  // namespace
