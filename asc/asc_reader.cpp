#include "asc/asc_reader.h"

#include <sys/stat.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "asc/asc_lines.h"
#include "asc/asc_scene.h"
#include "asc/face_normal.h"
#include "shell/show_error.h"

namespace {

enum class SceneBlocks { kAreData, kSteppedOver };

struct LoadedObject {
  int faceCount;
  int mapped;
  std::unique_ptr<AscFace[]> faces;
};

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Numbers are written with a decimal point whatever locale a file chooser may have set.
class CNumericLocale {
 public:
  CNumericLocale() : c(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0))) {
    if (c) previous = uselocale(c);
  }
  ~CNumericLocale() {
    if (!c) return;
    uselocale(previous);
    freelocale(c);
  }
  CNumericLocale(const CNumericLocale&) = delete;
  CNumericLocale& operator=(const CNumericLocale&) = delete;
  bool Active() const { return c != static_cast<locale_t>(0); }

 private:
  locale_t c;
  locale_t previous = static_cast<locale_t>(0);
};

bool IsRegularFile(const struct stat& status) { return S_ISREG(status.st_mode); }

// Opens only regular files: the reader reads a file twice (counting, then reading), and a pipe
// or device could block the open or never end.
File OpenRegularFile(const char* name) {
  struct stat status;
  if (!name || stat(name, &status) != 0 || !IsRegularFile(status)) return nullptr;
  File file(std::fopen(name, "r"));
  if (!file || fstat(fileno(file.get()), &status) != 0 || !IsRegularFile(status)) return nullptr;
  return file;
}

bool IsSceneBlockOpening(const char* line) { return std::strcmp(line, "*SCENE {\n") == 0; }

bool InRange(long long value, long long limit) { return value >= 0 && value < limit; }

// One load of one file. Every step returns false when the file is off the shape the reader
// takes; nothing reaches the scene until the whole file has been read.
class AscFileReader {
 public:
  explicit AscFileReader(FILE* file) : file(file) {}

  // Pass 1: the objects are the name lines before the end line. Also counts the data lines
  // before it, so that no header can promise more lines than there are.
  bool Count(SceneBlocks blocks) {
    std::rewind(file);
    while (ReadDataLine(file, line) && line[0] != '@') {
      ++linesBeforeEnd;
      if (blocks == SceneBlocks::kSteppedOver && IsSceneBlockOpening(line)) {
        if (!StepOverSceneBlock()) return false;
      } else if (line[0] == 'N') {
        ++objectCount;
      }
    }
    if (std::ferror(file) || objectCount > INT_MAX) return false;
    // A file without an end line (the line reader leaves the buffer empty at its end) may
    // end after its last object, but not before the first.
    return line[0] == '@' || objectCount > 0;
  }

  // Pass 2: the objects, in file order; an object is mapped when the line after its
  // header begins with "M".
  bool ReadObjects(std::vector<LoadedObject>* objects) {
    std::rewind(file);
    linesRead = 0;
    if (!Next()) return false;  // the line before the first object carries nothing
    for (long long k = 0; k < objectCount; ++k) {
      bool atName = k == 0 ? Next() : SkipToNameOrEnd();
      if (!atName || line[0] != 'N') return false;
      objects->push_back(LoadedObject{});
      if (!ReadObject(&objects->back())) return false;
    }
    return SkipToNameOrEnd() ? line[0] == '@' : !std::ferror(file);
  }

 private:
  bool Next() {
    if (!ReadDataLine(file, line)) return false;
    ++linesRead;
    return true;
  }

  // A line inside an object: neither a name line nor the end line.
  bool NextObjectLine() { return Next() && line[0] != 'N' && line[0] != '@'; }

  // Scene blocks hold neither name lines nor the end line, and are closed before the file
  // ends.
  bool StepOverSceneBlock() {
    while (ReadDataLine(file, line)) {
      if (line[0] == 'N' || line[0] == '@') return false;
      ++linesBeforeEnd;
      if (line[0] == '}') return true;
    }
    return false;
  }

  // Exporters follow a face with more than one line; those extra lines are passed over up
  // to the next name line or the end line. False at the end of the file.
  bool SkipToNameOrEnd() {
    while (line[0] != 'N' && line[0] != '@')
      if (!Next()) return false;
    return true;
  }

  bool ReadObject(LoadedObject* object) {
    long long vertexCount = 0, faceCount = 0;
    if (!Next() || std::sscanf(line, "Tri-mesh, Vertices: %lld     Faces: %lld", &vertexCount,
                               &faceCount) != 2)
      return false;
    if (!InRange(vertexCount, INT_MAX + 1LL) || !InRange(faceCount, INT_MAX + 1LL)) return false;
    if (!NextObjectLine()) return false;
    object->mapped = line[0] == 'M' ? 1 : 0;
    if (object->mapped && !NextObjectLine()) return false;
    // Each vertex takes a line, then one line, then two per face.
    if (vertexCount + 1 + 2 * faceCount > linesBeforeEnd - linesRead) return false;

    std::vector<AscVector> vertices;
    vertices.reserve(static_cast<size_t>(vertexCount));
    for (long long i = 0; i < vertexCount; ++i) {
      AscVector vertex;
      if (!NextObjectLine() ||
          std::sscanf(line, "Vertex %*i:  X:%f     Y:%f     Z:%f", &vertex.x, &vertex.y,
                      &vertex.z) != 3 ||
          !std::isfinite(vertex.x) || !std::isfinite(vertex.y) || !std::isfinite(vertex.z))
        return false;
      vertices.push_back(vertex);
    }
    if (!NextObjectLine()) return false;

    object->faceCount = static_cast<int>(faceCount);
    object->faces.reset(new AscFace[faceCount]());
    for (long long j = 0; j < faceCount; ++j) {
      if (!NextFaceLine(j > 0)) return false;
      long long a = 0, b = 0, c = 0;
      if (std::sscanf(line, "Face %*i:    A:%lli B:%lli C:%lli", &a, &b, &c) != 3 ||
          !InRange(a, vertexCount) || !InRange(b, vertexCount) || !InRange(c, vertexCount))
        return false;
      AscFace& face = object->faces[j];
      face.a = vertices[a];
      face.b = vertices[b];
      face.c = vertices[c];
      // The line after a face is its own; a face line there means a face lost its follow line.
      if (!NextObjectLine() || IsFaceLine()) return false;
    }
    return true;
  }

  bool IsFaceLine() const { return std::strncmp(line, "Face", 4) == 0; }

  // The next face line; after a face and its follow line, further lines are passed over.
  bool NextFaceLine(bool skipExtraLines) {
    if (!NextObjectLine()) return false;
    while (skipExtraLines && !IsFaceLine())
      if (!NextObjectLine()) return false;
    return true;
  }

  FILE* file;
  char line[kAscLineSize] = {};
  long long objectCount = 0;
  long long linesBeforeEnd = 0;
  long long linesRead = 0;
};

// Every face's normal, once the file is closed.
void ComputeNormals(std::vector<LoadedObject>* objects) {
  for (LoadedObject& object : *objects)
    for (int j = 0; j < object.faceCount; ++j) {
      AscFace& face = object.faces[j];
      FaceNormal(&face.a, &face.b, &face.c, &face.normal);
    }
}

// Replaces the loaded scene with `objects`.
void Publish(std::vector<LoadedObject>* objects) {
  std::unique_ptr<AscObject[]> records(new AscObject[objects->size()]);
  std::unique_ptr<int[]> flags(new int[objects->size()]);
  ReleaseAscScene();
  for (size_t k = 0; k < objects->size(); ++k) {
    LoadedObject& object = (*objects)[k];
    flags[k] = object.mapped;
    records[k] = AscObject{object.faceCount, object.mapped, object.faces.release()};
  }
  ascObjectCount = static_cast<int>(objects->size());
  ascObjects = records.release();
  ascMappedFlags = flags.release();
}

bool ReadScene(const char* name, SceneBlocks blocks, std::vector<LoadedObject>* objects) {
  CNumericLocale locale;
  if (!locale.Active()) return false;
  File file = OpenRegularFile(name);
  if (!file) return false;
  AscFileReader reader(file.get());
  if (!reader.Count(blocks) || !reader.ReadObjects(objects)) return false;
  file.reset();
  ComputeNormals(objects);
  return true;
}

// A refused file leaves the scene as it was; the report comes last, after everything the
// load allocated is gone, since its box lets the window be destroyed meanwhile.
void LoadScene(const char* name, SceneBlocks blocks) {
  bool loaded = false;
  try {
    std::vector<LoadedObject> objects;
    loaded = ReadScene(name, blocks, &objects);
    if (loaded) Publish(&objects);
  } catch (const std::bad_alloc&) {
    loaded = false;
  }
  if (!loaded) ShowError("Error al obrir el arxiu");
}

}  // namespace

void LoadAscFile(const char* name) { LoadScene(name, SceneBlocks::kAreData); }

void LoadAscScene(const char* name) { LoadScene(name, SceneBlocks::kSteppedOver); }
