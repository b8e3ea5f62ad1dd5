#pragma once
// The hosting server's SQLite database: merchants and their logins, the settings each upload script
// received, carts handed to the checkout, and orders. Every value is bound as a parameter. One connection,
// used by one request at a time.
#include "THostTypes.h"

#include <QList>
#include <QPair>
#include <QString>
#include <mutex>

struct sqlite3;

namespace kelvo::hosting {

enum class TConfirmResult { Confirmed, AlreadyConfirmed, NotFound };

class THostDatabase {
public:
  // Opens (and creates when needed) the database file. Throws THostError when it cannot.
  explicit THostDatabase(const QString &fileName);
  ~THostDatabase();
  THostDatabase(const THostDatabase &) = delete;
  THostDatabase &operator=(const THostDatabase &) = delete;

  // Creates a merchant with a new digits-only identifier; throws when the user name is taken.
  qint64 AddMerchant(const QString &userName, const QString &passwordHash);
  std::optional<TMerchantLogin> FindLogin(const QString &userName);
  bool MerchantExists(qint64 merchantId);

  // The fields one upload script received last time, in the order they were sent.
  void ReplaceSettings(qint64 merchantId, const QString &script, const QList<QPair<QString, QString>> &fields);
  QList<QPair<QString, QString>> Settings(qint64 merchantId, const QString &script);

  void StoreCart(const TCart &cart);
  std::optional<TCart> LoadCart(const QString &token);

  // Stores the order as waiting and ties the cart to it, in one transaction. Returns the order number;
  // throws when the cart has already been turned into an order.
  qint64 PlaceOrder(const QString &cartToken, TOrder order);

  // The oldest waiting order of a merchant, and how many are waiting.
  std::optional<TOrder> NextWaitingOrder(qint64 merchantId, qint64 *waiting);
  TConfirmResult ConfirmOrder(qint64 merchantId, qint64 orderNumber);
  QList<TOrder> Orders(qint64 merchantId);
  std::optional<TOrder> Order(qint64 orderNumber);

private:
  void exec(const char *sql);
  void loadOrderDetails(TOrder &o);
  sqlite3 *db_ = nullptr;
  std::recursive_mutex mutex_;
};

} // namespace kelvo::hosting
