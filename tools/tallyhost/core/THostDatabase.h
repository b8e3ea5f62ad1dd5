#pragma once
// The hosting server's SQLite database: merchants and their logins, the settings each upload script
// received, carts handed to the checkout, and orders. Every value is bound as a parameter.
//
// Many request threads use it at once. Reads run on a connection of their own taken from a pool (WAL lets
// them read while a write is under way); writes share one connection and the writes waiting at the same
// moment are committed together (TCommitQueue). Every statement is prepared once per connection and kept.
// A call returns after its write is committed. The writer also deletes carts whose time has run out; a
// checkpointer thread copies the write-ahead log into the database file beside it (TCheckpointer).
#include "TCommitQueue.h"
#include "THostTypes.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace kelvo::hosting {

class TCheckpointer;

enum class TConfirmResult { Confirmed, AlreadyConfirmed, NotFound };

// One stored field of a settings upload.
struct TStoredSetting {
  QString script; // "UpdateTax" ...
  QString name;
  QString value;
};

struct THostDatabaseOptions {
  // Carts not yet checked out that one client address may hold; 0: no bound.
  int maxOpenCartsPerClient = 1000;
  // How long a cart handed to the checkout stays valid.
  qint64 cartLifetimeSeconds = 24 * 60 * 60;
  // How often the writer looks for carts to delete.
  std::chrono::milliseconds expiryInterval{10000};
};

class THostDatabase {
  class TReadLease;

public:
  // Opens (and creates when needed, readable by the owner only) the database file. Throws THostError.
  explicit THostDatabase(const QString &fileName, const THostDatabaseOptions &options = THostDatabaseOptions());
  ~THostDatabase();
  THostDatabase(const THostDatabase &) = delete;
  THostDatabase &operator=(const THostDatabase &) = delete;

  const THostDatabaseOptions &Options() const { return options_; }

  // Says that the request handled on this thread is about to write (a checkout post being read), so that
  // a commit under way waits for its write rather than leaving it a commit of its own; see TCommitQueue.
  // Keep it for the request only: its write, or its going out of scope, ends it.
  [[nodiscard]] TCommitQueue::TIntent ExpectWrite() { return TCommitQueue::TIntent(*writer_); }
  TCommitQueue::TStats WriteStats() const;

  // Creates a merchant with a new digits-only identifier; throws when the user name is taken.
  qint64 AddMerchant(const QString &userName, const QString &passwordHash);
  std::optional<TMerchantLogin> FindLogin(const QString &userName);
  bool MerchantExists(qint64 merchantId);

  // The fields one upload script received last time, in the order they were sent.
  // SettingsGeneration() changes each time a ReplaceSettings() is committed.
  void ReplaceSettings(qint64 merchantId, const QString &script, const QList<QPair<QString, QString>> &fields);
  QList<QPair<QString, QString>> Settings(qint64 merchantId, const QString &script);
  // Every upload a merchant sent, script by script (by name), each in the order its fields were sent.
  QList<TStoredSetting> AllSettings(qint64 merchantId);
  quint64 SettingsGeneration() const { return settingsGeneration_.load(); }

  // Stores a cart handed to the checkout from the client address `client`; its time runs from
  // `cart.created`. False (nothing stored) when that address already holds the most carts not yet checked
  // out that it may.
  bool StoreCart(const TCart &cart, const QString &client);
  // A cart whose time has not run out.
  std::optional<TCart> LoadCart(const QString &token);
  // Deletes the carts (checked out or not) whose time ran out before `now`; gives how many. The writer
  // does this by itself every `expiryInterval`.
  qint64 ExpireCarts(const QDateTime &now);

  // Stores the order as waiting and ties the cart to it, in one transaction. Returns the order number;
  // throws when the cart has already been turned into an order.
  qint64 PlaceOrder(const QString &cartToken, TOrder order);

  // The oldest waiting order of a merchant, and how many are waiting.
  std::optional<TOrder> NextWaitingOrder(qint64 merchantId, qint64 *waiting);
  TConfirmResult ConfirmOrder(qint64 merchantId, qint64 orderNumber);
  QList<TOrder> Orders(qint64 merchantId);
  std::optional<TOrder> Order(qint64 orderNumber);

  // The reads made on this thread while it exists share one read transaction on one connection (one
  // consistent view, and one start and end of a transaction instead of one per call).
  class TReadView {
  public:
    explicit TReadView(THostDatabase &db);
    ~TReadView();
    TReadView(const TReadView &) = delete;
    TReadView &operator=(const TReadView &) = delete;

  private:
    friend class THostDatabase;
    THostDatabase &db_;
    TReadView *outer_;
    std::unique_ptr<TReadLease> lease_;
    std::optional<TSqlTransaction> transaction_;
  };

private:
  std::unique_ptr<TSqlConnection> takeReader();
  void returnReader(std::unique_ptr<TSqlConnection> connection);
  // Inside writes only.
  qint64 expireCarts(TSqlConnection &c, qint64 nowSeconds, int limit);
  void countOpenCarts(TSqlConnection &c);

  QString fileName_;
  THostDatabaseOptions options_;
  std::mutex readersMutex_;
  std::vector<std::unique_ptr<TSqlConnection>> readers_;
  // Carts not yet checked out per client address; changed inside writes only (one group at a time).
  QHash<QString, int> openCarts_;
  std::atomic<quint64> settingsGeneration_{0};
  std::unique_ptr<TCheckpointer> checkpointer_;
  std::unique_ptr<TCommitQueue> writer_;
};

} // namespace kelvo::hosting
