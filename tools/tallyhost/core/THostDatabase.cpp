/*
 * Keeps merchants, their settings, checkout carts and orders in one SQLite file. All writes go
 * through a single writer connection owned by TCommitQueue. Reads borrow pooled read-only
 * connections through TReadLease, or share the read transaction of a TReadView open on the same
 * thread. The constructor prepares the file, moves carts from the older two-table layout, expires
 * old carts and counts open carts per client into openCarts_ before starting the checkpointer and
 * the queue. openCarts_ is then adjusted only inside writer callbacks: StoreCart, PlaceOrder and
 * expireCarts. A cart's lines are packed into one blob with QDataStream.
 */
#include "THostDatabase.h"

#include "TCheckpointer.h"
#include "TCommitQueue.h"
#include "TSqlConnection.h"

#include <QDataStream>
#include <QIODevice>

namespace kelvo::hosting {
namespace {

// Every statement uses IF NOT EXISTS, so running this on an existing file leaves its data alone.
// user_name uses NOCASE, so a name differing only in ASCII letter case counts as taken. Settings
// are ordered by seq. Order numbers come from AUTOINCREMENT. The two indexes serve the expiry
// query and the waiting-order queries.
constexpr const char *kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS merchants (
  merchant_id   INTEGER PRIMARY KEY,
  user_name     TEXT NOT NULL UNIQUE COLLATE NOCASE,
  password_hash TEXT NOT NULL,
  created       TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS settings (
  merchant_id INTEGER NOT NULL REFERENCES merchants(merchant_id),
  script      TEXT NOT NULL,
  seq         INTEGER NOT NULL,
  name        TEXT NOT NULL,
  value       TEXT NOT NULL,
  PRIMARY KEY (merchant_id, script, seq)
);
CREATE TABLE IF NOT EXISTS checkouts (
  token        TEXT NOT NULL UNIQUE,
  merchant_id  INTEGER NOT NULL REFERENCES merchants(merchant_id),
  version      TEXT NOT NULL,
  created      TEXT NOT NULL,
  client       TEXT NOT NULL,
  expires      INTEGER NOT NULL,
  order_number INTEGER,
  lines        BLOB NOT NULL
);
CREATE INDEX IF NOT EXISTS checkouts_expiry ON checkouts (expires);
CREATE TABLE IF NOT EXISTS orders (
  order_number INTEGER PRIMARY KEY AUTOINCREMENT,
  merchant_id  INTEGER NOT NULL REFERENCES merchants(merchant_id),
  placed TEXT NOT NULL, geography INTEGER NOT NULL,
  customer_name TEXT NOT NULL, customer_email TEXT NOT NULL, phone TEXT NOT NULL, fax TEXT NOT NULL,
  address1 TEXT NOT NULL, address2 TEXT NOT NULL, city TEXT NOT NULL, state_province TEXT NOT NULL,
  post_code TEXT NOT NULL, country TEXT NOT NULL, instructions TEXT NOT NULL,
  sub_total REAL NOT NULL, freight REAL NOT NULL, promotion REAL NOT NULL, tax REAL NOT NULL, total REAL NOT NULL,
  confirmed INTEGER NOT NULL DEFAULT 0,
  confirmed_at TEXT
);
CREATE INDEX IF NOT EXISTS orders_waiting ON orders (merchant_id, confirmed, order_number);
CREATE TABLE IF NOT EXISTS order_lines (
  order_number INTEGER NOT NULL REFERENCES orders(order_number),
  line INTEGER NOT NULL,
  quantity INTEGER NOT NULL, product_name TEXT NOT NULL, product_code TEXT NOT NULL,
  unit_price REAL NOT NULL, tax_rate REAL NOT NULL, custom_fields TEXT NOT NULL,
  PRIMARY KEY (order_number, line)
);
CREATE TABLE IF NOT EXISTS order_payment (
  order_number INTEGER NOT NULL REFERENCES orders(order_number),
  seq INTEGER NOT NULL, title TEXT NOT NULL, value TEXT NOT NULL,
  PRIMARY KEY (order_number, seq)
);
)SQL";

// A cart and its lines are one row: a checkout post writes one row, and the few pages it touches are shared
// by the carts committed together. The rows are kept in the order they were stored (rowid) and found by their
// random token through a unique index: a new cart lands on the table's last page, shared by its group, and
// only the small index entry on a random page. Files made before keep the table keyed by the token itself
// (WITHOUT ROWID); every statement reads and writes both forms alike. Databases made before that kept carts
// and their lines in two tables.
constexpr const char *kOldCarts = "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'carts'";
constexpr const char *kOldCartRows = "SELECT token, merchant_id, version, created, order_number FROM carts";
// Lines are read in their stored order, so the packed list keeps it.
constexpr const char *kOldCartLines =
    "SELECT code, name, custom_fields, quantity, unit_price, domestic_tax, international_tax, delivery_local, "
    "delivery_domestic, delivery_international, weight FROM cart_lines WHERE token = ? ORDER BY line";
constexpr const char *kDropOldCarts = "DROP TABLE IF EXISTS cart_lines; DROP TABLE carts;";

constexpr const char *kFindUser = "SELECT 1 FROM merchants WHERE user_name = ?";
// The next identifier is one above the highest existing one: with merchants 1001 and 1005 it gives
// 1006.
constexpr const char *kNextMerchantId = "SELECT COALESCE(MAX(merchant_id), 1000) + 1 FROM merchants";
constexpr const char *kInsertMerchant =
    "INSERT INTO merchants (merchant_id, user_name, password_hash, created) VALUES (?, ?, ?, ?)";
constexpr const char *kFindLogin = "SELECT merchant_id, user_name, password_hash FROM merchants WHERE user_name = ?";
constexpr const char *kMerchantExists = "SELECT 1 FROM merchants WHERE merchant_id = ?";
constexpr const char *kDeleteSettings = "DELETE FROM settings WHERE merchant_id = ? AND script = ?";
constexpr const char *kInsertSetting =
    "INSERT INTO settings (merchant_id, script, seq, name, value) VALUES (?, ?, ?, ?, ?)";
constexpr const char *kSettings = "SELECT name, value FROM settings WHERE merchant_id = ? AND script = ? ORDER BY seq";
constexpr const char *kAllSettings =
    "SELECT script, name, value FROM settings WHERE merchant_id = ? ORDER BY script, seq";
constexpr const char *kInsertCart =
    "INSERT INTO checkouts (token, merchant_id, version, created, client, expires, lines) "
    "VALUES (?, ?, ?, ?, ?, ?, ?)";
// An expired row that has not been deleted yet reads as missing.
constexpr const char *kLoadCart =
    "SELECT merchant_id, version, created, order_number, lines FROM checkouts WHERE token = ? AND expires > ?";
// Returns the oldest carts first, up to the chunk limit. The third column is 1 for carts not tied
// to an order, which are still counted as open.
constexpr const char *kExpiredCarts =
    "SELECT token, client, order_number IS NULL FROM checkouts WHERE expires <= ? ORDER BY expires LIMIT ?";
constexpr const char *kDeleteCart = "DELETE FROM checkouts WHERE token = ?";
// Counts only carts not tied to an order, which are the ones held against a client's limit.
constexpr const char *kCountOpenCarts =
    "SELECT client, COUNT(*) FROM checkouts WHERE order_number IS NULL GROUP BY client";
constexpr const char *kCartForOrder = "SELECT order_number, client FROM checkouts WHERE token = ?";
constexpr const char *kInsertOrder =
    "INSERT INTO orders (merchant_id, placed, geography, customer_name, customer_email, phone, fax, address1, "
    "address2, city, state_province, post_code, country, instructions, sub_total, freight, promotion, tax, total) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char *kInsertOrderLine =
    "INSERT INTO order_lines (order_number, line, quantity, product_name, product_code, unit_price, tax_rate, "
    "custom_fields) VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char *kInsertPayment = "INSERT INTO order_payment (order_number, seq, title, value) VALUES (?, ?, ?, ?)";
constexpr const char *kTieCart = "UPDATE checkouts SET order_number = ? WHERE token = ?";
constexpr const char *kOrderLines =
    "SELECT quantity, product_name, product_code, unit_price, tax_rate, custom_fields FROM order_lines "
    "WHERE order_number = ? ORDER BY line";
constexpr const char *kOrderPayment = "SELECT title, value FROM order_payment WHERE order_number = ? ORDER BY seq";
constexpr const char *kCountWaiting = "SELECT COUNT(*) FROM orders WHERE merchant_id = ? AND confirmed = 0";
#define KELVO_ORDER_COLUMNS                                                                                         \
  "SELECT order_number, merchant_id, placed, geography, customer_name, customer_email, phone, fax, address1, "    \
  "address2, city, state_province, post_code, country, instructions, sub_total, freight, promotion, tax, total, " \
  "confirmed FROM orders "
constexpr const char *kNextWaiting =
    KELVO_ORDER_COLUMNS "WHERE merchant_id = ? AND confirmed = 0 ORDER BY order_number LIMIT 1";
constexpr const char *kMerchantOrders = KELVO_ORDER_COLUMNS "WHERE merchant_id = ? ORDER BY order_number";
constexpr const char *kOrderByNumber = KELVO_ORDER_COLUMNS "WHERE order_number = ?";
#undef KELVO_ORDER_COLUMNS
// Also filters by merchant, so another merchant's order number reads as not found.
constexpr const char *kOrderConfirmed = "SELECT confirmed FROM orders WHERE order_number = ? AND merchant_id = ?";
constexpr const char *kConfirm =
    "UPDATE orders SET confirmed = 1, confirmed_at = ? WHERE order_number = ? AND merchant_id = ?";

// Local time in ISO form, used for merchant creation and confirmation times.
QString isoNow() { return QDateTime::currentDateTime().toString(Qt::ISODate); }

// The time an order was placed as it was written: the server's wall-clock time, read back without looking
// up the time zone again (which costs a look at the zone files on every order handed out).
QDateTime wallClock(const QString &iso) {
  // Splits the string the way toString(Qt::ISODate) writes it: characters 0–9 are the date and
  // 11–18 the time. Anything after them is ignored, and the value is tagged UTC so no zone lookup
  // happens. Text that does not split this way is parsed in full.
  const QDate date = QDate::fromString(iso.left(10), Qt::ISODate);
  const QTime time = QTime::fromString(iso.mid(11, 8), Qt::ISODate);
  if (!date.isValid() || !time.isValid()) return QDateTime::fromString(iso, Qt::ISODate);
  return QDateTime(date, time, Qt::UTC);
}

// The column indexes follow the order of KELVO_ORDER_COLUMNS, so changing either one means
// changing both.
TOrder readOrder(const TQuery &s) {
  TOrder o;
  o.orderNumber = s.Int(0);
  o.merchantId = s.Int(1);
  o.placed = wallClock(s.Text(2));
  o.geography = int(s.Int(3));
  o.customerName = s.Text(4);
  o.customerEmail = s.Text(5);
  o.phone = s.Text(6);
  o.fax = s.Text(7);
  o.address1 = s.Text(8);
  o.address2 = s.Text(9);
  o.city = s.Text(10);
  o.stateProvince = s.Text(11);
  o.postCode = s.Text(12);
  o.country = s.Text(13);
  o.instructions = s.Text(14);
  o.subTotal = s.Real(15);
  o.freight = s.Real(16);
  o.promotion = s.Real(17);
  o.tax = s.Real(18);
  o.total = s.Real(19);
  o.confirmed = s.Int(20) != 0;
  return o;
}

// Runs on the caller's connection. Inside the caller's transaction, the lines and payment come
// from the same snapshot as the order row.
void loadOrderDetails(TSqlConnection &c, TOrder &o) {
  TQuery l(c, kOrderLines);
  l.Bind({o.orderNumber});
  while (l.Step()) o.lines.append(TOrderLine{l.Int(0), l.Text(1), l.Text(2), l.Real(3), l.Real(4), l.Text(5)});
  TQuery p(c, kOrderPayment);
  p.Bind({o.orderNumber});
  while (p.Step()) o.payment.append(TPaymentDetail{p.Text(0), p.Text(1)});
}

// The lines of a cart and its money format as the value of its row. Format 1 (written before) has no money
// format.
constexpr quint8 kLinesFormat = 2;

// Writes a format byte, the line count, eleven fields per line, then a flag and, when set, the
// five money fields. unpackLines reads back in exactly this order. The stream version is pinned so
// the encoding of each type stays fixed.
QByteArray packLines(const QList<TCartLine> &lines, const std::optional<TMoneyFormat> &money) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(QDataStream::Qt_6_0);
  out << kLinesFormat << quint32(lines.size());
  for (const TCartLine &l : lines)
    out << l.code << l.name << l.customFields << l.quantity << l.unitPrice << l.domesticTax << l.internationalTax
        << l.delivery[0] << l.delivery[1] << l.delivery[2] << l.weight;
  out << money.has_value();
  if (money)
    out << money->CurrencyString << money->CurrencyFormat << money->ThousandSeparator << money->DecimalSeparator
        << money->CurrencyDecimals;
  return bytes;
}

void unpackLines(const QByteArray &bytes, TCart &cart) {
  QDataStream in(bytes);
  in.setVersion(QDataStream::Qt_6_0);
  quint8 format = 0;
  quint32 count = 0;
  in >> format >> count;
  // Unknown formats are refused before any line is read.
  if (format != 1 && format != kLinesFormat) throw THostError(QString("A stored shopping cart could not be read."));
  QList<TCartLine> lines;
  // Stops as soon as the stream fails, so a damaged count cannot keep the loop going.
  for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
    TCartLine l;
    in >> l.code >> l.name >> l.customFields >> l.quantity >> l.unitPrice >> l.domesticTax >> l.internationalTax >>
        l.delivery[0] >> l.delivery[1] >> l.delivery[2] >> l.weight;
    lines.append(l);
  }
  std::optional<TMoneyFormat> money;
  bool hasMoney = false;
  // Format 1 blobs end after the lines, so they load with no money format.
  if (format >= 2) in >> hasMoney;
  if (hasMoney) {
    TMoneyFormat f;
    in >> f.CurrencyString >> f.CurrencyFormat >> f.ThousandSeparator >> f.DecimalSeparator >> f.CurrencyDecimals;
    money = f;
  }
  // A short or damaged read throws rather than return a partly filled cart. The cart is only
  // changed after this check.
  if (in.status() != QDataStream::Ok) throw THostError(QString("A stored shopping cart could not be read."));
  cart.lines = lines;
  cart.money = money;
}

// Carts of a database made before (two tables, no client address or expiry) moved into the one table.
void carryOverOldCarts(TSqlConnection &c, qint64 lifetimeSeconds) {
  // Runs only while the old "carts" table exists. That table is dropped in the same transaction,
  // so later starts skip this step.
  if (!TQuery(c, kOldCarts).Step()) return;
  // A single write transaction covers both the copy and the drop.
  TSqlTransaction t(c, true);
  {
    TQuery rows(c, kOldCartRows);
    while (rows.Step()) {
      const QString token = rows.Text(0);
      QList<TCartLine> lines;
      {
        TQuery l(c, kOldCartLines);
        l.Bind({token});
        while (l.Step()) {
          TCartLine line;
          line.code = l.Text(0);
          line.name = l.Text(1);
          line.customFields = l.Text(2);
          line.quantity = l.Int(3);
          line.unitPrice = l.Real(4);
          line.domesticTax = l.Real(5);
          line.internationalTax = l.Real(6);
          line.delivery[0] = l.Real(7);
          line.delivery[1] = l.Real(8);
          line.delivery[2] = l.Real(9);
          line.weight = l.Real(10);
          lines.append(line);
        }
      }
      // Their times were written in local time without an offset.
      const QDateTime created = QDateTime::fromString(rows.Text(3), Qt::ISODate);
      // A creation time that does not parse gives expiry 0, which the expiry pass in the
      // constructor removes straight away.
      const qint64 expires = created.isValid() ? created.toSecsSinceEpoch() + lifetimeSeconds : 0;
      TQuery(c, kInsertCart)
          .Bind({token, rows.Int(1), rows.Text(2), rows.Text(3), QString(), expires, packLines(lines, std::nullopt)})
          .Run();
      // A cart that already had an order keeps its order number.
      if (!rows.IsNull(4)) TQuery(c, kTieCart).Bind({rows.Int(4), token}).Run();
    }
  }
  c.Exec(kDropOldCarts);
  t.Commit();
}

// Carts expired per transaction of the writer, so that waiting writes are not held up long.
constexpr int kExpiryChunk = 2000;

} // namespace

namespace {
// The read view open on this thread, if any.
thread_local THostDatabase::TReadView *tView = nullptr;
} // namespace

// A reading connection taken from the pool for one call, or the connection of the thread's read view on the
// same database, whose read transaction the call then shares.
class THostDatabase::TReadLease {
public:
  // A read view on this thread for this same database is shared, so every read in its scope sees
  // one snapshot. Otherwise a pooled connection is borrowed.
  explicit TReadLease(THostDatabase &db) : db_(db) {
    if (tView && &tView->db_ == &db) view_ = tView;
    else connection_ = db.takeReader();
  }
  ~TReadLease() {
    // Only a borrowed connection goes back to the pool; a shared view's connection stays with the
    // view.
    if (connection_) db_.returnReader(std::move(connection_));
  }
  TSqlConnection &operator*() { return view_ ? *view_->lease_->connection_ : *connection_; }
  // A read transaction for several statements, unless the read view already holds one.
  std::optional<TSqlTransaction> Transaction() {
    std::optional<TSqlTransaction> t;
    // Inside a read view, the view's transaction already spans the call, so an empty optional is
    // returned.
    if (!view_) t.emplace(**this, false);
    return t;
  }

private:
  THostDatabase &db_;
  TReadView *view_ = nullptr;
  std::unique_ptr<TSqlConnection> connection_;
};

THostDatabase::TReadView::TReadView(THostDatabase &db) : db_(db), outer_(tView) {
  // Clearing tView makes the lease below borrow its own connection instead of sharing an enclosing
  // view's, so a nested view gets its own snapshot.
  tView = nullptr; // a view of its own, even inside another one
  lease_ = std::make_unique<TReadLease>(db);
  transaction_.emplace(**lease_, false);
  // The view is published only once its transaction is open. From then on, leases on this thread
  // for this database use it.
  tView = this;
}

THostDatabase::TReadView::~TReadView() {
  // Restores the enclosing view, so views on one thread must end in reverse order of creation. The
  // transaction ends before the connection returns to the pool, so pooled readers hold no
  // transaction.
  tView = outer_;
  transaction_.reset();
  lease_.reset();
}

THostDatabase::THostDatabase(const QString &fileName, const THostDatabaseOptions &options)
    : fileName_(fileName), options_(options) {
  auto writer = std::make_unique<TSqlConnection>(fileName, true);
  // WAL lets the pooled readers keep reading while the writer commits.
  writer->Exec("PRAGMA journal_mode=WAL");
  // A commit is written to the log before it returns; the log reaches the disk at checkpoints.
  writer->Exec("PRAGMA synchronous=NORMAL");
  writer->Exec("PRAGMA foreign_keys=ON");
  writer->Exec(kSchema);
  // Runs before the expiry below, so carried-over carts with expiry 0 are removed during the same
  // start-up.
  carryOverOldCarts(*writer, options_.cartLifetimeSeconds);
  {
    TSqlTransaction t(*writer, true);
    // Deletes expired carts one chunk at a time until a chunk comes back short, all in one
    // transaction before the queue starts.
    while (expireCarts(*writer, QDateTime::currentSecsSinceEpoch(), kExpiryChunk) == kExpiryChunk) {
    }
    t.Commit();
  }
  // Counting after expiry makes openCarts_ start from the carts that remain.
  countOpenCarts(*writer);
  checkpointer_ = std::make_unique<TCheckpointer>(fileName, *writer);
  // The writer connection moves into the queue. The queue also receives the cart expiry callback,
  // options_.expiryInterval and countOpenCarts, and both callbacks are given the writer
  // connection.
  writer_ = std::make_unique<TCommitQueue>(
      std::move(writer),
      [this](TSqlConnection &c) { expireCarts(c, QDateTime::currentSecsSinceEpoch(), kExpiryChunk); },
      options_.expiryInterval, [this](TSqlConnection &c) { countOpenCarts(c); });
}

THostDatabase::~THostDatabase() = default;

TCommitQueue::TStats THostDatabase::WriteStats() const { return writer_->Stats(); }

// The most recently returned connection is reused first. The mutex covers only the pool, so a new
// connection is opened outside it.
std::unique_ptr<TSqlConnection> THostDatabase::takeReader() {
  {
    std::lock_guard lock(readersMutex_);
    if (!readers_.empty()) {
      auto c = std::move(readers_.back());
      readers_.pop_back();
      return c;
    }
  }
  auto c = std::make_unique<TSqlConnection>(fileName_, false);
  // Readers made here refuse any statement that writes.
  c->Exec("PRAGMA query_only=1");
  return c;
}

void THostDatabase::returnReader(std::unique_ptr<TSqlConnection> connection) {
  std::lock_guard lock(readersMutex_);
  readers_.push_back(std::move(connection));
}

qint64 THostDatabase::AddMerchant(const QString &userName, const QString &passwordHash) {
  // The name check and the insert run in one writer call, so no other write can come between them.
  // A name already taken, compared without ASCII letter case by the column's collation, throws
  // THostError.
  return writer_->Call<qint64>([&](TSqlConnection &c) {
    if (TQuery(c, kFindUser).Bind({userName}).Step())
      throw THostError(QString("The user name \"%1\" is already taken.").arg(userName));
    // Merchant identifiers are digits only and start at 1001.
    qint64 id = 0;
    {
      TQuery next(c, kNextMerchantId);
      next.Step();
      id = next.Int(0);
    }
    TQuery(c, kInsertMerchant).Bind({id, userName, passwordHash, isoNow()}).Run();
    return id;
  });
}

std::optional<TMerchantLogin> THostDatabase::FindLogin(const QString &userName) {
  TReadLease c(*this);
  TQuery s(*c, kFindLogin);
  if (!s.Bind({userName}).Step()) return std::nullopt;
  return TMerchantLogin{s.Int(0), s.Text(1), s.Text(2)};
}

bool THostDatabase::MerchantExists(qint64 merchantId) {
  TReadLease c(*this);
  return TQuery(*c, kMerchantExists).Bind({merchantId}).Step();
}

void THostDatabase::ReplaceSettings(qint64 merchantId, const QString &script,
                                    const QList<QPair<QString, QString>> &fields) {
  // Deletes the old rows and inserts the new list with seq 0, 1, 2… in the given order, which is
  // the order Settings reads back.
  writer_->Run([&](TSqlConnection &c) {
    TQuery(c, kDeleteSettings).Bind({merchantId, script}).Run();
    qint64 seq = 0;
    for (const auto &f : fields) TQuery(c, kInsertSetting).Bind({merchantId, script, seq++, f.first, f.second}).Run();
  });
  // Bumped only after the write has returned; a write that throws leaves it unchanged.
  ++settingsGeneration_;
}

QList<QPair<QString, QString>> THostDatabase::Settings(qint64 merchantId, const QString &script) {
  TReadLease c(*this);
  TQuery s(*c, kSettings);
  s.Bind({merchantId, script});
  QList<QPair<QString, QString>> r;
  while (s.Step()) r.append({s.Text(0), s.Text(1)});
  return r;
}

QList<TStoredSetting> THostDatabase::AllSettings(qint64 merchantId) {
  TReadLease c(*this);
  TQuery s(*c, kAllSettings);
  s.Bind({merchantId});
  QList<TStoredSetting> r;
  while (s.Step()) r.append(TStoredSetting{s.Text(0), s.Text(1), s.Text(2)});
  return r;
}

bool THostDatabase::StoreCart(const TCart &cart, const QString &client) {
  // The lines are packed before the writer call, so packing does not hold up the writer.
  const QByteArray lines = packLines(cart.lines, cart.money);
  return writer_->Call<bool>([&](TSqlConnection &c) {
    const int limit = options_.maxOpenCartsPerClient;
    // A limit of 0 or less means no limit. With a limit of 3, a client holding three open carts
    // gets false and nothing is stored.
    if (limit > 0 && openCarts_.value(client) >= limit) return false;
    // Expiry counts from the cart's creation time, not from when it is stored.
    const qint64 expires = cart.created.toSecsSinceEpoch() + options_.cartLifetimeSeconds;
    TQuery(c, kInsertCart)
        .Bind({cart.token, cart.merchantId, cart.version, cart.created.toString(Qt::ISODate), client, expires, lines})
        .Run();
    // Counted only after the insert has run, because a failed insert throws before this line.
    ++openCarts_[client];
    return true;
  }, TCommitQueue::TWrites::OneStatement);
}

std::optional<TCart> THostDatabase::LoadCart(const QString &token) {
  TReadLease c(*this);
  TQuery s(*c, kLoadCart);
  // Returns nothing for an expired cart, even before the expiry pass deletes it. A blob that
  // cannot be read throws THostError.
  if (!s.Bind({token, QDateTime::currentSecsSinceEpoch()}).Step()) return std::nullopt;
  TCart cart;
  cart.token = token;
  cart.merchantId = s.Int(0);
  cart.version = s.Text(1);
  cart.created = QDateTime::fromString(s.Text(2), Qt::ISODate);
  if (!s.IsNull(3)) cart.orderNumber = s.Int(3);
  unpackLines(s.Blob(4), cart);
  return cart;
}

qint64 THostDatabase::ExpireCarts(const QDateTime &now) {
  return writer_->Call<qint64>([&](TSqlConnection &c) {
    qint64 total = 0;
    for (;;) {
      // Repeats until a chunk comes back short, all within one writer call. 4,500 expired carts
      // give 2,000, 2,000 and 500, returning 4,500.
      const qint64 n = expireCarts(c, now.toSecsSinceEpoch(), kExpiryChunk);
      total += n;
      if (n < kExpiryChunk) return total;
    }
  });
}

qint64 THostDatabase::expireCarts(TSqlConnection &c, qint64 nowSeconds, int limit) {
  struct TExpired {
    QString token, client;
    bool open;
  };
  QList<TExpired> expired;
  {
    // The expired rows are collected and the select is closed before any delete runs.
    TQuery s(c, kExpiredCarts);
    s.Bind({nowSeconds, qint64(limit)});
    while (s.Step()) expired.append(TExpired{s.Text(0), s.Text(1), s.Int(2) != 0});
  }
  for (const TExpired &e : expired) TQuery(c, kDeleteCart).Bind({e.token}).Run();
  for (const TExpired &e : expired) {
    // Carts tied to an order were already uncounted by PlaceOrder, so only open ones decrement. A
    // client that reaches zero is erased, so openCarts_ lists only clients with open carts.
    if (!e.open) continue;
    const auto it = openCarts_.find(e.client);
    if (it != openCarts_.end() && --*it <= 0) openCarts_.erase(it);
  }
  return expired.size();
}

void THostDatabase::countOpenCarts(TSqlConnection &c) {
  // Rebuilt from the table; clients with no open carts get no entry.
  openCarts_.clear();
  TQuery s(c, kCountOpenCarts);
  while (s.Step()) openCarts_.insert(s.Text(0), int(s.Int(1)));
}

qint64 THostDatabase::PlaceOrder(const QString &cartToken, TOrder o) {
  return writer_->Call<qint64>([&](TSqlConnection &c) {
    QString client;
    {
      TQuery cart(c, kCartForOrder);
      // An unknown token, or a cart that already has an order, throws, so each cart yields at most
      // one order.
      if (!cart.Bind({cartToken}).Step()) throw THostError(QString("This shopping cart is not known."));
      if (!cart.IsNull(0))
        throw THostError(QString("This order has already been placed as order number %1.").arg(cart.Int(0)));
      client = cart.Text(1);
    }
    TQuery(c, kInsertOrder)
        .Bind({o.merchantId, o.placed.toString(Qt::ISODate), qint64(o.geography), o.customerName, o.customerEmail,
               o.phone, o.fax, o.address1, o.address2, o.city, o.stateProvince, o.postCode, o.country, o.instructions,
               o.subTotal, o.freight, o.promotion, o.tax, o.total})
        .Run();
    // The AUTOINCREMENT rowid just inserted becomes the order number used for the lines, payment
    // and cart.
    const qint64 number = c.LastInsertId();
    qint64 n = 0;
    // Lines and payment details are numbered from 0, in the order they have in o.
    for (const TOrderLine &l : o.lines)
      TQuery(c, kInsertOrderLine)
          .Bind({number, n++, l.quantity, l.productName, l.productCode, l.unitPrice, l.taxRate, l.customFields})
          .Run();
    n = 0;
    for (const TPaymentDetail &d : o.payment) TQuery(c, kInsertPayment).Bind({number, n++, d.title, d.value}).Run();
    // Once the cart is tied to the order, a second PlaceOrder for it throws and expiry no longer
    // counts it as open.
    TQuery(c, kTieCart).Bind({number, cartToken}).Run();
    // The cart is checked out: it no longer counts against its client's bound.
    const auto it = openCarts_.find(client);
    if (it != openCarts_.end() && --*it <= 0) openCarts_.erase(it);
    return number;
  });
}

std::optional<TOrder> THostDatabase::NextWaitingOrder(qint64 merchantId, qint64 *waiting) {
  TReadLease c(*this);
  // One read transaction covers both the count and the order, so they agree. Inside a read view,
  // the view's transaction is used instead. view lives until the function returns.
  const auto view = c.Transaction();
  {
    TQuery count(*c, kCountWaiting);
    count.Bind({merchantId}).Step();
    // waiting may be null. When it is not, it is set even when no order waits, and then it is 0.
    if (waiting) *waiting = count.Int(0);
  }
  std::optional<TOrder> o;
  {
    TQuery s(*c, kNextWaiting);
    // The oldest unconfirmed order by number, if there is one.
    if (!s.Bind({merchantId}).Step()) return std::nullopt;
    o = readOrder(s);
  }
  loadOrderDetails(*c, *o);
  return o;
}

TConfirmResult THostDatabase::ConfirmOrder(qint64 merchantId, qint64 orderNumber) {
  return writer_->Call<TConfirmResult>([&](TSqlConnection &c) {
    {
      TQuery s(c, kOrderConfirmed);
      if (!s.Bind({orderNumber, merchantId}).Step()) return TConfirmResult::NotFound;
      // A second confirmation changes nothing, so the first confirmed_at stays.
      if (s.Int(0) != 0) return TConfirmResult::AlreadyConfirmed;
    }
    TQuery(c, kConfirm).Bind({isoNow(), orderNumber, merchantId}).Run();
    return TConfirmResult::Confirmed;
  });
}

QList<TOrder> THostDatabase::Orders(qint64 merchantId) {
  TReadLease c(*this);
  const auto view = c.Transaction();
  QList<TOrder> r;
  {
    // All order rows are read and the statement closed before the details are loaded on the same
    // connection.
    TQuery s(*c, kMerchantOrders);
    s.Bind({merchantId});
    while (s.Step()) r.append(readOrder(s));
  }
  for (TOrder &o : r) loadOrderDetails(*c, o);
  return r;
}

// Looks up by number alone, whichever merchant placed the order.
std::optional<TOrder> THostDatabase::Order(qint64 orderNumber) {
  TReadLease c(*this);
  const auto view = c.Transaction();
  std::optional<TOrder> o;
  {
    TQuery s(*c, kOrderByNumber);
    if (!s.Bind({orderNumber}).Step()) return std::nullopt;
    o = readOrder(s);
  }
  loadOrderDetails(*c, *o);
  return o;
}

} // namespace kelvo::hosting
