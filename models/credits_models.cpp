#include "models/credits_models.h"

int listCreditsText1 = 0;
int listCreditsText2 = 0;
