#pragma once
// The hosting server: answers the checkout posts of the cart pages, the settings uploads of TallyBrisk and
// the order download and confirmation of TallyCustMngmt, over HTTP or HTTPS (cpp-httplib with OpenSSL).
#include "TFormFields.h"
#include "THostDatabase.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>

namespace httplib {
class Server;
}

namespace kelvo::hosting {

struct THostReply {
  int status = 200;
  QByteArray contentType = "text/plain; charset=utf-8";
  QByteArray body;
};

class THostServer {
public:
  explicit THostServer(THostDatabase &db);
  ~THostServer();

  // Answers one request; `target` is the address with its query, `codePage` the "CodePage" header (0 when
  // there is none). Never throws.
  THostReply Handle(const QByteArray &method, const QByteArray &target, const QByteArray &body, int codePage);

  // Binds to `host`:`port` (port 0 picks a free one), over HTTPS when a certificate and key are given.
  // Returns the port; throws THostError when the pair cannot be loaded or the address cannot be bound.
  int Bind(const QString &host, int port, const QString &certFile = QString(), const QString &keyFile = QString());
  // Serves until Stop() is called (from any thread).
  bool Run();
  void Stop();
  bool Secure() const { return secure_; }

  // The merchant a user name and password log in as; a wrong login gives nothing.
  std::optional<qint64> Authenticate(const QString &userName, const QString &password);

  // Largest request body accepted.
  static constexpr size_t kMaxBodyBytes = 1024 * 1024;

private:
  THostReply checkout(const QByteArray &query, const QByteArray &body, int codePage);
  THostReply placeOrder(const QByteArray &body);
  THostReply upload(const QString &script, const QByteArray &body, int codePage);
  std::optional<THostReply> authenticateOrderRequest(const QByteArray &body, int codePage,
                                                     std::optional<TFormFields> &fields, qint64 &merchant);
  THostReply getSingleOrder(const QByteArray &body, int codePage);
  THostReply confirmSingleOrder(const QByteArray &body, int codePage);

  THostDatabase &db_;
  std::unique_ptr<httplib::Server> server_;
  bool secure_ = false;
  // Logins verified recently: user name and stored hash -> a keyed digest of the password. Saves running
  // the slow hash on every request of one download or upload; the password itself is never kept.
  std::mutex cacheMutex_;
  QHash<QString, QByteArray> verified_;
  QByteArray cacheKey_;
};

} // namespace kelvo::hosting
