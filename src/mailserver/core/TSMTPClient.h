#pragma once
// The SMTP client of the delivery workers (libcurl): greeting, EHLO/HELO with the local host name, STARTTLS
// and a login where the target asks for them, MAIL FROM, RCPT TO, DATA, with time-outs on every step. The
// connection stays open for the next message to the same host until Disconnect (QUIT).
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <atomic>
#include <mutex>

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
  void *m_curl = nullptr;
  bool m_prepared = false; // the handle holds the options of m_target (without its password)
  TTarget m_target;
  int m_connectTimeout = 60;
  int m_replyTimeout = 300;
  std::atomic<bool> m_abort{false};
  // The socket of the open connection (libcurl opens and closes it through the client), or -1.
  std::mutex m_socketLock;
  int m_socket = -1;
  static int OpenSocket(void *client, int purpose, void *address);
  static int CloseSocket(void *client, int socket);
};
