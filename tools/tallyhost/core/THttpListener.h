#pragma once
// The HTTP and HTTPS front of the hosting server (Boost.Beast over Boost.Asio). A few threads, each with an
// event loop of its own, read every request whole before it is handed on, so a slow or stalled client holds
// only its own connection, never a thread, and never gets a half-read request processed:
// - a request (headers and body) must arrive whole within `requestTimeout` of the connection being ready
//   for it (accepted, or its previous reply sent); otherwise the connection gets 400 and is closed;
// - a body that ends before its Content-Length (the client closed or stalled) gets 400 and is never handed
//   on; a body over `maxBodyBytes` gets 413 (at once when its Content-Length says so);
// - "Expect: 100-continue" is answered, so programs sending larger forms do not wait;
// - the listening socket has a long backlog and is never shared: a second server on a port in use is
//   refused with "address in use".
// The handler runs on the thread of the connection's loop and may block (on the database); the other loops go
// on reading and writing meanwhile.
#include "THostExchange.h"

#include <QString>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <cstdint>

namespace kelvo::hosting {

struct THttpLimits {
  std::size_t maxBodyBytes = 1024 * 1024;
  std::size_t maxHeaderBytes = 16 * 1024;
  std::chrono::milliseconds requestTimeout{20000};
  std::chrono::milliseconds writeTimeout{20000};
  int backlog = 4096;
  // Open connections; further ones are closed at once until some end.
  int maxConnections = 8192;
  // Threads, each running an event loop of its own (and the handler for its connections).
  int threads = 16;
};

struct THttpListenerState;

// Appends the header block of a reply to `out` ("HTTP/1.1 200 OK", the content type, the connection's fate
// when the version's default does not say it, the body's length and the empty line).
void AppendReplyHeader(std::string &out, int status, std::string_view contentType, unsigned version, bool keepAlive,
                       std::uint64_t contentLength);

class THttpListener {
public:
  using THandler = std::function<THostReply(THostRequest &&request)>;

  explicit THttpListener(THandler handler, const THttpLimits &limits = THttpLimits());
  ~THttpListener();
  THttpListener(const THttpListener &) = delete;
  THttpListener &operator=(const THttpListener &) = delete;

  // Binds to `host`:`port` (port 0 picks a free one), over HTTPS when a certificate and key (PEM files) are
  // given. Returns the port. Throws THostError when the pair cannot be loaded or the address not bound.
  int Bind(const QString &host, int port, const QString &certFile = QString(), const QString &keyFile = QString());
  // Serves until Stop() is called (from any thread or a signal-waiting thread).
  void Run();
  void Stop();
  bool Secure() const;

private:
  std::unique_ptr<THttpListenerState> d_;
};

} // namespace kelvo::hosting
