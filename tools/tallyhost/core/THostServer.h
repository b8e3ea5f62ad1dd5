#pragma once
// The hosting server: answers the checkout posts of the cart pages, the settings uploads of TallyBrisk and
// the order download and confirmation of TallyCustMngmt, over HTTP or HTTPS (THttpListener), and, when
// given a site folder, serves the generated site beside the checkout on the same origin.
#include "TFormFields.h"
#include "TMerchantSettings.h"
#include "THostDatabase.h"
#include "THostExchange.h"
#include "THttpListener.h"
#include "TSiteFolder.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>

struct evp_mac_ctx_st;

namespace kelvo::hosting {

class THostServer {
public:
  explicit THostServer(THostDatabase &db, const THttpLimits &limits = THttpLimits());
  ~THostServer();

  // Serves the files of a generated site for the addresses that are not the server's own scripts.
  void ServeSite(const QString &folder);

  // Answers one request that has arrived whole. Never throws.
  THostReply Handle(const THostRequest &request);

  // Binds to `host`:`port` (port 0 picks a free one), over HTTPS when a certificate and key are given.
  // Returns the port; throws THostError when the pair cannot be loaded or the address cannot be bound.
  int Bind(const QString &host, int port, const QString &certFile = QString(), const QString &keyFile = QString());
  // Serves until Stop() is called (from any thread).
  void Run();
  void Stop();
  bool Secure() const { return listener_.Secure(); }

  // The merchant a user name and password log in as; a wrong login gives nothing.
  std::optional<qint64> Authenticate(const QString &userName, const QString &password);

private:
  THostReply checkout(const QByteArray &query, const QByteArray &body, int codePage, const QString &client);
  THostReply placeOrder(const QByteArray &body);
  THostReply upload(const QString &script, const QByteArray &body, int codePage);
  std::optional<THostReply> authenticateOrderRequest(const QByteArray &body, int codePage,
                                                     std::optional<TFormFields> &fields, qint64 &merchant);
  THostReply getSingleOrder(const QByteArray &body, int codePage);
  THostReply confirmSingleOrder(const QByteArray &body, int codePage);

  // Where the pages link back to: the shop's uploaded address, else the served site's home, else nowhere.
  QString shopAddress(const TMerchantSettings *settings) const;
  THostReply refused(const QString &message, const TMerchantSettings *settings = nullptr) const;
  THostReply siteFile(const QByteArray &method, const QByteArray &path);
  bool merchantExists(qint64 merchantId);
  // The settings of a merchant as the checkout uses them, kept between requests until an upload changes them.
  std::shared_ptr<const TMerchantSettings> merchantSettings(qint64 merchantId);

  THostDatabase &db_;
  std::optional<TSiteFolder> site_;
  THttpListener listener_;
  // Logins verified recently: user name and stored hash -> a keyed digest of the password. Saves running
  // the slow hash on every request of one download or upload; the password itself is never kept.
  std::mutex cacheMutex_;
  QHash<QString, QByteArray> verified_;
  QByteArray loginDigest(const QString &password) const;
  evp_mac_ctx_st *loginMac_ = nullptr;
  struct TKeptSettings {
    quint64 generation = 0;
    std::shared_ptr<const TMerchantSettings> settings;
  };
  std::mutex settingsMutex_;
  QHash<qint64, TKeptSettings> settings_;
};

} // namespace kelvo::hosting
