#pragma once
// Real peers of the mail tests on loopback addresses: an SMTP sink (python3-aiosmtpd) and a name server
// answering MX records (dnsmasq), each started by the test and stopped by it, with bounded waits.
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace kelvo::test::mail {

// A free TCP (and UDP) port on 127.0.0.1.
int FreePort();
// Runs the event loop until `done` is true or `ms` have passed; returns `done()`.
bool WaitUntil(const std::function<bool()> &done, int ms);
// The "*.eml" files (or all files with `all`) of a folder, sorted.
QStringList FilesIn(const QString &folder, bool all = false);

// A message as Python's own e-mail parser reads it (tests/mail/peers/read_message.py): "subject", "from",
// "to", "body" decoded, and "longest_line", "longest_header_line", "longest_encoded_word" in octets.
// `message` is the message text, optionally after the sink's envelope lines.
QJsonObject ReadMessageWithPython(const QByteArray &message);

// A self-signed certificate for 127.0.0.1 and localhost (made by the openssl command), for TLS peers.
struct TCertificate {
  QString certificate, key;
  bool Made() const { return !certificate.isEmpty(); }
};
TCertificate MakeCertificate();

class TSmtpSink {
public:
  struct TOptions {
    QString host = QStringLiteral("127.0.0.1");
    int port = 0;
    int rcptFailCount = 0;
    QString rcptReply = QStringLiteral("451 4.7.1 Please try again later");
    double dataDelay = 0;
    bool countOnly = false;
    TCertificate tls;      // offers STARTTLS with this certificate
    QString auth;          // "user:password": offers AUTH and requires it
    bool authWithoutTls = false; // offers AUTH on a plain connection too
    bool pipelining = false;     // offers PIPELINING
    int dataFailCount = 0;       // the end of the data of the first N messages gets dataReply (-1: all)
    QString dataReply = QStringLiteral("554 5.6.0 Message refused");
    bool dropAfterMessage = false; // closes the connection shortly after each accepted message
    bool dataWithoutRcpt = false;  // answers 354 to DATA without an accepted recipient, then refuses the data
    bool heloOnly = false;         // refuses EHLO
    bool authLoginOnly = false;    // offers AUTH LOGIN alone
    bool startTlsExtra = false;    // sends a reply more in the clear behind its 220 to STARTTLS
  };
  explicit TSmtpSink(const TOptions &options);
  ~TSmtpSink();
  bool Started() const { return m_started; }
  int Port() const { return m_options.port; }
  // The messages received, each as the file the sink stored.
  QStringList Messages() const;
  QByteArray Message(int index) const;
  QStringList Events() const;
  int Count(const QString &eventPrefix) const;
  void Stop();

private:
  TOptions m_options;
  QString m_folder;
  std::unique_ptr<QProcess> m_process;
  bool m_started = false;
};

class TDnsServer {
public:
  // `records`: dnsmasq options such as "--mx-host=mail.test,alpha.mail.test,10".
  TDnsServer(int port, const QStringList &records);
  ~TDnsServer();
  bool Started() const { return m_started; }
  QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
  void Stop();

private:
  int m_port;
  std::unique_ptr<QProcess> m_process;
  bool m_started = false;
};

} // namespace kelvo::test::mail
