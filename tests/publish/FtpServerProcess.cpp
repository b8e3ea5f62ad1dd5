/*
 * Starts the FTP server script under python3 as a child process. The password reaches the script
 * through a file in a temporary folder, not through the arguments, and the certificate and key
 * options are added only when TLS is on. The constructor then reads the merged output until a
 * "listening on N" line gives the port, the process stops, or 20 seconds pass; without that line
 * the port stays 0 and Running reports false. Log adds whatever output has arrived since the last
 * call, and Sessions counts session lines across all of it.
 */
#include "FtpServerProcess.h"

#include "TestEnvironment.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>

namespace kelvo::test {

FtpServerProcess::FtpServerProcess(const QString &root, const QString &user, const QString &password,
                                   const QString &certFolder, Options options)
    : m_process(std::make_unique<QProcess>()) {
  const QString passwordFile = MakeTempFolder("ftp-password") + "/password";
  QFile f(passwordFile);
  if (f.open(QIODevice::WriteOnly)) f.write(password.toUtf8());
  f.close();
  QStringList args = {SourceDir() + "/tests/publish/ftps_server.py", "--root", root, "--user", user,
                      "--password-file", passwordFile};
  if (options.tls)
    args << "--cert" << certFolder + "/tallyhost.crt" << "--key" << certFolder + "/tallyhost.key";
  else
    args << "--no-tls";
  if (options.readOnly) args << "--read-only";
  m_process->setProcessChannelMode(QProcess::MergedChannels);
  m_process->start("/usr/bin/python3", args);
  if (!m_process->waitForStarted(10000)) return;
  static const QRegularExpression line(R"(listening on (\d+))");
  const QDeadlineTimer deadline(20000);
  // The whole log gathered so far is matched on each pass, so a line split across two reads is
  // still found.
  while (!deadline.hasExpired() && m_process->state() == QProcess::Running) {
    m_process->waitForReadyRead(200);
    m_log += m_process->readAll();
    const auto m = line.match(QString::fromUtf8(m_log));
    if (m.hasMatch()) {
      m_port = m.captured(1).toInt();
      break;
    }
  }
}

// The server is asked to stop first and is killed only if it is still running after 10 seconds.
FtpServerProcess::~FtpServerProcess() {
  if (m_process->state() != QProcess::NotRunning) {
    m_process->terminate();
    if (!m_process->waitForFinished(10000)) {
      m_process->kill();
      m_process->waitForFinished(5000);
    }
  }
}

QString FtpServerProcess::Log() {
  m_process->waitForReadyRead(50);
  m_log += m_process->readAll();
  return QString::fromUtf8(m_log);
}

int FtpServerProcess::Sessions() { return int(Log().count(QStringLiteral("FTP session opened"))); }

} // namespace kelvo::test
