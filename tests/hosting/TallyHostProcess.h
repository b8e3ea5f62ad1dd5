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
  // `certFolder` non-empty: HTTPS with the pair made by scripts/make-test-cert.sh in that folder.
  TallyHostProcess(const QString &dbFile, const QString &certFolder = QString());
  ~TallyHostProcess();
  bool Running() const;
  QString BaseUrl() const { return baseUrl_; } // "http://127.0.0.1:PORT"
  QString HostAndPort() const;                 // "127.0.0.1:PORT"
  QString Output() const;

  // Runs TallyHost once with `args` (and `input` on standard input); returns its exit code and output.
  static int RunOnce(const QStringList &args, QByteArray *out, const QByteArray &input = QByteArray());
  // Adds a merchant with a fast hash (tests only) and returns its identifier, or 0.
  static qint64 AddMerchant(const QString &dbFile, const QString &user, const QString &password);
  // Makes the certificate pair in `folder` with the project's script; returns the certificate's path.
  static QString MakeCertificate(const QString &folder);

private:
  std::unique_ptr<QProcess> process_;
  QString baseUrl_;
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

// Builds an encoded form body from pairs (names and values percent-encoded as UTF-8).
QByteArray FormBody(const QList<QPair<QString, QString>> &fields);
// The value of a name=value line of a reply.
QString ReplyValue(const QByteArray &reply, const QString &name);

} // namespace kelvo::test
