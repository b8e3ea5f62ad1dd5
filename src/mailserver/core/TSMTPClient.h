#pragma once
// The SMTP client of the delivery workers: greeting, EHLO/HELO with the local host name, STARTTLS and a login
// where the target asks for them, MAIL FROM, RCPT TO, DATA, with time-outs on every step. When the server
// offers PIPELINING (RFC 2920), MAIL FROM, RCPT TO and DATA go out together and their replies are read after;
// otherwise each command waits for its reply. The connection stays open for the next message to the same
// host until Disconnect (QUIT).
#include "TSMTPConnection.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class TSMTPMessage;

class TSMTPClient {
public:
  enum class TOutcome {
    Delivered,
    Permanent, // a 5xx reply, or a message that can never be sent (no recipient)
    Temporary  // a 4xx reply, a refused or dropped connection, a time-out, a refused login or TLS that
               // failed (a matter of the settings, not of the message)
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

  // Where and how a message goes.
  struct TTarget {
    QString host;
    int port = 25;
    // The address to connect to for `host` (found by the mail-exchanger lookup); empty: the system
    // resolves the host name.
    QString address;
    enum class TTls {
      None,      // plain SMTP
      IfOffered, // STARTTLS when the server offers it; its certificate is not checked (opportunistic)
      Required   // STARTTLS, or nothing is sent; the certificate is checked
    } tls = TTls::None;
    QString caFile; // certificate authorities for the check; empty: the system's
    QString user;   // a login (never without TLS), or empty
    QString password;
    bool operator==(const TTarget &) const = default;
  };

  // Delivers one message.
  TResult Deliver(const TTarget &target, const TSMTPMessage &message);

  // Closes the connection kept open after the last delivery.
  void Disconnect();
  // Seconds allowed for connecting and for each reply of the server.
  void SetTimeouts(int connectSeconds, int replySeconds);
  // Stops a delivery in progress (from another thread): its connection is shut down at once, and no new one
  // is opened until the next Deliver; the delivery ends as a temporary failure.
  void Abort();

  // The message as it goes over the wire after DATA: header lines, an empty line, the body's lines with
  // CR LF; quoted-printable when a line of the body would be longer than SMTP allows.
  static QByteArray WireMessage(const TSMTPMessage &message, const QDateTime &date);

private:
  struct TCapabilities {
    bool pipelining = false;
    bool startTls = false;
    bool smtpUtf8 = false;
    QList<QByteArray> authMechanisms;
  };
  // Connects and greets: EHLO (HELO when refused), STARTTLS and the login as the target asks.
  bool Open(const TTarget &target, TResult &result);
  bool Hello(TResult &result);
  bool Login(const TTarget &target, TResult &result);
  // One transaction on the open connection. `dropped`: the connection turned out closed before the server
  // accepted anything of the message.
  TResult Transaction(const QByteArray &from, const QByteArray &recipient, const QByteArray &data, bool &dropped);
  // A failed transaction is reset for the next message; when that fails too the connection is closed.
  void Reset();
  bool Command(const QByteArray &command, TSMTPConnection::TReply &reply, TResult &result);
  TResult Lost() const;                                                  // the connection failed
  TResult Refused(const TSMTPConnection::TReply &reply, const QString &what); // a reply that refuses
  int ReplyMs() const { return m_replyTimeout * 1000; }

  TSMTPConnection m_connection;
  TCapabilities m_capabilities;
  TTarget m_target; // of the open connection, without its password
  int m_connectTimeout = 60;
  int m_replyTimeout = 300;
};
