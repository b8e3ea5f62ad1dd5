/*
 * Implements one SMTP client connection over a non-blocking socket. Open resolves the name, first
 * as a literal address and otherwise on a detached thread, then tries each address in turn within
 * a single deadline. StartTls puts OpenSSL over the same socket through a custom BIO. Send and
 * ReadReply then move bytes, and ReadReply parses replies line by line from m_input, which Fill
 * tops up. Every error goes through Fail, which records the reason and closes. Abort may run on
 * another thread: it shares m_socket under m_socketLock and m_aborted, and the connect and lookup
 * waits check that flag in slices.
 */
#include "TSMTPConnection.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Looks up translations under the "TSMTPConnection" context.
QString tr(const char *text) { return QCoreApplication::translate("TSMTPConnection", text); }

// A reply longer than this is not SMTP (RFC 5321 allows 512 octets a line; servers list many lines for EHLO).
constexpr qsizetype ReplyLimit = 64 * 1024;
// While connecting or resolving, a wait looks at the abort flag this often (a socket that is still connecting
// is not woken by a shutdown).
constexpr int AbortSliceMs = 100;

// Returns the milliseconds left before the deadline, clamped to between 0 and one day so the value
// fits poll's int. For example, a deadline 1,500 ms ahead gives 1500, and one already past gives
// 0.
int remainingMs(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return left.count() < 0 ? 0 : int(std::min<long long>(left.count(), 24LL * 3600 * 1000));
}

// The socket BIO of OpenSSL writes with write(2), which raises SIGPIPE when the server has gone; this one
// sends with MSG_NOSIGNAL. The BIO's data is the socket.
BIO_METHOD *socketMethod() {
  // Built once, on first use, by a thread-safe static initializer. Every connection shares this
  // BIO method, and it is never freed.
  static BIO_METHOD *const method = [] {
    BIO_METHOD *m = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "smtp socket");
    BIO_meth_set_write(m, [](BIO *bio, const char *data, int size) -> int {
      BIO_clear_retry_flags(bio);
      // The socket descriptor is kept in the BIO's data pointer as an integer; StartTls stores it
      // there.
      const ssize_t n = ::send(int(reinterpret_cast<intptr_t>(BIO_get_data(bio))), data, size_t(size), MSG_NOSIGNAL);
      // Setting the retry flag makes SSL_get_error report WANT_WRITE, so the callers poll and call
      // again instead of failing.
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) BIO_set_retry_write(bio);
      return int(n);
    });
    BIO_meth_set_read(m, [](BIO *bio, char *data, int size) -> int {
      BIO_clear_retry_flags(bio);
      const ssize_t n = ::recv(int(reinterpret_cast<intptr_t>(BIO_get_data(bio))), data, size_t(size), 0);
      // A recv result of 0 is passed through unchanged, and OpenSSL treats it as the end of the
      // stream.
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) BIO_set_retry_read(bio);
      return int(n);
    });
    // Only a flush is answered as a success; every other control request returns 0.
    BIO_meth_set_ctrl(m, [](BIO *, int command, long, void *) -> long { return command == BIO_CTRL_FLUSH ? 1 : 0; });
    // No destroy callback is set, so freeing the BIO leaves the socket open; Close closes the
    // socket itself.
    BIO_meth_set_create(m, [](BIO *bio) {
      BIO_set_init(bio, 1);
      return 1;
    });
    return m;
  }();
  return method;
}

QString sslErrors() {
  QString text;
  // Drains the whole OpenSSL error queue of this thread, joining the entries with "; ". The result
  // is empty when the queue was empty.
  while (const unsigned long e = ERR_get_error()) {
    char buffer[256];
    ERR_error_string_n(e, buffer, sizeof buffer);
    if (!text.isEmpty()) text += "; ";
    text += QString::fromUtf8(buffer);
  }
  return text;
}

// Frees the getaddrinfo list when it goes out of scope, on every return path of Open.
struct TAddresses {
  addrinfo *list = nullptr;
  ~TAddresses() {
    if (list) freeaddrinfo(list);
  }
};

// A name lookup that can be given up: getaddrinfo has no time-out, so it runs on a thread of its own, which
// finishes on its own time when the caller has stopped waiting.
struct TLookup {
  // The lookup thread and Open share these fields through a shared_ptr. Whichever of them lets go
  // last frees a list that was never taken.
  std::mutex lock;
  std::condition_variable done;
  bool finished = false;
  int status = 0;
  addrinfo *list = nullptr;
  ~TLookup() {
    if (list) freeaddrinfo(list);
  }
};

} // namespace

// Builds the code followed by each non-blank trimmed line. For example, code 250 with lines "a"
// and "" gives "250 a".
QString TSMTPConnection::TReply::Text() const {
  QString text = QString::number(code);
  for (const QByteArray &line : lines)
    if (!line.trimmed().isEmpty()) text += ' ' + QString::fromUtf8(line.trimmed());
  return text;
}

TSMTPConnection::~TSMTPConnection() { Close(); }

// Once Abort has been called, any failure is reported as Aborted with a fixed message. Fail
// returns false so that callers can write "return Fail(...)".
bool TSMTPConnection::Fail(TFailure failure, const QString &error) {
  if (failure != TFailure::Aborted && m_aborted) {
    failure = TFailure::Aborted;
  }
  m_failure = failure;
  m_error = failure == TFailure::Aborted ? tr("The delivery was broken off.") : error;
  Close();
  return false;
}

QString TSMTPConnection::SocketError(int error) const { return QString::fromLocal8Bit(strerror(error)); }

// The flag is set before the lock is taken, so a socket Open creates under the lock after this
// point is never made. A shutdown wakes a poll or recv on a connected socket.
void TSMTPConnection::Abort() {
  m_aborted = true;
  std::lock_guard lock(m_socketLock);
  if (m_socket >= 0) ::shutdown(m_socket, SHUT_RDWR);
}

// The SSL object is freed before its context. It also owns the BIO, which does not close the
// socket.
void TSMTPConnection::Close() {
  if (m_ssl) {
    SSL_free(m_ssl);
    m_ssl = nullptr;
  }
  if (m_context) {
    SSL_CTX_free(m_context);
    m_context = nullptr;
  }
  if (m_socket >= 0) {
    // The socket is closed under the lock so that Abort never shuts down a descriptor that has
    // already been closed.
    std::lock_guard lock(m_socketLock);
    ::close(m_socket);
    m_socket = -1;
  }
  // Drops buffered input so that a new connection never reads replies left over from the previous
  // one.
  m_input.clear();
  m_inputBegin = 0;
}

bool TSMTPConnection::Open(const QString &host, const QString &address, int port, int timeoutMs) {
  Close();
  m_failure = TFailure::None;
  m_error.clear();
  const auto deadline = TClock::now() + std::chrono::milliseconds(timeoutMs);
  // A literal address, when given, is used instead of the host name.
  const QString name = address.isEmpty() ? host : address;
  const QByteArray nameBytes = name.toUtf8();
  const QByteArray service = QByteArray::number(port);
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  // The first call resolves only numeric hosts and does no lookup; EAI_NONAME tells Open that the
  // name needs a real lookup.
  hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
  TAddresses addresses;
  int status = getaddrinfo(nameBytes.constData(), service.constData(), &hints, &addresses.list);
  if (status == EAI_NONAME && address.isEmpty()) {
    // A host name: looked up on a thread of its own, waited for within the time allowed.
    auto lookup = std::make_shared<TLookup>();
    hints.ai_flags = AI_NUMERICSERV | AI_ADDRCONFIG;
    // The thread captures copies of everything it uses, plus the shared_ptr, so it can outlive
    // this call once it is detached.
    std::thread([lookup, nameBytes, service, hints] {
      addrinfo *list = nullptr;
      const int s = getaddrinfo(nameBytes.constData(), service.constData(), &hints, &list);
      std::lock_guard lock(lookup->lock);
      lookup->status = s;
      lookup->list = list;
      lookup->finished = true;
      lookup->done.notify_all();
    }).detach();
    std::unique_lock lock(lookup->lock);
    while (!lookup->finished && !m_aborted && TClock::now() < deadline)
      lookup->done.wait_for(lock, std::chrono::milliseconds(std::min(AbortSliceMs, std::max(1, remainingMs(deadline)))));
    if (!lookup->finished) {
      if (m_aborted) return Fail(TFailure::Aborted, {});
      return Fail(TFailure::TimedOut, tr("Looking up %1 took longer than %2 seconds.").arg(host).arg(timeoutMs / 1000));
    }
    status = lookup->status;
    // Moves the list into addresses and nulls the copy in lookup, so the list is freed once and
    // only once.
    addresses.list = lookup->list;
    lookup->list = nullptr;
  }
  if (status != 0)
    return Fail(TFailure::Connect, tr("Could not resolve the host %1: %2").arg(name, QString::fromLocal8Bit(gai_strerror(status))));

  QString lastError = tr("no address");
  for (addrinfo *a = addresses.list; a; a = a->ai_next) {
    bool aborted = false;
    {
      // The flag is checked and the socket created under the same lock. An Abort that comes first
      // stops the socket from being made; one that comes later finds the socket.
      std::lock_guard lock(m_socketLock);
      aborted = m_aborted;
      if (!aborted) m_socket = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    }
    if (aborted) return Fail(TFailure::Aborted, {});
    if (m_socket < 0) {
      lastError = SocketError(errno);
      continue;
    }
    // Commands and replies are small: each goes out at once.
    const int one = 1;
    ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    int error = 0;
    if (::connect(m_socket, a->ai_addr, a->ai_addrlen) != 0) {
      error = errno;
      // A non-blocking connect reports EINPROGRESS. The outcome is then read from SO_ERROR once
      // the socket becomes writable.
      if (error == EINPROGRESS) {
        // Stays ETIMEDOUT when the loop ends with no answer, either because the deadline passed or
        // because of an abort.
        error = ETIMEDOUT;
        while (!m_aborted) {
          const int left = remainingMs(deadline);
          pollfd p{m_socket, POLLOUT, 0};
          const int ready = ::poll(&p, 1, std::min(left, AbortSliceMs));
          if (ready > 0) {
            socklen_t size = sizeof error;
            if (::getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
            break;
          }
          if (ready < 0 && errno != EINTR) {
            error = errno;
            break;
          }
          // When left is 0, the poll above waited 0 ms, so the deadline has passed.
          if (left == 0) break;
        }
      }
    }
    if (m_aborted) return Fail(TFailure::Aborted, {});
    // On success the socket stays open in m_socket.
    if (error == 0) return true;
    lastError = SocketError(error);
    Close();
    // All addresses share one deadline. When it has run out, no further address is tried, and a
    // timeout gets a clearer message.
    if (remainingMs(deadline) == 0) {
      if (error == ETIMEDOUT) lastError = tr("no answer within %1 seconds").arg(timeoutMs / 1000);
      break;
    }
  }
  // Reports the error from the last address tried, or "no address" when the list was empty.
  return Fail(TFailure::Connect, tr("Could not connect to %1 port %2: %3").arg(name).arg(port).arg(lastError));
}

bool TSMTPConnection::WaitFor(short events, TClock::time_point deadline) {
  for (;;) {
    pollfd p{m_socket, events, 0};
    const int ready = ::poll(&p, 1, remainingMs(deadline));
    // POLLHUP and POLLERR count as ready too; the read or write that follows reports them.
    if (ready > 0) return true; // readable, writable, or the end: the next call says which
    if (ready == 0) return Fail(TFailure::TimedOut, tr("The server did not answer in time."));
    // After EINTR the loop polls again with the time that is left, recomputed from the deadline.
    if (errno != EINTR) return Fail(TFailure::Other, SocketError(errno));
  }
}

bool TSMTPConnection::StartTls(const TTls &tls, int timeoutMs) {
  // Reports false without Fail, because nothing is open to close.
  if (!IsOpen()) return false;
  m_context = SSL_CTX_new(TLS_client_method());
  if (!m_context) return Fail(TFailure::Tls, tr("TLS cannot be started: %1").arg(sslErrors()));
  // Refuses protocol versions older than TLS 1.2.
  SSL_CTX_set_min_proto_version(m_context, TLS1_2_VERSION);
  if (tls.verify) {
    SSL_CTX_set_verify(m_context, SSL_VERIFY_PEER, nullptr);
    // An empty caFile means the default certificate locations of OpenSSL are used.
    const bool loaded = tls.caFile.isEmpty()
                            ? SSL_CTX_set_default_verify_paths(m_context) == 1
                            : SSL_CTX_load_verify_locations(m_context, QFile::encodeName(tls.caFile).constData(), nullptr) == 1;
    if (!loaded)
      return Fail(TFailure::Tls, tr("The certificate authorities cannot be read (%1): %2")
                                     .arg(tls.caFile.isEmpty() ? tr("the system's") : tls.caFile, sslErrors()));
  }
  m_ssl = SSL_new(m_context);
  BIO *bio = m_ssl ? BIO_new(socketMethod()) : nullptr;
  if (!bio) return Fail(TFailure::Tls, tr("TLS cannot be started: %1").arg(sslErrors()));
  BIO_set_data(bio, reinterpret_cast<void *>(intptr_t(m_socket)));
  // One BIO serves both reading and writing. The SSL object now owns it, and SSL_free in Close
  // frees it.
  SSL_set_bio(m_ssl, bio, bio);
  // Partial writes let SSL_write return after sending part of the buffer, and Write advances past
  // that part.
  SSL_set_mode(m_ssl, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  const QByteArray host = tls.host.toUtf8();
  // Server Name Indication is sent only for names, not for addresses. Verification checks an
  // address against the certificate's IP entries and a name against its host names.
  const bool literal = !QHostAddress(tls.host).isNull();
  if (!literal && !host.isEmpty()) SSL_set_tlsext_host_name(m_ssl, host.constData());
  if (tls.verify) {
    // The certificate must name the host the settings name (an address must be among its addresses).
    const int named = literal ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(m_ssl), host.constData())
                              : SSL_set1_host(m_ssl, host.constData());
    if (named != 1) return Fail(TFailure::Tls, tr("TLS cannot be started: %1").arg(sslErrors()));
  }
  const auto deadline = TClock::now() + std::chrono::milliseconds(timeoutMs);
  // The handshake is retried after each wait that SSL_get_error asks for, until it completes or
  // the deadline passes.
  for (;;) {
    ERR_clear_error();
    const int rc = SSL_connect(m_ssl);
    if (rc == 1) return true;
    const int error = SSL_get_error(m_ssl, rc);
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
      if (!WaitFor(error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, deadline)) return false;
      continue;
    }
    // The verification result is checked first, so that a refused certificate gets its own message
    // rather than the generic handshake error.
    const long verified = SSL_get_verify_result(m_ssl);
    if (tls.verify && verified != X509_V_OK)
      return Fail(TFailure::Tls, tr("The server's certificate was not accepted: %1")
                                     .arg(QString::fromUtf8(X509_verify_cert_error_string(verified))));
    const QString detail = sslErrors();
    return Fail(TFailure::Tls, tr("The TLS handshake with the server failed: %1")
                                   .arg(detail.isEmpty() ? tr("the connection was closed") : detail));
  }
}

bool TSMTPConnection::Write(const char *data, qsizetype size, int timeoutMs) {
  // The deadline is fixed once, so all the waits in this call share it.
  const auto deadline = TClock::now() + std::chrono::milliseconds(timeoutMs);
  while (size > 0) {
    if (m_ssl) {
      ERR_clear_error();
      // The length is capped at 2^30 so that it fits SSL_write's int parameter.
      const int n = SSL_write(m_ssl, data, int(std::min<qsizetype>(size, 1 << 30)));
      if (n > 0) {
        data += n;
        size -= n;
        continue;
      }
      const int error = SSL_get_error(m_ssl, n);
      if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
        if (!WaitFor(error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, deadline)) return false;
        continue;
      }
      // A broken pipe or a reset means the server has gone, and is reported as Closed.
      if (error == SSL_ERROR_SYSCALL && (errno == EPIPE || errno == ECONNRESET))
        return Fail(TFailure::Closed, tr("The server closed the connection."));
      return Fail(TFailure::Other, tr("Sending to the server failed: %1").arg(sslErrors()));
    }
    const ssize_t n = ::send(m_socket, data, size_t(size), MSG_NOSIGNAL);
    if (n >= 0) {
      data += n;
      size -= n;
      continue;
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!WaitFor(POLLOUT, deadline)) return false;
      continue;
    }
    if (errno == EPIPE || errno == ECONNRESET) return Fail(TFailure::Closed, tr("The server closed the connection."));
    return Fail(TFailure::Other, tr("Sending to the server failed: %1").arg(SocketError(errno)));
  }
  return true;
}

bool TSMTPConnection::Send(const QByteArray &data, int timeoutMs) {
  // When the connection is already closed, the failure is Aborted if the abort flag is set, and
  // Closed otherwise.
  if (!IsOpen()) return Fail(m_aborted ? TFailure::Aborted : TFailure::Closed, tr("The server closed the connection."));
  return Write(data.constData(), data.size(), timeoutMs);
}

bool TSMTPConnection::Fill(TClock::time_point deadline) {
  // Compacts the buffer. It is cleared when everything has been consumed, and consumed bytes are
  // dropped once there are more than 4,096 of them. For example, begin 5000 of size 5200 keeps the
  // 200 unread bytes.
  if (m_inputBegin > 0 && m_inputBegin == m_input.size()) {
    m_input.clear();
    m_inputBegin = 0;
  } else if (m_inputBegin > 4096) {
    m_input.remove(0, m_inputBegin);
    m_inputBegin = 0;
  }
  // Fill is called only when no newline is buffered, so more than 64 KiB of unread bytes means a
  // line that never ends.
  if (m_input.size() - m_inputBegin > ReplyLimit)
    return Fail(TFailure::Protocol, tr("The server's reply is too long."));
  char buffer[16384];
  for (;;) {
    if (m_ssl) {
      ERR_clear_error();
      // There is no poll before SSL_read, because OpenSSL may already hold decrypted bytes; a wait
      // happens only when it reports WANT_READ.
      const int n = SSL_read(m_ssl, buffer, int(sizeof buffer));
      if (n > 0) {
        m_input.append(buffer, n);
        return true;
      }
      const int error = SSL_get_error(m_ssl, n);
      if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
        if (!WaitFor(error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, deadline)) return false;
        continue;
      }
      // A TLS close notification, or an end of stream without one, is reported as Closed.
      if (error == SSL_ERROR_ZERO_RETURN || (error == SSL_ERROR_SYSCALL && (n == 0 || errno == ECONNRESET)))
        return Fail(TFailure::Closed, tr("The server closed the connection."));
      return Fail(TFailure::Other, tr("Reading from the server failed: %1").arg(sslErrors()));
    }
    // Replies are waited for: when the command has just gone out, the answer is not there yet.
    if (!WaitFor(POLLIN, deadline)) return false;
    const ssize_t n = ::recv(m_socket, buffer, sizeof buffer, 0);
    if (n > 0) {
      m_input.append(buffer, qsizetype(n));
      return true;
    }
    if (n == 0 || errno == ECONNRESET) return Fail(TFailure::Closed, tr("The server closed the connection."));
    // A recv can still find nothing after poll said the socket was readable, so it waits and reads
    // again.
    if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
    return Fail(TFailure::Other, tr("Reading from the server failed: %1").arg(SocketError(errno)));
  }
}

bool TSMTPConnection::ReadReply(TReply &reply, int timeoutMs) {
  // Resets the reply so that nothing is left from an earlier one; on failure it holds only the
  // lines read in this call.
  reply = TReply();
  if (!IsOpen()) return Fail(m_aborted ? TFailure::Aborted : TFailure::Closed, tr("The server closed the connection."));
  const auto deadline = TClock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // Any lines after the reply's last line stay buffered for the next call, as happens when
    // several commands went together.
    const qsizetype end = m_input.indexOf('\n', m_inputBegin);
    if (end < 0) {
      if (!Fill(deadline)) return false;
      continue;
    }
    QByteArray line = m_input.mid(m_inputBegin, end - m_inputBegin);
    m_inputBegin = end + 1;
    // Accepts both CRLF and a bare LF as line endings.
    if (line.endsWith('\r')) line.chop(1);
    // "250-first line", ..., "250 last line" (or a bare "250").
    const bool digits = line.size() >= 3 && std::isdigit(uchar(line[0])) && std::isdigit(uchar(line[1])) &&
                        std::isdigit(uchar(line[2]));
    if (!digits || (line.size() > 3 && line[3] != ' ' && line[3] != '-'))
      return Fail(TFailure::Protocol, tr("The server's reply is not SMTP: %1").arg(QString::fromUtf8(line.left(200))));
    // Each line overwrites the code, so the code of the last line is the one kept.
    reply.code = line.left(3).toInt();
    // A bare three-digit line adds an empty text line.
    reply.lines.append(line.mid(4));
    if (line.size() == 3 || line[3] == ' ') return true;
    // A multi-line reply may have at most about a thousand lines before it is refused.
    if (reply.lines.size() > 1000) return Fail(TFailure::Protocol, tr("The server's reply is too long."));
  }
}
