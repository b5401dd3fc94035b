// Gives a test program an X server of its own: the keyboard focus and the keys that xdotool
// types must meet no other test's windows. Include it in the test program once.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "show_harness.h"

class PrivateDisplay : public testing::Environment {
 public:
  void SetUp() override {
    server_ = std::make_unique<XvfbServer>();
    ASSERT_TRUE(server_->ok());
    setenv("DISPLAY", server_->name().c_str(), 1);
  }
  void TearDown() override { server_.reset(); }

 private:
  std::unique_ptr<XvfbServer> server_;
};

inline testing::Environment* const privateDisplay =
    testing::AddGlobalTestEnvironment(new PrivateDisplay);
