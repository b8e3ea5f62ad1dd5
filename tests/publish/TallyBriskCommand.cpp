/*
 * Starts the built TallyBrisk from the test binary folder with the given arguments, writes the
 * input and closes standard input so it sees end of file, then collects its exit code and both
 * outputs decoded as UTF-8.
 */
#include "TallyBriskCommand.h"

#include "TestEnvironment.h"

#include <QProcess>

namespace kelvo::test {

QStringList CommandRun::LinesStartingWith(const QString &prefix) const {
  QStringList l;
  for (const QString &line : Lines())
    if (line.startsWith(prefix)) l << line;
  return l;
}

CommandRun RunTallyBrisk(const QStringList &args, const QByteArray &input) {
  QProcess p;
  p.start(BinDir() + "/TallyBrisk", args);
  CommandRun r;
  if (!p.waitForStarted(20000)) return r;
  p.write(input);
  p.closeWriteChannel();
  // After 240 seconds the process is killed and the result is returned still empty, with code -1.
  if (!p.waitForFinished(240000)) {
    p.kill();
    p.waitForFinished(5000);
    return r;
  }
  r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

} // namespace kelvo::test
