// The room box of the third part, and the sphere and linked rings compiled beside it.
#pragma once

extern int listPropRoom;    // inward-facing box of half-size 300
extern int listPropSphere;  // sphere of radius 100
extern int listPropRing1;   // first of the two linked tori
extern int listPropRing2;   // second of the two linked tori

// Compiles the room, the sphere and rings 1 and 2, in that order, with the context current.
void BuildPropModels();
