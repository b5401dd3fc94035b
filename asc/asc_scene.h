// The loaded ASC scene: every object of the last loaded file with its triangles.
#pragma once

struct AscVector {
  float x, y, z;
};

struct AscFace {
  AscVector a, b, c;
  AscVector normal;
};

struct AscObject {
  int faceCount;
  int mapped;  // 1 when the object's vertex lines carry texture coordinates
  AscFace* faces;
};

extern AscObject* ascObjects;  // ascObjectCount records; null while the scene is empty
extern int* ascMappedFlags;    // one flag per object; null while the scene is empty
extern int ascObjectCount;

// Deletes every object's faces, then the object and flag arrays, and empties the scene.
void ReleaseAscScene();
