/*
 * Starts the built TallyHost as a child process and reads its merged output until the "listening
 * on" line (or two lines with --tls-listen) gives the address to use; the destructor stops it.
 * RunOnce runs the program for one command-line job with standard input fed and then closed, and
 * AddMerchant is built on it. HttpPost and HttpGet share perform() for libcurl options and reply
 * collection. RawConnection is a blocking loopback socket whose reads are bounded by poll and a
 * deadline, and RawStatus, FormBody and ReplyValue build and parse the text exchanged.
 */
#include "TallyHostProcess.h"

#include "TestEnvironment.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QUrl>
#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kelvo::test {
namespace {

QString program() { return BinDir() + "/TallyHost"; }

// libcurl write callback: appends each chunk to the QByteArray given as WRITEDATA; returning any
// count other than size * n would make curl abort the transfer.
size_t collect(char *data, size_t size, size_t n, void *user) {
  static_cast<QByteArray *>(user)->append(data, qsizetype(size * n));
  return size * n;
}

HttpReply perform(CURL *c, const QString &caFile) {
  HttpReply r;
  // Held in a named local so the pointer given to CURLOPT_CAINFO stays valid until
  // curl_easy_perform has run.
  const QByteArray ca = caFile.toLocal8Bit();
  if (!caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &r.body);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, 60L);
  // "*" turns proxies off for every host, so a proxy set in the environment never takes the
  // loopback requests.
  curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(c, CURLOPT_USERAGENT, "Tallyshop pro");
  r.curlCode = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
  char *type = nullptr;
  curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type);
  if (type) r.contentType = type;
  return r;
}

} // namespace

TallyHostProcess::TallyHostProcess(const QString &dbFile, const QString &certFolder, const QStringList &extra,
                                   const QString &listen)
    : process_(std::make_unique<QProcess>()) {
  QStringList args = {"--db", dbFile, "--listen", listen};
  if (!certFolder.isEmpty())
    args << "--tls-cert" << certFolder + "/tallyhost.crt" << "--tls-key" << certFolder + "/tallyhost.key";
  args += extra;
  process_->setProcessChannelMode(QProcess::MergedChannels);
  process_->start(program(), args);
  // A program that does not start leaves baseUrl_ empty, so Running() is false.
  if (!process_->waitForStarted(10000)) return;
  const QDeadlineTimer deadline(20000);
  static const QRegularExpression line(R"(listening on (https?://[0-9.]+:\d+)/)");
  // With --tls-listen the server prints its second, secure address too.
  const int addresses = extra.contains("--tls-listen") ? 2 : 1;
  // The whole of output_ is matched again each round because a line may arrive split across reads.
  // The loop also ends when the process exits (for example on a port in use) or after 20 s,
  // leaving baseUrl_ empty.
  while (!deadline.hasExpired() && process_->state() == QProcess::Running) {
    process_->waitForReadyRead(200);
    output_ += process_->readAll();
    QStringList found;
    for (auto it = line.globalMatch(QString::fromUtf8(output_)); it.hasNext();) found << it.next().captured(1);
    if (found.size() >= addresses) {
      // The order of the printed lines decides which address is the plain one and which the secure
      // one.
      baseUrl_ = found[0];
      if (addresses == 2) secureBaseUrl_ = found[1];
      break;
    }
  }
}

TallyHostProcess::~TallyHostProcess() {
  if (process_->state() != QProcess::NotRunning) {
    // SIGTERM first, giving the server 10 s to end by itself; only then a kill.
    process_->terminate();
    if (!process_->waitForFinished(10000)) {
      process_->kill();
      process_->waitForFinished(5000);
    }
  }
}

// A process that runs but never printed its address counts as not running.
bool TallyHostProcess::Running() const { return process_->state() == QProcess::Running && !baseUrl_.isEmpty(); }

QString TallyHostProcess::HostAndPort() const { return QString(baseUrl_).remove(QRegularExpression("^https?://")); }

// The text after the last colon; with no address this gives 0.
int TallyHostProcess::Port() const { return baseUrl_.section(':', -1).toInt(); }

QString TallyHostProcess::Output() const { return QString::fromUtf8(output_ + process_->readAll()); }

int TallyHostProcess::WaitForExit(int ms) {
  // -1 covers both a process still running after `ms` and one that crashed.
  if (process_->state() != QProcess::NotRunning && !process_->waitForFinished(ms)) return -1;
  return process_->exitStatus() == QProcess::NormalExit ? process_->exitCode() : -1;
}

int TallyHostProcess::RunOnce(const QStringList &args, QByteArray *out, const QByteArray &input, QByteArray *err) {
  QProcess p;
  p.setProcessChannelMode(err ? QProcess::SeparateChannels : QProcess::MergedChannels);
  p.start(program(), args);
  if (!p.waitForStarted(10000)) return -1;
  if (!input.isEmpty()) p.write(input);
  // Standard input is always closed so a command reading a password sees the end of input instead
  // of waiting.
  p.closeWriteChannel();
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished(5000);
    return -1;
  }
  if (out) *out = p.readAllStandardOutput();
  if (err) *err = p.readAllStandardError();
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

qint64 TallyHostProcess::AddMerchant(const QString &dbFile, const QString &user, const QString &password) {
  QByteArray out;
  // 1000 iterations keep the hashing quick; the password goes in on standard input, ended by a
  // newline. A failed run gives 0.
  if (RunOnce({"--db", dbFile, "--add-merchant", user, "--pbkdf2-iterations", "1000"}, &out, password.toUtf8() + "\n") != 0)
    return 0;
  return out.trimmed().toLongLong();
}

QString TallyHostProcess::MakeCertificate(const QString &folder) {
  QProcess p;
  p.start("bash", {SourceDir() + "/scripts/make-test-cert.sh", folder});
  p.waitForFinished(60000);
  return p.exitCode() == 0 ? folder + "/tallyhost.crt" : QString();
}

HttpReply HttpPost(const QString &url, const QByteArray &body, const QString &caFile, const QList<QByteArray> &headers) {
  CURL *c = curl_easy_init();
  const QByteArray u = url.toUtf8();
  curl_easy_setopt(c, CURLOPT_URL, u.constData());
  curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.constData());
  // Giving the size lets a body with NUL bytes go out whole instead of ending at its first NUL.
  curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
  curl_slist *list = nullptr;
  for (const QByteArray &h : headers) list = curl_slist_append(list, h.constData());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, list);
  HttpReply r = perform(c, caFile);
  curl_slist_free_all(list);
  curl_easy_cleanup(c);
  return r;
}

HttpReply HttpGet(const QString &url, const QString &caFile) {
  CURL *c = curl_easy_init();
  const QByteArray u = url.toUtf8();
  curl_easy_setopt(c, CURLOPT_URL, u.constData());
  HttpReply r = perform(c, caFile);
  curl_easy_cleanup(c);
  return r;
}

RawConnection::RawConnection(int port) {
  // SOCK_CLOEXEC keeps the socket from being inherited by TallyHost processes started later.
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) return;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(quint16(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd_, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
    ::close(fd_);
    // With fd_ at -1, Connected() is false and every other method does nothing.
    fd_ = -1;
  }
}

RawConnection::~RawConnection() {
  if (fd_ >= 0) ::close(fd_);
}

bool RawConnection::Send(const QByteArray &bytes) {
  qsizetype sent = 0;
  while (fd_ >= 0 && sent < bytes.size()) {
    // MSG_NOSIGNAL makes a write to a peer that has closed fail with an error instead of raising
    // SIGPIPE in the test process.
    const ssize_t n = ::send(fd_, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += n;
  }
  return fd_ >= 0;
}

void RawConnection::EndSending() {
  // Only the writing side is shut, so the reply can still be read.
  if (fd_ >= 0) ::shutdown(fd_, SHUT_WR);
}

bool RawConnection::Readable(int ms) {
  pollfd p{fd_, POLLIN, 0};
  return fd_ >= 0 && ::poll(&p, 1, ms) > 0;
}

QByteArray RawConnection::ReadAll(int ms) { return ReadUntil(QByteArray(), ms); }

QByteArray RawConnection::ReadUntil(const QByteArray &bytes, int ms) {
  QByteArray got;
  const QDeadlineTimer deadline(ms);
  while (fd_ >= 0 && !deadline.hasExpired()) {
    if (!bytes.isEmpty() && got.contains(bytes)) break;
    pollfd p{fd_, POLLIN, 0};
    // At least 1 ms, so poll never gets a timeout of 0; a poll timeout just goes round to the
    // deadline check.
    if (::poll(&p, 1, int(std::max<qint64>(1, deadline.remainingTime()))) <= 0) continue;
    char buffer[8192];
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    // 0 means the server closed the connection, a negative value an error; either ends the read.
    if (n <= 0) break;
    got.append(buffer, n);
  }
  return got;
}

int RawStatus(const QByteArray &reply) {
  static const QRegularExpression re("^HTTP/1\\.[01] (\\d{3}) ");
  // "HTTP/1.1 404 Not Found" gives 404; without a match the capture is empty and toInt gives 0.
  return re.match(QString::fromLatin1(reply.left(64))).captured(1).toInt();
}

QByteArray FormBody(const QList<QPair<QString, QString>> &fields) {
  QByteArray b;
  for (const auto &f : fields) {
    if (!b.isEmpty()) b += '&';
    // For example, {"a b", "x&y"} becomes "a%20b=x%26y".
    b += QUrl::toPercentEncoding(f.first) + '=' + QUrl::toPercentEncoding(f.second);
  }
  return b;
}

QString ReplyValue(const QByteArray &reply, const QString &name) {
  for (const QByteArray &line : reply.split('\n')) {
    const QString l = QString::fromUtf8(line).trimmed();
    // Lines are trimmed, so a trailing "\r" is dropped, and the name is matched in any case:
    // "Reason=Bad\r" asked for as "reason" gives "Bad". The first matching line wins.
    if (l.startsWith(name + "=", Qt::CaseInsensitive)) return l.mid(name.size() + 1);
  }
  return QString();
}

} // namespace kelvo::test
