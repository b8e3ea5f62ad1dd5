#pragma once
// One connection of the SMTP client to a server: a non-blocking TCP socket (poll bounds every wait), TLS
// through OpenSSL once the client asks for it (STARTTLS), whole writes, and the server's replies read line by
// line from a buffer (several replies may arrive in one read when commands went together). Any failure closes
// the connection and leaves its reason in Failure() and Error(). Abort, from another thread, shuts the socket
// down so that a wait in progress ends at once, and keeps new connections from being opened until
// ClearAbort.
#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <chrono>
#include <mutex>

struct ssl_st;
struct ssl_ctx_st;

class TSMTPConnection {
public:
  struct TReply {
    int code = 0;            // the three digits; 0 when nothing was read
    QList<QByteArray> lines; // the text of each line after the code and its separator
    // "550 5.1.1 No such user" (lines after the first joined with a space): for messages.
    QString Text() const;
    bool Positive() const { return code >= 200 && code <= 399; }
  };
  enum class TFailure {
    None,
    Connect,  // the name could not be resolved, or no address accepted the connection
    Closed,   // the server closed the connection (or reset it)
    TimedOut, // no answer within the time allowed
    Aborted,  // Abort was called
    Tls,      // the handshake failed or the certificate was refused
    Protocol, // a reply that is not SMTP
    Other     // any other fault of the socket
  };
  struct TTls {
    bool verify = false; // check the certificate and the host name
    QString caFile;      // certificate authorities for the check; empty: the system's
    QString host;        // the name (or address) the certificate must carry
  };

  TSMTPConnection() = default;
  ~TSMTPConnection();
  TSMTPConnection(const TSMTPConnection &) = delete;
  TSMTPConnection &operator=(const TSMTPConnection &) = delete;

  // Connects to `address` (a literal address), or to the addresses of `host` when it is empty, trying them
  // in turn within `timeoutMs` in all.
  bool Open(const QString &host, const QString &address, int port, int timeoutMs);
  // Starts TLS on the open connection (after the server's 220 to STARTTLS).
  bool StartTls(const TTls &tls, int timeoutMs);
  // Writes all of `data`; `timeoutMs` bounds each wait for room in the socket's buffer.
  bool Send(const QByteArray &data, int timeoutMs);
  // Reads the next reply, waiting at most `timeoutMs` for it.
  bool ReadReply(TReply &reply, int timeoutMs);
  // Closes the connection (no QUIT: that is the client's).
  void Close();

  bool IsOpen() const { return m_socket >= 0; }
  bool Encrypted() const { return m_ssl != nullptr; }
  // Whether bytes the server sent are waiting unread (none may wait when TLS starts).
  bool HasUnreadInput() const { return m_inputBegin < m_input.size(); }
  TFailure Failure() const { return m_failure; }
  const QString &Error() const { return m_error; }

  // From any thread.
  void Abort();
  void ClearAbort() { m_aborted = false; }

private:
  using TClock = std::chrono::steady_clock;
  bool Fail(TFailure failure, const QString &error);
  bool WaitFor(short events, TClock::time_point deadline);
  bool Fill(TClock::time_point deadline); // reads more into m_input
  bool Write(const char *data, qsizetype size, int timeoutMs);
  QString SocketError(int error) const;

  int m_socket = -1;
  std::mutex m_socketLock; // m_socket's value, as Abort sees it
  std::atomic<bool> m_aborted{false};
  ssl_ctx_st *m_context = nullptr;
  ssl_st *m_ssl = nullptr;
  QByteArray m_input;
  qsizetype m_inputBegin = 0;
  TFailure m_failure = TFailure::None;
  QString m_error;
};
