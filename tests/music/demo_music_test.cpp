// The committed music file: a module of about four minutes whose loud moments meet the
// show's marks.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <libopenmpt/libopenmpt.hpp>
#include <vector>

namespace {

constexpr int kRate = 44100;

TEST(DemoMusic, IsAModuleOfAboutFourMinutes) {
  std::ifstream file("demo.mo3", std::ios::binary);
  ASSERT_TRUE(file);
  openmpt::module module(file);
  EXPECT_NEAR(module.get_duration_seconds(), 240.0, 15.0);
}

// Each mark is struck: the music is clearly louder just after it than just before.
TEST(DemoMusic, AccentsFallOnTheShowsMarks) {
  std::ifstream file("demo.mo3", std::ios::binary);
  openmpt::module module(file);
  std::vector<float> left(40 * kRate), right(40 * kRate);
  ASSERT_EQ(module.read(kRate, left.size(), left.data(), right.data()), left.size());
  auto loudness = [&left](double from, double to) {
    double sum = 0.0;
    for (int i = int(from * kRate); i < int(to * kRate); ++i) sum += left[i] * left[i];
    return std::sqrt(sum / ((to - from) * kRate));
  };
  EXPECT_GT(loudness(0.0, 0.3), 0.05) << "heard from the first moment";
  for (double mark : {3.5, 7.3, 10.6, 13.3, 25.0}) {
    EXPECT_GT(loudness(mark, mark + 0.3), 1.1 * loudness(mark - 0.35, mark - 0.05))
        << "mark at " << mark << " s";
  }
  float peak = 0.0f;
  for (float sample : left) peak = std::max(peak, std::fabs(sample));
  EXPECT_LT(peak, 1.0f) << "no clipping";
}

}  // namespace
