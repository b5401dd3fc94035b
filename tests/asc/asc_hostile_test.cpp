// Files off the reader's shape: each is refused with one report and an empty scene, or, for
// the oddities the reader tolerates, loaded. None may hang the reader: every load runs under
// an alarm that ends the test program.
#include <sys/stat.h>
#include <unistd.h>

#include "asc/asc_reader.h"
#include "asc_fixture.h"

namespace {

// If a load hangs, SIGALRM's default action ends the whole test program after this many seconds.
constexpr unsigned kWatchdogSeconds = 20;

// One triangle object, with its pieces apart so that cases can change one of them.
const std::string kName = "Named object: \"T\"\n";
// The counts match the lists below, so each case that edits a count makes the header disagree with
// the lines after it.
const std::string kHeader = "Tri-mesh, Vertices: 3     Faces: 1\n";
const std::string kVertices =
    "Vertex list:\n"
    "Vertex 0:  X:0.0     Y:0.0     Z:0.0\n"
    "Vertex 1:  X:1.0     Y:0.0     Z:0.0\n"
    "Vertex 2:  X:0.0     Y:1.0     Z:0.0\n"
    "Face list:\n";
const std::string kFace = "Face 0:    A:0 B:1 C:2 AB:1 BC:1 CA:1\n";
const std::string kFollow = "Smoothing:  1\n";
// Its face runs (0,0,0), (1,0,0), (0,1,0), and (1,0,0) × (0,1,0) gives the normal (0,0,1) that
// OddButReadableFilesLoad checks.
const std::string kTriangle = kName + kHeader + kVertices + kFace + kFollow;

// Replaces only the first match. The text must contain from, because find returning npos makes
// replace throw out_of_range.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

// Loads a file with the reports of earlier cases cleared.
void LoadUnderWatchdog(const std::string& path) {
  reports.clear();
  // alarm(0) cancels the pending alarm once the load returns.
  alarm(kWatchdogSeconds);
  LoadAscFile(path.c_str());
  alarm(0);
}

void LoadTextUnderWatchdog(const TempFolder& folder, const std::string& text) {
  const std::string path = folder.File("case.asc");
  // Every case overwrites the same file in the folder.
  WriteWhole(path, text);
  LoadUnderWatchdog(path);
}

void ExpectRefused() {
  // One open error for the whole file, not one report per fault found.
  EXPECT_EQ(reports, kOneOpenError);
  EXPECT_TRUE(CopyScene().empty);
}

struct TextCase {
  const char* name;
  std::string text;
};

TEST_F(AscSceneTest, FilesOffShapeAreRefused) {
  // Most texts keep the one line the reader wants ahead of the first object and end with the "@"
  // end line. Each case then differs from a good file in one piece; a count past int or an index
  // of 4294967296 must be refused, not wrapped.
  const TextCase cases[] = {
      {"empty file", ""},
      {"only comments, the last without line feed", "// one\n\n// two"},
      {"one line and no end line", "Ambient\n"},
      {"end of file inside the header", "Ambient\n" + kName + "Tri-mesh, Vert"},
      {"end of file inside the vertices",
       "Ambient\n" + kName + kHeader + "Vertex list:\n" + "Vertex 0:  X:0.0     Y:0.0     Z:0.0\n"},
      {"comment line last, after a face line",
       "Ambient\n" + kName + kHeader + kVertices + kFace + "// cut here\n"},
      {"end line inside the faces", "Ambient\n" + kName + kHeader + kVertices + kFace + "@\n"},
      {"more vertices than lines",
       "Ambient\n" + Replaced(kTriangle, "Vertices: 3", "Vertices: 40") + "@\n"},
      {"more faces than lines",
       "Ambient\n" + Replaced(kTriangle, "Faces: 1", "Faces: 2000000000") + "@\n"},
      {"count beyond int",
       "Ambient\n" + Replaced(kTriangle, "Faces: 1", "Faces: 99999999999") + "@\n"},
      {"negative count", "Ambient\n" + Replaced(kTriangle, "Vertices: 3", "Vertices: -3") + "@\n"},
      {"index past the vertices", "Ambient\n" + Replaced(kTriangle, "C:2", "C:3") + "@\n"},
      {"negative index", "Ambient\n" + Replaced(kTriangle, "A:0", "A:-1") + "@\n"},
      {"index beyond int", "Ambient\n" + Replaced(kTriangle, "A:0", "A:4294967296") + "@\n"},
      {"hexadecimal index past the vertices",
       "Ambient\n" + Replaced(kTriangle, "B:1", "B:0x3") + "@\n"},
      {"header without faces", "Ambient\n" + Replaced(kTriangle, "     Faces: 1", "") + "@\n"},
      {"vertex line without Z",
       "Ambient\n" + Replaced(kTriangle, "     Z:0.0\nVertex 2", "\nVertex 2") + "@\n"},
      {"face line without C", "Ambient\n" + Replaced(kTriangle, " C:2", "") + "@\n"},
      {"nan coordinate", "Ambient\n" + Replaced(kTriangle, "X:1.0", "X:nan") + "@\n"},
      {"infinite coordinate", "Ambient\n" + Replaced(kTriangle, "X:1.0", "X:-inf") + "@\n"},
      {"coordinate beyond single precision",
       "Ambient\n" + Replaced(kTriangle, "X:1.0", "X:1e39") + "@\n"},
      {"name line followed by a name line", "Ambient\n" + kName + kTriangle + "@\n"},
      {"name line followed by the end line", "Ambient\n" + kTriangle + kName + "@\n"},
      {"two lines before the first object", "Ambient\nMore\n" + kTriangle + "@\n"},
      {"name line as the line before the first object", kName + kTriangle + "@\n"},
      {"name line among the faces' lines",
       "Ambient\n" + Replaced(kTriangle, kFollow, kFollow + "Nothing\n") + "@\n"},
      {"face without its following line",
       "Ambient\n" +
           Replaced(Replaced(kTriangle, "Faces: 1", "Faces: 2"), kFollow,
                    "Face 1:    A:2 B:1 C:0 AB:1 BC:1 CA:1\n" + kFollow) +
           "@\n"},
  };
  // One temporary folder, reused by every case.
  TempFolder folder("morvants-asc-");
  for (const TextCase& c : cases) {
    // Each failure below is tagged with the case name.
    SCOPED_TRACE(c.name);
    LoadTextUnderWatchdog(folder, c.text);
    ExpectRefused();
  }
}

TEST_F(AscSceneTest, ThingsThatAreNoRegularFileAreRefused) {
  TempFolder folder("morvants-asc-");
  std::string fifo = folder.File("pipe.asc");
  // The pipe has no writer, so opening it for reading would block; refusal is expected instead,
  // under the watchdog.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A directory, an endless character device and the pipe, none of them a regular file.
  for (const std::string& path : {folder.Path(), std::string("/dev/zero"), fifo}) {
    SCOPED_TRACE(path);
    LoadUnderWatchdog(path);
    ExpectRefused();
  }
}

TEST_F(AscSceneTest, OddButReadableFilesLoad) {
  const struct {
    const char* name;
    std::string text;
    // How many objects the scene must hold after loading.
    int objects;
  } cases[] = {
      {"end line alone", "@\n", 0},
      {"one line and the end line", "Ambient\n@", 0},
      {"lower-case n starts no object", "named nothing\n" + kTriangle + "@\n", 1},
      {"a long first line runs into the name line", std::string(254, 'x') + kTriangle + "@\n", 1},
      {"lines after the end line", "Ambient\n" + kTriangle + "@\n" + kName + "junk\n", 1},
      {"two lines after each face",
       "Ambient\n" + Replaced(kTriangle, kFollow, "Material:\"Stone\"\n" + kFollow) + "@\n", 1},
      {"no end line", "Ambient\n" + kTriangle + kTriangle, 2},
      {"no end line, comments last", "Ambient\n" + kTriangle + "// end\n\n", 1},
      {"page break among the vertices",
       "Ambient\n" + Replaced(kTriangle, "Vertex 1", "  Page 12\n\nVertex 1") + "@\n", 1},
  };
  TempFolder folder("morvants-asc-");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadTextUnderWatchdog(folder, c.text);
    // Odd files like these load without any report.
    EXPECT_TRUE(reports.empty());
    // ASSERT returns from the whole test, so a wrong count ends the remaining cases before
    // ascObjects is indexed past its end.
    ASSERT_EQ(ascObjectCount, c.objects);
    // Even with zero objects both arrays must be allocated; a refused load leaves both null.
    EXPECT_NE(ascObjects, nullptr);
    EXPECT_NE(ascMappedFlags, nullptr);
    // Every object comes from kTriangle, so each first face must have the normal (0,0,1).
    for (int k = 0; k < c.objects; ++k) ExpectVector(ascObjects[k].faces[0].normal, {0, 0, 1});
  }
}

}  // namespace
