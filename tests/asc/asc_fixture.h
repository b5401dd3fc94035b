// What the ASC reader tests share: the error reports the reader makes, a copy of the loaded
// scene to compare, and temporary folders for files written by a test. Each test program
// includes it once; it stands in for the program's error box.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "asc/asc_scene.h"
#include "tests/support/show_error_recorder.h"
#include "tests/support/test_files.h"

inline const std::vector<std::string> kOneOpenError = {"Error al obrir el arxiu"};

inline std::string FixturePath(const std::string& name) {
  return std::string(MORVANTS_SOURCE_DIR) + "/tests/data/asc/" + name;
}

// The loaded scene by value: its faces compare bit for bit.
struct SceneCopy {
  struct Object {
    int faceCount;
    int mapped;
    std::vector<AscFace> faces;
  };
  bool empty;  // both arrays null and no objects
  std::vector<int> flags;
  std::vector<Object> objects;

  bool operator==(const SceneCopy& other) const {
    if (empty != other.empty || flags != other.flags || objects.size() != other.objects.size())
      return false;
    for (size_t k = 0; k < objects.size(); ++k) {
      const Object &a = objects[k], &b = other.objects[k];
      if (a.faceCount != b.faceCount || a.mapped != b.mapped) return false;
      if (!a.faces.empty() &&
          std::memcmp(a.faces.data(), b.faces.data(), a.faces.size() * sizeof(AscFace)) != 0)
        return false;
    }
    return true;
  }
};

inline SceneCopy CopyScene() {
  SceneCopy copy;
  copy.empty = !ascObjects && !ascMappedFlags && ascObjectCount == 0;
  for (int k = 0; k < ascObjectCount; ++k) {
    const AscObject& object = ascObjects[k];
    copy.flags.push_back(ascMappedFlags[k]);
    copy.objects.push_back({object.faceCount, object.mapped,
                            std::vector<AscFace>(object.faces, object.faces + object.faceCount)});
  }
  return copy;
}

// Exact equality; a zero may come out with either sign.
inline void ExpectVector(const AscVector& actual, const AscVector& expected) {
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.z, expected.z);
}

// Every test starts and ends with an empty scene and no reports.
class AscSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReleaseAscScene();
    reports.clear();
  }
  void TearDown() override { ReleaseAscScene(); }
};
