/*
 * Starts real network peers for the mail tests as child processes, and provides the polling and
 * file helpers the tests use to watch them. FreePort picks a loopback port. TSmtpSink and
 * TDnsServer each start a process on their port, wait a bounded time for it to become ready
 * through WaitUntil, and stop it in their destructors. The sink reports back only through files in
 * its temporary folder: a ready marker, one stored file per message under out, and an events log
 * that Count scans by prefix. ReadMessageWithPython and MakeCertificate each run one command and
 * return an empty result when it fails.
 */
#include "MailPeers.h"

#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTcpServer>
#include <QThread>
#include <QUdpSocket>

namespace kelvo::test::mail {

// Takes an ephemeral TCP port from the system, then checks that the same number can also be bound
// for UDP, which the name server needs. Both sockets close at the end of the iteration, so the
// port is only likely to be free when the caller uses it. After 50 failed tries the result is 0.
int FreePort() {
  for (int attempt = 0; attempt < 50; ++attempt) {
    QTcpServer tcp;
    if (!tcp.listen(QHostAddress::LocalHost, 0)) continue;
    const quint16 port = tcp.serverPort();
    QUdpSocket udp;
    if (!udp.bind(QHostAddress::LocalHost, port)) continue;
    return port;
  }
  return 0;
}

// Polls `done`, processing events for up to 20 ms and then sleeping 20 ms between checks. After
// the deadline it evaluates `done` one last time, so a change right at the end still counts.
bool WaitUntil(const std::function<bool()> &done, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return done();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(20);
  }
  return true;
}

// Returns bare names, not paths, including hidden and system files. A folder that does not exist
// gives an empty list.
QStringList FilesIn(const QString &folder, bool all) {
  QDir dir(folder);
  QStringList files = dir.entryList(all ? QStringList() : QStringList{QStringLiteral("*.eml")}, QDir::Files | QDir::System | QDir::Hidden);
  files.sort();
  return files;
}

// Each call writes to its own new temporary folder. A short write, a nonzero exit, more than 30 s,
// or output that is not a JSON object all give an empty object.
QJsonObject ReadMessageWithPython(const QByteArray &message) {
  const QString file = MakeTempFolder(QStringLiteral("message")) + "/message.eml";
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly) || out.write(message) != message.size()) return {};
  out.close();
  QProcess reader;
  reader.start(QStringLiteral("/usr/bin/python3"), {SourceDir() + "/tests/mail/peers/read_message.py", file});
  if (!reader.waitForFinished(30000) || reader.exitCode() != 0) return {};
  return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

// Makes a self-signed certificate valid for 2 days, with an unencrypted key (-nodes) so the sink
// can load it without a passphrase. On failure it returns a default TCertificate, whose Made() is
// false.
TCertificate MakeCertificate() {
  const QString folder = MakeTempFolder(QStringLiteral("certificate"));
  TCertificate made{folder + "/certificate.pem", folder + "/key.pem"};
  QProcess openssl;
  openssl.start(QStringLiteral("openssl"),
                {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=localhost", "-addext",
                 "subjectAltName=IP:127.0.0.1,DNS:localhost", "-keyout", made.key, "-out", made.certificate});
  if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) return {};
  return made;
}

// A port of 0 means the sink picks one with FreePort, and Port() then reports that number.
TSmtpSink::TSmtpSink(const TOptions &options) : m_options(options) {
  if (m_options.port == 0) m_options.port = FreePort();
  m_folder = MakeTempFolder(QStringLiteral("sink"));
  QDir().mkpath(m_folder + "/out");
  QStringList args{SourceDir() + "/tests/mail/peers/smtp_sink.py",
                   "--host", m_options.host,
                   "--port", QString::number(m_options.port),
                   "--out", m_folder + "/out",
                   "--log", m_folder + "/events.log",
                   "--ready", m_folder + "/ready",
                   "--rcpt-reply", m_options.rcptReply,
                   "--rcpt-fail-count", QString::number(m_options.rcptFailCount),
                   "--data-delay", QString::number(m_options.dataDelay)};
  if (m_options.countOnly) args << "--count-only";
  if (m_options.tls.Made()) args << "--tls-cert" << m_options.tls.certificate << "--tls-key" << m_options.tls.key;
  if (!m_options.auth.isEmpty()) args << "--auth" << m_options.auth;
  if (m_options.authWithoutTls) args << "--auth-without-tls";
  if (m_options.pipelining) args << "--pipelining";
  args << "--data-reply" << m_options.dataReply << "--data-fail-count" << QString::number(m_options.dataFailCount);
  if (m_options.dropAfterMessage) args << "--drop-after-message";
  if (m_options.dataWithoutRcpt) args << "--data-without-rcpt";
  if (m_options.heloOnly) args << "--helo-only";
  if (m_options.authLoginOnly) args << "--auth-login-only";
  if (m_options.startTlsExtra) args << "--starttls-extra";
  m_process = std::make_unique<QProcess>();
  // Forwarded channels send the script's output into the test's own log.
  m_process->setProcessChannelMode(QProcess::ForwardedChannels);
  m_process->start(QStringLiteral("/usr/bin/python3"), args);
  // Started only if the process launched within 5 s, wrote its ready file within 15 s, and is
  // still running. An early exit ends the wait at once, but the last check then gives false.
  m_started = m_process->waitForStarted(5000) &&
              WaitUntil([this] { return QFileInfo::exists(m_folder + "/ready") || m_process->state() == QProcess::NotRunning; }, 15000) &&
              m_process->state() == QProcess::Running;
}

TSmtpSink::~TSmtpSink() { Stop(); }

// Does nothing once the process has ended, so the destructor after an explicit Stop adds nothing.
// Otherwise it asks the process to terminate and kills it after 5 s.
void TSmtpSink::Stop() {
  if (!m_process || m_process->state() == QProcess::NotRunning) return;
  m_process->terminate();
  if (!m_process->waitForFinished(5000)) {
    m_process->kill();
    m_process->waitForFinished(5000);
  }
}

// Returns full paths sorted by file name, so Message(index) follows that order.
QStringList TSmtpSink::Messages() const {
  QDir dir(m_folder + "/out");
  QStringList files = dir.entryList({QStringLiteral("*.msg")}, QDir::Files);
  files.sort();
  for (QString &f : files) f = dir.filePath(f);
  return files;
}

// An index outside 0..size-1, or a file that cannot be read, gives an empty array.
QByteArray TSmtpSink::Message(int index) const {
  const QStringList files = Messages();
  if (index < 0 || index >= files.size()) return {};
  QFile f(files.at(index));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList TSmtpSink::Events() const {
  QFile f(m_folder + "/events.log");
  if (!f.open(QIODevice::ReadOnly)) return {};
  // Blank lines are dropped; a log that does not exist yet gives no events.
  return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Matches by prefix, e.g. "AUTH" counts every line that begins with it, whatever follows.
int TSmtpSink::Count(const QString &eventPrefix) const {
  int n = 0;
  for (const QString &e : Events())
    if (e.startsWith(eventPrefix)) ++n;
  return n;
}

TDnsServer::TDnsServer(int port, const QStringList &records) : m_port(port) {
  // -k keeps dnsmasq in the foreground so QProcess owns it. --conf-file=/dev/null and
  // --no-resolv/--no-hosts exclude the system's configuration and upstream servers. --local=/test/
  // answers names under test only from the given records.
  QStringList args{"-k", "--conf-file=/dev/null", QStringLiteral("--port=%1").arg(port),
                   "--listen-address=127.0.0.1", "--bind-interfaces", "--no-resolv", "--no-hosts",
                   "--pid-file=", "--local=/test/"};
  args += records;
  m_process = std::make_unique<QProcess>();
  m_process->setProcessChannelMode(QProcess::ForwardedChannels);
  m_process->start(QStringLiteral("/usr/sbin/dnsmasq"), args);
  m_started = m_process->waitForStarted(5000);
  // Ready once it answers on its port (a bound UDP port refuses our own bind).
  m_started = m_started && WaitUntil([this] {
                QUdpSocket probe;
                return !probe.bind(QHostAddress::LocalHost, quint16(m_port)) ||
                       m_process->state() == QProcess::NotRunning;
              }, 10000) &&
              m_process->state() == QProcess::Running;
}

TDnsServer::~TDnsServer() { Stop(); }

// The same terminate-then-kill sequence as TSmtpSink::Stop, and likewise a no-op once the process
// has ended.
void TDnsServer::Stop() {
  if (!m_process || m_process->state() == QProcess::NotRunning) return;
  m_process->terminate();
  if (!m_process->waitForFinished(5000)) {
    m_process->kill();
    m_process->waitForFinished(5000);
  }
}

} // namespace kelvo::test::mail
