/*
 * Holds the loaded scene in three globals; releasing deletes each object's faces, then both
 * arrays, and zeroes the count.
 */
#include "asc/asc_scene.h"

AscObject* ascObjects = nullptr;
int* ascMappedFlags = nullptr;
int ascObjectCount = 0;

void ReleaseAscScene() {
  if (ascObjects) {
    for (int i = 0; i < ascObjectCount; ++i) delete[] ascObjects[i].faces;
    delete[] ascObjects;
  }
  delete[] ascMappedFlags;
  ascObjects = nullptr;
  ascMappedFlags = nullptr;
  ascObjectCount = 0;
}
