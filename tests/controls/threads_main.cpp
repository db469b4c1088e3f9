// The one application object the hand-offs to the window thread need; no display.
#include <gtest/gtest.h>

#include <QCoreApplication>

// A worker that wrote into a waiter's frame after the waiter had returned is reported, not missed.
extern "C" const char* __asan_default_options() {
  return "detect_stack_use_after_return=1";
}

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
