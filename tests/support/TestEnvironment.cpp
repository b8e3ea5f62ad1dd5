/*
 * Gives a test process a private temporary root with config, data and cache folders, points the
 * XDG variables at them, and answers paths within it. PrepareTestEnvironment must run first, since
 * TestRoot and MakeTempFolder build on the root it keeps.
 */
#include "TestEnvironment.h"

#include "ProgramFolder.h"
#include "TPasswordDigest.h"

#include <QDir>
#include <QUuid>
#include <cstdlib>

namespace kelvo::test {
namespace {
std::unique_ptr<QTemporaryDir> g_root;
}

void PrepareTestEnvironment() {
  // A second call keeps the first root, so the variables never move during a run.
  if (g_root) return;
  g_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/kelvo-test-XXXXXX");
  const QString root = g_root->path();
  QDir().mkpath(root + "/config");
  QDir().mkpath(root + "/data");
  QDir().mkpath(root + "/cache");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/config"));
  qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/data"));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(root + "/cache"));
  // A platform chosen outside the test is kept; only an unset one becomes offscreen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  kelvo::SetProgramFolder(QStringLiteral(KELVO_BIN_DIR));
  // Password digests made by tests use few iterations; the count is stored with each digest.
  kelvo::TPasswordDigest::SetDefaultIterations(1000);
}

QString TestRoot() { return g_root ? g_root->path() + "/" : QString(); }

QString MakeTempFolder(const QString &hint) {
  const QString path =
      TestRoot() + hint + "-" + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
  QDir().mkpath(path);
  return path;
}

QString SourceDir() { return QStringLiteral(KELVO_SOURCE_DIR); }
QString BinDir() { return QStringLiteral(KELVO_BIN_DIR); }

} // namespace kelvo::test
