#include "THostDatabase.h"

#include <sqlite3.h>
#include <variant>

namespace kelvo::hosting {
namespace {

const char *kSchema = R"SQL(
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
CREATE TABLE IF NOT EXISTS carts (
  token        TEXT PRIMARY KEY,
  merchant_id  INTEGER NOT NULL REFERENCES merchants(merchant_id),
  version      TEXT NOT NULL,
  created      TEXT NOT NULL,
  order_number INTEGER
);
CREATE TABLE IF NOT EXISTS cart_lines (
  token TEXT NOT NULL REFERENCES carts(token),
  line INTEGER NOT NULL,
  code TEXT NOT NULL, name TEXT NOT NULL, custom_fields TEXT NOT NULL,
  quantity INTEGER NOT NULL, unit_price REAL NOT NULL,
  domestic_tax REAL NOT NULL, international_tax REAL NOT NULL,
  delivery_local REAL NOT NULL, delivery_domestic REAL NOT NULL, delivery_international REAL NOT NULL,
  weight REAL NOT NULL,
  PRIMARY KEY (token, line)
);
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

using TValue = std::variant<std::nullptr_t, qint64, double, QString>;

// One prepared statement; values are always bound, never written into the SQL text.
class TStatement {
public:
  TStatement(sqlite3 *db, const char *sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK) fail();
  }
  ~TStatement() { sqlite3_finalize(st_); }
  TStatement &Bind(std::initializer_list<TValue> values) {
    int i = 1;
    for (const TValue &v : values) {
      int rc = SQLITE_OK;
      if (std::holds_alternative<std::nullptr_t>(v)) rc = sqlite3_bind_null(st_, i);
      else if (auto n = std::get_if<qint64>(&v)) rc = sqlite3_bind_int64(st_, i, *n);
      else if (auto d = std::get_if<double>(&v)) rc = sqlite3_bind_double(st_, i, *d);
      else {
        const QByteArray u = std::get<QString>(v).toUtf8();
        rc = sqlite3_bind_text(st_, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
      }
      if (rc != SQLITE_OK) fail();
      ++i;
    }
    return *this;
  }
  // True while there is a row.
  bool Step() {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail();
    return false;
  }
  void Run() {
    while (Step()) {
    }
  }
  qint64 Int(int c) const { return sqlite3_column_int64(st_, c); }
  double Real(int c) const { return sqlite3_column_double(st_, c); }
  bool IsNull(int c) const { return sqlite3_column_type(st_, c) == SQLITE_NULL; }
  QString Text(int c) const {
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st_, c));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(st_, c)) : QString();
  }

private:
  [[noreturn]] void fail() { throw THostError(QString("Database error: ") + sqlite3_errmsg(db_)); }
  sqlite3 *db_;
  sqlite3_stmt *st_ = nullptr;
};

// BEGIN IMMEDIATE ... COMMIT, rolled back when an exception leaves the scope.
class TTransaction {
public:
  explicit TTransaction(sqlite3 *db) : db_(db) { TStatement(db, "BEGIN IMMEDIATE").Run(); }
  void Commit() {
    TStatement(db_, "COMMIT").Run();
    done_ = true;
  }
  ~TTransaction() {
    if (!done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }

private:
  sqlite3 *db_;
  bool done_ = false;
};

QString isoNow() { return QDateTime::currentDateTime().toString(Qt::ISODate); }

const char *kOrderColumns =
    "order_number, merchant_id, placed, geography, customer_name, customer_email, phone, fax, address1, address2, "
    "city, state_province, post_code, country, instructions, sub_total, freight, promotion, tax, total, confirmed";

TOrder readOrder(const TStatement &s) {
  TOrder o;
  o.orderNumber = s.Int(0);
  o.merchantId = s.Int(1);
  o.placed = QDateTime::fromString(s.Text(2), Qt::ISODate);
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

} // namespace

THostDatabase::THostDatabase(const QString &fileName) {
  if (sqlite3_open_v2(fileName.toUtf8().constData(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
    const QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString("out of memory");
    sqlite3_close(db_);
    db_ = nullptr;
    throw THostError(QString("Cannot open the database %1: %2").arg(fileName, msg));
  }
  sqlite3_busy_timeout(db_, 10000);
  exec("PRAGMA journal_mode=WAL");
  exec("PRAGMA synchronous=NORMAL");
  exec("PRAGMA foreign_keys=ON");
  exec(kSchema);
}

THostDatabase::~THostDatabase() { sqlite3_close(db_); }

void THostDatabase::exec(const char *sql) {
  char *err = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    const QString msg = QString::fromUtf8(err ? err : "unknown error");
    sqlite3_free(err);
    throw THostError("Database error: " + msg);
  }
}

qint64 THostDatabase::AddMerchant(const QString &userName, const QString &passwordHash) {
  std::lock_guard lock(mutex_);
  TTransaction t(db_);
  TStatement find(db_, "SELECT 1 FROM merchants WHERE user_name = ?");
  if (find.Bind({userName}).Step()) throw THostError(QString("The user name \"%1\" is already taken.").arg(userName));
  // Merchant identifiers are digits only and start at 1001.
  TStatement next(db_, "SELECT COALESCE(MAX(merchant_id), 1000) + 1 FROM merchants");
  next.Step();
  const qint64 id = next.Int(0);
  TStatement(db_, "INSERT INTO merchants (merchant_id, user_name, password_hash, created) VALUES (?, ?, ?, ?)")
      .Bind({id, userName, passwordHash, isoNow()})
      .Run();
  t.Commit();
  return id;
}

std::optional<TMerchantLogin> THostDatabase::FindLogin(const QString &userName) {
  std::lock_guard lock(mutex_);
  TStatement s(db_, "SELECT merchant_id, user_name, password_hash FROM merchants WHERE user_name = ?");
  if (!s.Bind({userName}).Step()) return std::nullopt;
  return TMerchantLogin{s.Int(0), s.Text(1), s.Text(2)};
}

bool THostDatabase::MerchantExists(qint64 merchantId) {
  std::lock_guard lock(mutex_);
  TStatement s(db_, "SELECT 1 FROM merchants WHERE merchant_id = ?");
  return s.Bind({merchantId}).Step();
}

void THostDatabase::ReplaceSettings(qint64 merchantId, const QString &script,
                                    const QList<QPair<QString, QString>> &fields) {
  std::lock_guard lock(mutex_);
  TTransaction t(db_);
  TStatement(db_, "DELETE FROM settings WHERE merchant_id = ? AND script = ?").Bind({merchantId, script}).Run();
  qint64 seq = 0;
  for (const auto &f : fields) {
    TStatement(db_, "INSERT INTO settings (merchant_id, script, seq, name, value) VALUES (?, ?, ?, ?, ?)")
        .Bind({merchantId, script, seq++, f.first, f.second})
        .Run();
  }
  t.Commit();
}

QList<QPair<QString, QString>> THostDatabase::Settings(qint64 merchantId, const QString &script) {
  std::lock_guard lock(mutex_);
  TStatement s(db_, "SELECT name, value FROM settings WHERE merchant_id = ? AND script = ? ORDER BY seq");
  s.Bind({merchantId, script});
  QList<QPair<QString, QString>> r;
  while (s.Step()) r.append({s.Text(0), s.Text(1)});
  return r;
}

void THostDatabase::StoreCart(const TCart &cart) {
  std::lock_guard lock(mutex_);
  TTransaction t(db_);
  TStatement(db_, "INSERT INTO carts (token, merchant_id, version, created) VALUES (?, ?, ?, ?)")
      .Bind({cart.token, cart.merchantId, cart.version, cart.created.toString(Qt::ISODate)})
      .Run();
  qint64 n = 0;
  for (const TCartLine &l : cart.lines) {
    TStatement(db_, "INSERT INTO cart_lines (token, line, code, name, custom_fields, quantity, unit_price, "
                    "domestic_tax, international_tax, delivery_local, delivery_domestic, delivery_international, "
                    "weight) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind({cart.token, n++, l.code, l.name, l.customFields, l.quantity, l.unitPrice, l.domesticTax,
               l.internationalTax, l.delivery[0], l.delivery[1], l.delivery[2], l.weight})
        .Run();
  }
  t.Commit();
}

std::optional<TCart> THostDatabase::LoadCart(const QString &token) {
  std::lock_guard lock(mutex_);
  TStatement s(db_, "SELECT merchant_id, version, created, order_number FROM carts WHERE token = ?");
  if (!s.Bind({token}).Step()) return std::nullopt;
  TCart c;
  c.token = token;
  c.merchantId = s.Int(0);
  c.version = s.Text(1);
  c.created = QDateTime::fromString(s.Text(2), Qt::ISODate);
  if (!s.IsNull(3)) c.orderNumber = s.Int(3);
  TStatement l(db_, "SELECT code, name, custom_fields, quantity, unit_price, domestic_tax, international_tax, "
                    "delivery_local, delivery_domestic, delivery_international, weight FROM cart_lines "
                    "WHERE token = ? ORDER BY line");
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
    c.lines.append(line);
  }
  return c;
}

qint64 THostDatabase::PlaceOrder(const QString &cartToken, TOrder o) {
  std::lock_guard lock(mutex_);
  TTransaction t(db_);
  TStatement c(db_, "SELECT order_number FROM carts WHERE token = ?");
  if (!c.Bind({cartToken}).Step()) throw THostError(QString("This shopping cart is not known."));
  if (!c.IsNull(0))
    throw THostError(QString("This order has already been placed as order number %1.").arg(c.Int(0)));
  TStatement(db_, "INSERT INTO orders (merchant_id, placed, geography, customer_name, customer_email, phone, fax, "
                  "address1, address2, city, state_province, post_code, country, instructions, sub_total, freight, "
                  "promotion, tax, total) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
      .Bind({o.merchantId, o.placed.toString(Qt::ISODate), qint64(o.geography), o.customerName, o.customerEmail,
             o.phone, o.fax, o.address1, o.address2, o.city, o.stateProvince, o.postCode, o.country, o.instructions,
             o.subTotal, o.freight, o.promotion, o.tax, o.total})
      .Run();
  const qint64 number = sqlite3_last_insert_rowid(db_);
  qint64 n = 0;
  for (const TOrderLine &l : o.lines)
    TStatement(db_, "INSERT INTO order_lines (order_number, line, quantity, product_name, product_code, unit_price, "
                    "tax_rate, custom_fields) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind({number, n++, l.quantity, l.productName, l.productCode, l.unitPrice, l.taxRate, l.customFields})
        .Run();
  n = 0;
  for (const TPaymentDetail &d : o.payment)
    TStatement(db_, "INSERT INTO order_payment (order_number, seq, title, value) VALUES (?, ?, ?, ?)")
        .Bind({number, n++, d.title, d.value})
        .Run();
  TStatement(db_, "UPDATE carts SET order_number = ? WHERE token = ?").Bind({number, cartToken}).Run();
  t.Commit();
  return number;
}

void THostDatabase::loadOrderDetails(TOrder &o) {
  TStatement l(db_, "SELECT quantity, product_name, product_code, unit_price, tax_rate, custom_fields "
                    "FROM order_lines WHERE order_number = ? ORDER BY line");
  l.Bind({o.orderNumber});
  while (l.Step())
    o.lines.append(TOrderLine{l.Int(0), l.Text(1), l.Text(2), l.Real(3), l.Real(4), l.Text(5)});
  TStatement p(db_, "SELECT title, value FROM order_payment WHERE order_number = ? ORDER BY seq");
  p.Bind({o.orderNumber});
  while (p.Step()) o.payment.append(TPaymentDetail{p.Text(0), p.Text(1)});
}

std::optional<TOrder> THostDatabase::NextWaitingOrder(qint64 merchantId, qint64 *waiting) {
  std::lock_guard lock(mutex_);
  TStatement count(db_, "SELECT COUNT(*) FROM orders WHERE merchant_id = ? AND confirmed = 0");
  count.Bind({merchantId}).Step();
  if (waiting) *waiting = count.Int(0);
  TStatement s(db_, (QByteArray("SELECT ") + kOrderColumns +
                     " FROM orders WHERE merchant_id = ? AND confirmed = 0 ORDER BY order_number LIMIT 1")
                        .constData());
  if (!s.Bind({merchantId}).Step()) return std::nullopt;
  TOrder o = readOrder(s);
  loadOrderDetails(o);
  return o;
}

TConfirmResult THostDatabase::ConfirmOrder(qint64 merchantId, qint64 orderNumber) {
  std::lock_guard lock(mutex_);
  TStatement s(db_, "SELECT confirmed FROM orders WHERE order_number = ? AND merchant_id = ?");
  if (!s.Bind({orderNumber, merchantId}).Step()) return TConfirmResult::NotFound;
  if (s.Int(0) != 0) return TConfirmResult::AlreadyConfirmed;
  TStatement(db_, "UPDATE orders SET confirmed = 1, confirmed_at = ? WHERE order_number = ? AND merchant_id = ?")
      .Bind({isoNow(), orderNumber, merchantId})
      .Run();
  return TConfirmResult::Confirmed;
}

QList<TOrder> THostDatabase::Orders(qint64 merchantId) {
  std::lock_guard lock(mutex_);
  TStatement s(db_,
               (QByteArray("SELECT ") + kOrderColumns + " FROM orders WHERE merchant_id = ? ORDER BY order_number")
                   .constData());
  s.Bind({merchantId});
  QList<TOrder> r;
  while (s.Step()) r.append(readOrder(s));
  for (TOrder &o : r) loadOrderDetails(o);
  return r;
}

std::optional<TOrder> THostDatabase::Order(qint64 orderNumber) {
  std::lock_guard lock(mutex_);
  TStatement s(db_, (QByteArray("SELECT ") + kOrderColumns + " FROM orders WHERE order_number = ?").constData());
  if (!s.Bind({orderNumber}).Step()) return std::nullopt;
  TOrder o = readOrder(s);
  loadOrderDetails(o);
  return o;
}

} // namespace kelvo::hosting
