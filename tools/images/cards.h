// The show's fourteen pictures: file name, size and how each is drawn.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

struct Card {
  const char* file;  // name under the output folder, as the show opens it
  int width;
  int height;
  // The greetings cube's bottom face shows its picture turned half round when the cube
  // tilts it towards the viewer, so that picture is drawn turned already.
  bool upsideDown;
  std::function<void(cairo_t*, int width, int height)> paint;
};

std::vector<Card> ShowCards();
