#pragma once
// Test helpers: a TallyHost process on loopback and a small libcurl client, as the programs post to it.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <memory>

namespace kelvo::test {

// Runs the built TallyHost on 127.0.0.1 with a free port; stops it (SIGTERM) when destroyed.
class TallyHostProcess {
public:
  // `certFolder` non-empty: HTTPS with the pair made by scripts/make-test-cert.sh in that folder. `extra`:
  // further options (--site, --request-timeout ...); `listen` the address to listen on.
  TallyHostProcess(const QString &dbFile, const QString &certFolder = QString(), const QStringList &extra = {},
                   const QString &listen = QStringLiteral("127.0.0.1:0"));
  ~TallyHostProcess();
  bool Running() const;
  QString BaseUrl() const { return baseUrl_; } // "http://127.0.0.1:PORT"
  QString HostAndPort() const;                 // "127.0.0.1:PORT"
  QString SecureBaseUrl() const { return secureBaseUrl_; } // the --tls-listen address ("https://..."), if any
  int Port() const;
  QString Output() const;
  // Waits (bounded) for the process to end by itself; its exit code, or -1 while it still runs.
  int WaitForExit(int ms);

  // Runs TallyHost once with `args` (and `input` on standard input); returns its exit code and output
  // (standard output and error together, or apart when `err` is given).
  static int RunOnce(const QStringList &args, QByteArray *out, const QByteArray &input = QByteArray(),
                     QByteArray *err = nullptr);
  // Adds a merchant with a fast hash (tests only) and returns its identifier, or 0.
  static qint64 AddMerchant(const QString &dbFile, const QString &user, const QString &password);
  // Makes the certificate pair in `folder` with the project's script; returns the certificate's path.
  static QString MakeCertificate(const QString &folder);

private:
  std::unique_ptr<QProcess> process_;
  QString baseUrl_, secureBaseUrl_;
  QByteArray output_;
};

struct HttpReply {
  int curlCode = 0;
  long status = 0;
  QByteArray body;
  QByteArray contentType;
};

// POSTs an encoded form. `caFile` is the certificate to trust for HTTPS.
HttpReply HttpPost(const QString &url, const QByteArray &body, const QString &caFile = QString(),
                   const QList<QByteArray> &headers = {"CodePage: 1252"});
HttpReply HttpGet(const QString &url, const QString &caFile = QString());

// A plain TCP connection to a loopback port, for requests no well-behaved client sends (cut short,
// stalled, oversized). Every wait is bounded.
class RawConnection {
public:
  explicit RawConnection(int port);
  ~RawConnection();
  RawConnection(const RawConnection &) = delete;
  RawConnection &operator=(const RawConnection &) = delete;
  bool Connected() const { return fd_ >= 0; }
  bool Send(const QByteArray &bytes);
  // Closes the sending side (the server sees the end of the request's bytes).
  void EndSending();
  // True when something (bytes or the server's closing) arrives within `ms`.
  bool Readable(int ms);
  // Reads until the server closes the connection or `ms` pass; what arrived.
  QByteArray ReadAll(int ms);
  // Reads until `bytes` has arrived (or the connection ends, or `ms` pass).
  QByteArray ReadUntil(const QByteArray &bytes, int ms);

private:
  int fd_ = -1;
};

// The status code of a raw HTTP reply ("HTTP/1.1 400 ..."), or 0.
int RawStatus(const QByteArray &reply);

// Builds an encoded form body from pairs (names and values percent-encoded as UTF-8).
QByteArray FormBody(const QList<QPair<QString, QString>> &fields);
// The value of a name=value line of a reply.
QString ReplyValue(const QByteArray &reply, const QString &name);

} // namespace kelvo::test
