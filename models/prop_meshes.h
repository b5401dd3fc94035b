// The prop meshes as textured triangles, before they are compiled.
#pragma once

#include "models/mesh_types.h"

// The inside of a box of edge 600 centred on the origin, with a slot 0 < y < 100 through
// the back wall and the back halves of both side walls; every face turned inwards.
TexturedMesh PropRoomMesh();

// A sphere of radius 100 centred at (0, -300, 300), 8 rings of latitude by 16 meridians.
TexturedMesh PropSphereMesh();

// Ring 1 or 2 of the two linked tori, 24 steps round the ring by 12 round the tube; throws
// std::out_of_range for any other ring.
TexturedMesh PropRingMesh(int ring);
