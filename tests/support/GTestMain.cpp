// GoogleTest main for core tests: a private settings folder, then the Qt application object.
#include "TestEnvironment.h"

#include <gtest/gtest.h>
#ifdef KELVO_TEST_GUI
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char **argv) {
  kelvo::test::PrepareTestEnvironment();
  TestApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
