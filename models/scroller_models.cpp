#include "models/scroller_models.h"

int listScrollText1 = 0;
int listScrollTube = 0;
int listScrollText2 = 0;
