// The main of every offscreen views test: Qt's offscreen platform, the language modules of this
// build, and the one application the widgets need.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("ZPK_LANGUAGE_DIR", ZPK_TEST_LANGUAGE_DIR);
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
