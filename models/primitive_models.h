// The three simple textured meshes: the cube the parts show images on, the title backdrop,
// and a ball that nothing draws but the set-up still compiles.
#pragma once

extern int listCube;      // cube of edge 100 centred on the origin, 12 triangles
extern int listBackdrop;  // 300 x 300 backdrop, two quads back to back at z -50 and -51
extern int listBall;      // sphere of radius 40, 960 triangles

// Compiles the three lists, in the order cube, backdrop, ball, with the context current.
void BuildPrimitiveModels();
