#include "THttpListener.h"

#include "THostTypes.h"

#include <QFile>
#include <atomic>
#include <charconv>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <optional>
#include <thread>
#include <vector>

namespace kelvo::hosting {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using boost::system::error_code;

// One event loop per thread: a connection lives on one loop for its whole life, so its steps never hop
// between threads; the acceptor hands new connections to the loops in turn.
struct THttpListenerState {
  explicit THttpListenerState(int threads) : loops(makeLoops(threads)) {
    for (auto &loop : loops) work.emplace_back(asio::make_work_guard(*loop));
  }
  static std::vector<std::unique_ptr<asio::io_context>> makeLoops(int threads) {
    std::vector<std::unique_ptr<asio::io_context>> loops;
    for (int i = 0; i < std::max(1, threads); ++i) loops.push_back(std::make_unique<asio::io_context>(1));
    return loops;
  }
  THttpListener::THandler handler;
  THttpLimits limits;
  std::atomic<int> connections{0};
  std::optional<ssl::context> tls;
  std::vector<std::unique_ptr<asio::io_context>> loops;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> work;
  tcp::acceptor acceptor{*loops.front()};
  asio::steady_timer acceptRetry{*loops.front()};
  std::size_t nextLoop = 0;

  void accept();
};

namespace {

constexpr std::chrono::milliseconds kLingerTime{2000};
constexpr std::size_t kLingerBytes = 4 * 1024 * 1024;

const char *kTextType = "text/plain; charset=utf-8";

// One connection: reads a request whole, hands it to the handler, writes the reply, and again while the
// client keeps the connection. Every step runs on the connection's loop.
template <class Stream> class TSession : public std::enable_shared_from_this<TSession<Stream>> {
public:
  template <class... Args>
  TSession(THttpListenerState &owner, tcp::socket socket, Args &&...args)
      : owner_(owner), client_(peerAddress(socket)), stream_(std::move(socket), std::forward<Args>(args)...),
        timer_(beast::get_lowest_layer(stream_).get_executor()) {}

  ~TSession() { owner_.connections.fetch_sub(1, std::memory_order_relaxed); }

  void Start() {
    if constexpr (std::is_same_v<Stream, tcp::socket>) {
      readRequest();
    } else {
      arm(owner_.limits.requestTimeout);
      stream_.async_handshake(ssl::stream_base::server, [self = this->shared_from_this()](error_code ec) {
        self->disarm();
        if (ec) return self->close();
        self->readRequest();
      });
    }
  }

private:
  static QString peerAddress(const tcp::socket &socket) {
    error_code ec;
    const auto endpoint = socket.remote_endpoint(ec);
    if (ec) return QString();
    auto address = endpoint.address();
    if (address.is_v6() && address.to_v6().is_v4_mapped())
      address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    return QString::fromStdString(address.to_string());
  }

  tcp::socket &socket() { return beast::get_lowest_layer(stream_); }

  // The deadline of the step under way: when it passes, the step's socket operations are cancelled. The
  // timer is not set again for every step: a step moves the deadline, and a timer that fires before it
  // waits again for the rest. So a connection's timer is set about once per timeout, not a few times per
  // request (each setting is a system call and a handler of its own).
  void arm(std::chrono::milliseconds timeout) {
    timedOut_ = false;
    deadline_ = Clock::now() + timeout;
    if (!timerPending_ || deadline_ < timer_.expiry()) startTimer();
  }
  void startTimer() {
    const unsigned generation = ++timerGeneration_;
    timerPending_ = true;
    timer_.expires_at(deadline_); // a wait already under way ends as cancelled and is ignored
    timer_.async_wait([self = this->shared_from_this(), generation](error_code ec) {
      if (generation != self->timerGeneration_) return;
      self->timerPending_ = false;
      if (ec || self->deadline_ == Clock::time_point::max()) return;
      if (Clock::now() < self->deadline_) return self->startTimer();
      self->timedOut_ = true;
      error_code ignored;
      self->socket().cancel(ignored);
    });
  }
  // No step under way: a timer still set ends quietly when it fires.
  void disarm() { deadline_ = Clock::time_point::max(); }
  void stopTimer() {
    disarm();
    ++timerGeneration_;
    timerPending_ = false;
    timer_.cancel();
  }

  void readRequest() {
    parser_.emplace();
    parser_->header_limit(std::uint32_t(owner_.limits.maxHeaderBytes));
    parser_->body_limit(std::uint64_t(owner_.limits.maxBodyBytes));
    arm(owner_.limits.requestTimeout);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = this->shared_from_this()](error_code ec, std::size_t) { self->onHeader(ec); });
  }

  void onHeader(error_code ec) {
    if (ec) return failedRead(ec);
    const auto &req = parser_->get();
    const auto length = parser_->content_length();
    if (length && *length > owner_.limits.maxBodyBytes) {
      disarm();
      return replyAndClose(413, "The request is too large.\r\n");
    }
    if (beast::iequals(req[http::field::expect], "100-continue") && !parser_->is_done()) {
      continue_.emplace(http::status::continue_, req.version());
      http::async_write(stream_, *continue_, [self = this->shared_from_this()](error_code ec, std::size_t) {
        if (ec) return self->failedRead(ec);
        self->readBody();
      });
      return;
    }
    readBody();
  }

  void readBody() {
    http::async_read(stream_, buffer_, *parser_,
                     [self = this->shared_from_this()](error_code ec, std::size_t) { self->onBody(ec); });
  }

  void onBody(error_code ec) {
    if (ec) return failedRead(ec);
    disarm();
    auto &req = parser_->get();
    THostRequest request;
    const auto bytes = [](beast::string_view v) { return QByteArray(v.data(), qsizetype(v.size())); };
    request.method = bytes(req.method_string());
    request.target = bytes(req.target());
    request.body = bytes(req.body());
    const auto codePage = req.find("CodePage");
    if (codePage != req.end())
      request.codePage = QByteArrayView(codePage->value().data(), qsizetype(codePage->value().size())).trimmed().toInt();
    request.client = client_;
    const bool head = req.method() == http::verb::head;
    const bool keepAlive = req.keep_alive();
    const unsigned version = req.version();
    THostReply reply;
    try {
      reply = owner_.handler(std::move(request));
    } catch (const std::exception &e) {
      reply = THostReply{500, kTextType, QByteArray("The server could not answer: ") + e.what() + "\r\n"};
    }
    writeReply(reply, version, keepAlive, head);
  }

  // A request that did not arrive whole is never handed on. A client that sent part of one is told why
  // (it may still read after closing its sending side); one that sent nothing is closed quietly.
  void failedRead(error_code ec) {
    disarm();
    const bool gotSome = (parser_ && parser_->got_some()) || buffer_.size() > 0;
    if (ec == http::error::body_limit) return replyAndClose(413, "The request is too large.\r\n");
    if (ec == http::error::header_limit) return replyAndClose(431, "The request's header is too large.\r\n");
    if (!gotSome) return close();
    if (timedOut_) return replyAndClose(400, "The request did not arrive in time.\r\n");
    if (ec == http::error::partial_message || ec == asio::error::eof || ec == ssl::error::stream_truncated)
      return replyAndClose(400, "The request ended before its body was complete.\r\n");
    if (ec.category() == http::make_error_code(http::error::bad_target).category())
      return replyAndClose(400, "The request could not be read.\r\n");
    close();
  }

  void writeReply(const THostReply &reply, unsigned version, bool keepAlive, bool head) {
    if (!reply.file.isEmpty()) {
      http::file_body::value_type body;
      error_code ec;
      body.open(QFile::encodeName(reply.file).constData(), beast::file_mode::scan, ec);
      if (!ec) {
        fileReply_.emplace();
        auto &res = *fileReply_;
        res.result(http::status(reply.status));
        res.version(version);
        res.body() = std::move(body);
        res.set(http::field::content_type, reply.contentType.toStdString());
        res.keep_alive(keepAlive);
        res.prepare_payload();
        if (head) {
          const auto size = res.body().size();
          fileReply_.reset();
          return writeText(reply.status, reply.contentType, {}, version, keepAlive, size);
        }
        arm(owner_.limits.writeTimeout);
        http::async_write(stream_, *fileReply_,
                          [self = this->shared_from_this(), keepAlive](error_code ec, std::size_t) {
                            self->fileReply_.reset();
                            self->onWritten(ec, keepAlive);
                          });
        return;
      }
      return writeText(404, kTextType, "Not found.\r\n", version, keepAlive, std::nullopt);
    }
    writeText(reply.status, reply.contentType, reply.body, version, keepAlive,
              head ? std::optional<std::uint64_t>(std::uint64_t(reply.body.size())) : std::nullopt);
  }

  // `headLength`: a reply to HEAD, which names the length of the body it leaves out. The header and the body
  // go out in one buffer of the connection's own, kept between replies: one send per reply, and over TLS
  // one record for a reply that fits in one.
  void writeText(int status, const QByteArray &type, const QByteArray &body, unsigned version, bool keepAlive,
                 std::optional<std::uint64_t> headLength) {
    const std::uint64_t length = headLength ? *headLength : std::uint64_t(body.size());
    AppendReplyHeader(out_, status, std::string_view(type.constData(), std::size_t(type.size())), version,
                      keepAlive, length);
    if (!headLength) out_.append(body.constData(), std::size_t(body.size()));
    arm(owner_.limits.writeTimeout);
    asio::async_write(stream_, asio::buffer(out_),
                      [self = this->shared_from_this(), keepAlive](error_code ec, std::size_t) {
                        self->out_.clear();
                        self->onWritten(ec, keepAlive);
                      });
  }

  void onWritten(error_code ec, bool keepAlive) {
    disarm();
    if (ec) return close();
    if (!keepAlive) return linger();
    readRequest();
  }

  void replyAndClose(int status, const char *text) {
    parser_.reset();
    writeText(status, kTextType, QByteArray(text), 11, false, std::nullopt);
  }

  // After the last reply: stop sending, and read what the client still sends for a short while, so that
  // closing does not reset the connection before the client has read the reply.
  void linger() {
    error_code ignored;
    socket().shutdown(tcp::socket::shutdown_send, ignored);
    drained_ = 0;
    arm(kLingerTime);
    drain();
  }
  void drain() {
    scratch_.resize(16 * 1024);
    socket().async_read_some(asio::buffer(scratch_), [self = this->shared_from_this()](error_code ec, std::size_t n) {
      self->drained_ += n;
      if (ec || self->drained_ > kLingerBytes) return self->close();
      self->drain();
    });
  }

  void close() {
    stopTimer();
    error_code ignored;
    socket().shutdown(tcp::socket::shutdown_both, ignored);
    socket().close(ignored);
  }

  THttpListenerState &owner_;
  QString client_;
  Stream stream_;
  using Clock = asio::steady_timer::clock_type;
  asio::steady_timer timer_;
  Clock::time_point deadline_ = Clock::time_point::max();
  bool timerPending_ = false;
  unsigned timerGeneration_ = 0;
  bool timedOut_ = false;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::optional<http::response<http::empty_body>> continue_;
  std::string out_; // the reply being sent
  std::optional<http::response<http::file_body>> fileReply_;
  std::vector<char> scratch_;
  std::size_t drained_ = 0;
};

} // namespace

void AppendReplyHeader(std::string &out, int status, std::string_view contentType, unsigned version, bool keepAlive,
                       std::uint64_t contentLength) {
  char number[24];
  const auto put = [&](std::uint64_t v) {
    const auto [end, ec] = std::to_chars(number, number + sizeof number, v);
    out.append(number, std::size_t(end - number));
  };
  out += "HTTP/";
  put(version / 10);
  out += '.';
  put(version % 10);
  out += ' ';
  put(std::uint64_t(status));
  out += ' ';
  const auto reason = http::obsolete_reason(http::status(status));
  out.append(reason.data(), reason.size());
  out += "\r\nContent-Type: ";
  out += contentType;
  // HTTP/1.1 keeps a connection unless told otherwise, HTTP/1.0 closes it unless told otherwise.
  if (version >= 11 && !keepAlive) out += "\r\nConnection: close";
  if (version < 11 && keepAlive) out += "\r\nConnection: keep-alive";
  out += "\r\nContent-Length: ";
  put(contentLength);
  out += "\r\n\r\n";
}

void THttpListenerState::accept() {
  asio::io_context &loop = *loops[nextLoop++ % loops.size()];
  acceptor.async_accept(loop, [this](error_code ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
    if (ec) {
      // Out of file descriptors and the like: try again shortly instead of spinning.
      acceptRetry.expires_after(std::chrono::milliseconds(50));
      acceptRetry.async_wait([this](error_code e) {
        if (!e) accept();
      });
      return;
    }
    if (connections.fetch_add(1, std::memory_order_relaxed) >= limits.maxConnections) {
      connections.fetch_sub(1, std::memory_order_relaxed);
      error_code ignored;
      socket.close(ignored);
    } else {
      socket.set_option(tcp::no_delay(true), ec);
      if (tls) std::make_shared<TSession<ssl::stream<tcp::socket>>>(*this, std::move(socket), *tls)->Start();
      else std::make_shared<TSession<tcp::socket>>(*this, std::move(socket))->Start();
    }
    accept();
  });
}

THttpListener::THttpListener(THandler handler, const THttpLimits &limits)
    : d_(std::make_unique<THttpListenerState>(limits.threads)) {
  d_->handler = std::move(handler);
  d_->limits = limits;
}

THttpListener::~THttpListener() {
  Stop();
}

int THttpListener::Bind(const QString &host, int port, const QString &certFile, const QString &keyFile) {
  if (!certFile.isEmpty() || !keyFile.isEmpty()) {
    try {
      d_->tls.emplace(ssl::context::tls_server);
      d_->tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                           ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 | ssl::context::single_dh_use);
      d_->tls->use_certificate_chain_file(QFile::encodeName(certFile).toStdString());
      d_->tls->use_private_key_file(QFile::encodeName(keyFile).toStdString(), ssl::context::pem);
    } catch (const boost::system::system_error &) {
      d_->tls.reset();
      throw THostError(QString("The certificate \"%1\" and key \"%2\" could not be loaded.").arg(certFile, keyFile));
    }
  }
  error_code ec;
  tcp::resolver resolver(*d_->loops.front());
  const auto endpoints = resolver.resolve(host.toStdString(), std::to_string(port),
                                          tcp::resolver::passive | tcp::resolver::numeric_service, ec);
  if (ec || endpoints.empty())
    throw THostError(QString("Cannot listen on %1:%2: %3.").arg(host).arg(port).arg(QString::fromStdString(ec.message())));
  const tcp::endpoint endpoint = endpoints.begin()->endpoint();
  auto &acceptor = d_->acceptor;
  acceptor.open(endpoint.protocol(), ec);
  // Address reuse only lets a restarted server bind while old connections wait out their close; it never
  // lets two servers share a port that one of them is listening on.
  if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) acceptor.bind(endpoint, ec);
  if (!ec) acceptor.listen(d_->limits.backlog, ec);
  if (ec) {
    error_code ignored;
    acceptor.close(ignored);
    const QString reason = ec == asio::error::address_in_use ? QString("address in use")
                                                             : QString::fromStdString(ec.message());
    throw THostError(QString("Cannot listen on %1:%2: %3.").arg(host).arg(port).arg(reason));
  }
  return acceptor.local_endpoint().port();
}

void THttpListener::Run() {
  if (!d_->acceptor.is_open()) return;
  d_->accept();
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < d_->loops.size(); ++i) threads.emplace_back([this, i] { d_->loops[i]->run(); });
  d_->loops.front()->run();
  for (std::thread &t : threads) t.join();
}

void THttpListener::Stop() {
  for (auto &loop : d_->loops) loop->stop();
}

bool THttpListener::Secure() const { return d_->tls.has_value(); }

} // namespace kelvo::hosting
