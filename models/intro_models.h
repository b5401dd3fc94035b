// Display lists of the first part: the extruded logo and the four bars at its corners.
#pragma once

extern int listIntroCore;     // the logo word, drawn last, in grey
extern int listIntroCorner1;  // upper-left bar
extern int listIntroCorner2;  // upper-right bar
extern int listIntroCorner3;  // lower-right bar
extern int listIntroCorner4;  // lower-left bar

// Compiles the core, then bars 1 to 4, with the context current.
void BuildIntroModels();
