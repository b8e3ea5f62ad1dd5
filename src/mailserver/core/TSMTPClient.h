#pragma once
// The SMTP client of the delivery workers (libcurl): greeting, EHLO/HELO with the local host name, MAIL FROM,
// RCPT TO, DATA, with time-outs on every step. The connection stays open for the next message to the same
// host until Disconnect (QUIT).
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <atomic>

class TSMTPMessage;

class TSMTPClient {
public:
  enum class TOutcome {
    Delivered,
    Permanent, // a 5xx reply, or a message that can never be sent (no recipient)
    Temporary  // a 4xx reply, a refused or dropped connection, a time-out
  };
  struct TResult {
    TOutcome outcome = TOutcome::Temporary;
    long replyCode = 0;
    QString error;
  };

  TSMTPClient();
  ~TSMTPClient();
  TSMTPClient(const TSMTPClient &) = delete;
  TSMTPClient &operator=(const TSMTPClient &) = delete;

  // Delivers one message to host:port. `address`, when given, is the address to connect to for `host`
  // (found by the mail-exchanger lookup); otherwise the host name is resolved by the system.
  TResult Deliver(const QString &host, int port, const QString &address, const TSMTPMessage &message);

  // Closes the connection kept open after the last delivery.
  void Disconnect();
  // Seconds allowed for connecting and for each reply of the server.
  void SetTimeouts(int connectSeconds, int replySeconds);
  // Stops a delivery in progress (from another thread); the delivery ends as a temporary failure.
  void Abort() { m_abort = true; }

  // The message as it goes over the wire after DATA: header lines, an empty line, the body's lines with
  // CR LF; quoted-printable when a line of the body would be longer than SMTP allows.
  static QByteArray WireMessage(const TSMTPMessage &message, const QDateTime &date);

private:
  void *m_curl = nullptr;
  int m_connectTimeout = 60;
  int m_replyTimeout = 300;
  std::atomic<bool> m_abort{false};
};
