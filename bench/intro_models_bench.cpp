// How long the intro's meshes take at set-up: cutting the logo's caps and sweeping the bars,
// then compiling all five lists, with the triangles handled per second. Needs an X display
// ($DISPLAY, e.g. under xvfb-run) for the OpenGL context.
#include <benchmark/benchmark.h>

#include "gl_test_context.h"
#include "models/intro_meshes.h"
#include "models/intro_models.h"

namespace {

constexpr double kIntroTriangles = 1752 + 4 * 60;

void GenerateIntroMeshes(benchmark::State& state) {
  for (auto _ : state) {
    ExtrusionResult core = IntroCoreMesh();
    benchmark::DoNotOptimize(core);
    for (int bar = 1; bar <= 4; ++bar) {
      TriangleMesh mesh = IntroCornerBar(bar);
      benchmark::DoNotOptimize(mesh);
    }
  }
  state.counters["triangles/s"] =
      benchmark::Counter(kIntroTriangles, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(GenerateIntroMeshes)->Unit(benchmark::kMillisecond);

void BuildIntroModelsWithCompilation(benchmark::State& state) {
  // One context for every run of the benchmark, as the show has one: a context made anew for
  // each run fails after a few runs.
  static GlTestContext context;
  if (!context.ok()) {
    state.SkipWithError("no OpenGL context on $DISPLAY");
    return;
  }
  for (auto _ : state) {
    BuildIntroModels();
    glFinish();
    state.PauseTiming();
    glDeleteLists(static_cast<GLuint>(listIntroCore), 5);
    state.ResumeTiming();
  }
  state.counters["triangles/s"] =
      benchmark::Counter(kIntroTriangles, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BuildIntroModelsWithCompilation)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
