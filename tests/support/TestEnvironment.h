#pragma once
// Every test process works in a private settings and data folder and sees the built program folder.
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace kelvo::test {

// Points XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_RUNTIME_DIR-independent state at a fresh temporary folder
// and makes ProgramFolder() answer the build's program folder; password digests made in the process use
// few iterations. Call before the Qt application object exists.
void PrepareTestEnvironment();

// The temporary root made by PrepareTestEnvironment (with a trailing separator).
QString TestRoot();

// A fresh, empty folder below the test root, named after `hint`.
QString MakeTempFolder(const QString &hint);

// The source tree and the built program folder.
QString SourceDir();
QString BinDir();

} // namespace kelvo::test

// Qt Test main that prepares the environment first; use instead of QTEST_MAIN.
#define KELVO_QTEST_MAIN(TestObject)                                   \
  int main(int argc, char **argv) {                                    \
    kelvo::test::PrepareTestEnvironment();                             \
    QApplication app(argc, argv);                                      \
    app.setAttribute(Qt::AA_Use96Dpi, true);                           \
    TestObject tc;                                                     \
    QTEST_SET_MAIN_SOURCE_PATH                                         \
    return QTest::qExec(&tc, argc, argv);                              \
  }
