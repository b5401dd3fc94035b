#include "models/prop_models.h"

int listPropRoom = 0;
int listPropSphere = 0;
int listPropRing1 = 0;
int listPropRing2 = 0;
