// The hosting server's database on a real SQLite file: who may read the file, carts that expire and the bound
// on carts per client address, carts of an older database, the money format a cart keeps, and many threads
// writing at once.
#include "SqliteRowCount.h"
#include "THostDatabase.h"
#include "TestEnvironment.h"

#include <QDataStream>
#include <QFile>
#include <atomic>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>

using namespace kelvo::hosting;
using kelvo::test::MakeTempFolder;

namespace {

TCart cartFor(qint64 merchant, const QString &token, const QDateTime &created, int lines = 2) {
  TCart c;
  c.token = token;
  c.merchantId = merchant;
  c.version = "tallybrisk*4.2*1028";
  c.created = created;
  for (int i = 0; i < lines; ++i) {
    TCartLine l;
    l.code = QString("P%1").arg(i);
    l.name = QString("Product %1").arg(i);
    l.quantity = i + 1;
    l.unitPrice = 2.5 * (i + 1);
    c.lines.append(l);
  }
  return c;
}

TOrder orderFor(const TCart &cart) {
  TOrder o;
  o.merchantId = cart.merchantId;
  o.placed = QDateTime::currentDateTime();
  o.customerName = "Shopper";
  o.customerEmail = "shopper@example.com";
  for (const TCartLine &l : cart.lines) o.lines.append(TOrderLine{l.quantity, l.name, l.code, l.unitPrice, 0, {}});
  o.payment.append(TPaymentDetail{"Payment Method", "Cheque"});
  return o;
}

int modeOf(const QString &file) {
  struct stat st {};
  if (::stat(QFile::encodeName(file).constData(), &st) != 0) return -1;
  return int(st.st_mode & 0777);
}

QString token(int n) { return QString("%1").arg(n, 32, 16, QChar('0')); }

TEST(HostingDatabase, FilesAreReadableByTheOwnerOnly) {
  // Even with the usual mask that lets everyone read new files.
  const mode_t old = ::umask(022);
  const QString file = MakeTempFolder("hostdb-mode") + "/host.db";
  {
    THostDatabase db(file);
    db.AddMerchant("alice", "pbkdf2-sha256$1$AAAA$AAAA");
    EXPECT_EQ(modeOf(file), 0600);
    // The write-ahead log and its index hold the same data while the server runs.
    EXPECT_EQ(modeOf(file + "-wal"), 0600);
    EXPECT_EQ(modeOf(file + "-shm"), 0600);
  }
  ::umask(old);
}

TEST(HostingDatabase, CartsExpireAndOpenCartsPerAddressAreBounded) {
  const QString file = MakeTempFolder("hostdb-carts") + "/host.db";
  THostDatabaseOptions options;
  options.maxOpenCartsPerClient = 3;
  THostDatabase db(file, options);
  const qint64 m = db.AddMerchant("alice", "x");
  const QDateTime now = QDateTime::currentDateTime();
  const QDateTime yesterday = now.addSecs(-options.cartLifetimeSeconds - 60);

  // Two carts from yesterday and one of today fill the first address's bound; another address is not held up.
  EXPECT_TRUE(db.StoreCart(cartFor(m, token(1), yesterday), "192.0.2.1"));
  EXPECT_TRUE(db.StoreCart(cartFor(m, token(2), yesterday), "192.0.2.1"));
  EXPECT_TRUE(db.StoreCart(cartFor(m, token(3), now), "192.0.2.1"));
  EXPECT_FALSE(db.StoreCart(cartFor(m, token(4), now), "192.0.2.1"));
  EXPECT_TRUE(db.StoreCart(cartFor(m, token(5), now), "192.0.2.2"));
  EXPECT_FALSE(db.LoadCart(token(4))); // the refused cart was not stored

  // A cart whose time ran out is no longer handed to the checkout, even before it is deleted.
  EXPECT_FALSE(db.LoadCart(token(1)));
  ASSERT_TRUE(db.LoadCart(token(3)));
  EXPECT_EQ(db.LoadCart(token(3))->lines.size(), 2);

  // Checking a cart out frees its place.
  const qint64 order = db.PlaceOrder(token(3), orderFor(*db.LoadCart(token(3))));
  EXPECT_GT(order, 0);
  EXPECT_TRUE(db.StoreCart(cartFor(m, token(6), now), "192.0.2.1"));
  EXPECT_FALSE(db.StoreCart(cartFor(m, token(7), now), "192.0.2.1"));

  // Expiry deletes the old carts, frees their places, and keeps orders and current carts.
  EXPECT_EQ(CountRows(file, "SELECT COUNT(*) FROM checkouts"), 5);
  EXPECT_EQ(db.ExpireCarts(now), 2);
  EXPECT_EQ(CountRows(file, "SELECT COUNT(*) FROM checkouts"), 3);
  EXPECT_EQ(CountRows(file, "SELECT COUNT(*) FROM orders"), 1);
  EXPECT_TRUE(db.StoreCart(cartFor(m, token(8), now), "192.0.2.1"));
  EXPECT_TRUE(db.StoreCart(cartFor(m, token(9), now), "192.0.2.1"));
  EXPECT_FALSE(db.StoreCart(cartFor(m, token(10), now), "192.0.2.1"));

  // A day later the checked-out cart goes too; its order stays.
  EXPECT_EQ(db.ExpireCarts(now.addSecs(options.cartLifetimeSeconds + 1)), 5);
  EXPECT_EQ(CountRows(file, "SELECT COUNT(*) FROM checkouts"), 0);
  ASSERT_TRUE(db.Order(order));
  EXPECT_EQ(db.Order(order)->lines.size(), 2);
}

TEST(HostingDatabase, OpenCartsAreCountedAgainWhenTheDatabaseIsOpenedAgain) {
  const QString file = MakeTempFolder("hostdb-reopen") + "/host.db";
  THostDatabaseOptions options;
  options.maxOpenCartsPerClient = 2;
  const QDateTime now = QDateTime::currentDateTime();
  qint64 m = 0;
  {
    THostDatabase db(file, options);
    m = db.AddMerchant("alice", "x");
    EXPECT_TRUE(db.StoreCart(cartFor(m, token(1), now), "192.0.2.1"));
    EXPECT_TRUE(db.StoreCart(cartFor(m, token(2), now.addSecs(-options.cartLifetimeSeconds - 5)), "192.0.2.1"));
  }
  // Opening deletes what expired meanwhile and counts the rest.
  THostDatabase db(file, options);
  EXPECT_EQ(CountRows(file, "SELECT COUNT(*) FROM checkouts"), 1);
  EXPECT_TRUE(db.StoreCart(cartFor(m, token(3), now), "192.0.2.1"));
  EXPECT_FALSE(db.StoreCart(cartFor(m, token(4), now), "192.0.2.1"));
}

TEST(HostingDatabase, CartsOfAnOlderDatabaseAreCarriedOver) {
  const QString file = MakeTempFolder("hostdb-old") + "/host.db";
  const QDateTime now = QDateTime::currentDateTime();
  {
    // Carts and their lines as they were kept: two tables, no client address, no expiry time.
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    const QByteArray sql =
        "CREATE TABLE merchants (merchant_id INTEGER PRIMARY KEY, user_name TEXT NOT NULL UNIQUE COLLATE NOCASE,"
        " password_hash TEXT NOT NULL, created TEXT NOT NULL);"
        "INSERT INTO merchants VALUES (1001, 'alice', 'x', '2020-01-01T00:00:00');"
        "CREATE TABLE carts (token TEXT PRIMARY KEY, merchant_id INTEGER NOT NULL REFERENCES merchants(merchant_id),"
        " version TEXT NOT NULL, created TEXT NOT NULL, order_number INTEGER);"
        "CREATE TABLE cart_lines (token TEXT NOT NULL REFERENCES carts(token), line INTEGER NOT NULL,"
        " code TEXT NOT NULL, name TEXT NOT NULL, custom_fields TEXT NOT NULL, quantity INTEGER NOT NULL,"
        " unit_price REAL NOT NULL, domestic_tax REAL NOT NULL, international_tax REAL NOT NULL,"
        " delivery_local REAL NOT NULL, delivery_domestic REAL NOT NULL, delivery_international REAL NOT NULL,"
        " weight REAL NOT NULL, PRIMARY KEY (token, line));"
        "INSERT INTO carts VALUES ('" + token(1).toLatin1() + "', 1001, 'v', '" +
        now.addSecs(-3600).toString(Qt::ISODate).toLatin1() + "', NULL);"
        "INSERT INTO carts VALUES ('" + token(2).toLatin1() + "', 1001, 'v', '" +
        now.addDays(-3).toString(Qt::ISODate).toLatin1() + "', NULL);"
        "INSERT INTO cart_lines VALUES ('" + token(1).toLatin1() + "', 0, 'T1', 'Tea', '<b>Size:</b>&nbsp;L', 2,"
        " 10.5, 0.1, 0, 1, 2, 5, 0.25);"
        "INSERT INTO cart_lines VALUES ('" + token(1).toLatin1() + "', 1, 'C1', 'Cup', '', 1, 4, 0.1, 0, 0, 0, 0, 1);"
        "INSERT INTO cart_lines VALUES ('" + token(2).toLatin1() + "', 0, 'X', 'Old', '', 1, 1, 0, 0, 0, 0, 0, 0);";
    ASSERT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  THostDatabase db(file);
  // The cart of an hour ago keeps its lines and its 23 hours; the one of three days ago is gone.
  const auto cart = db.LoadCart(token(1));
  ASSERT_TRUE(cart);
  EXPECT_EQ(cart->merchantId, 1001);
  ASSERT_EQ(cart->lines.size(), 2);
  EXPECT_EQ(cart->lines[0].code, "T1");
  EXPECT_EQ(cart->lines[0].customFields, "<b>Size:</b>&nbsp;L");
  EXPECT_EQ(cart->lines[0].quantity, 2);
  EXPECT_DOUBLE_EQ(cart->lines[0].unitPrice, 10.5);
  EXPECT_DOUBLE_EQ(cart->lines[0].domesticTax, 0.1);
  EXPECT_DOUBLE_EQ(cart->lines[0].delivery[2], 5);
  EXPECT_DOUBLE_EQ(cart->lines[0].weight, 0.25);
  EXPECT_EQ(cart->lines[1].name, "Cup");
  EXPECT_FALSE(db.LoadCart(token(2)));
  EXPECT_EQ(CountRows(file, "SELECT COUNT(*) FROM checkouts"), 1);
  EXPECT_EQ(CountRows(file, "SELECT COUNT(*) FROM sqlite_master WHERE name IN ('carts', 'cart_lines')"), 0);
  const qint64 expires = CountRows(file, "SELECT expires FROM checkouts");
  EXPECT_NEAR(double(expires), double(now.toSecsSinceEpoch() + 23 * 3600), 5.0);
  // It can still be checked out.
  EXPECT_GT(db.PlaceOrder(token(1), orderFor(*cart)), 0);
  EXPECT_TRUE(db.StoreCart(cartFor(1001, token(3), now), "192.0.2.1"));
}

// New files keep carts in the order they were stored, found by their token through a unique index; files made
// before keep the table keyed by the token itself. Both serve the same calls alike, and keep their own form.
TEST(HostingDatabase, CartsWorkInTheNewAndTheEarlierTableForm) {
  struct TCase {
    const char *name;
    const char *earlierTable; // created before the server opens the file; null for a new file
    bool keyedByToken;
  };
  const TCase cases[] = {
      {"new", nullptr, false},
      {"keyed-by-token",
       "CREATE TABLE merchants (merchant_id INTEGER PRIMARY KEY, user_name TEXT NOT NULL UNIQUE COLLATE NOCASE,"
       " password_hash TEXT NOT NULL, created TEXT NOT NULL);"
       "CREATE TABLE checkouts (token TEXT PRIMARY KEY, merchant_id INTEGER NOT NULL REFERENCES"
       " merchants(merchant_id), version TEXT NOT NULL, created TEXT NOT NULL, client TEXT NOT NULL,"
       " expires INTEGER NOT NULL, order_number INTEGER, lines BLOB NOT NULL) WITHOUT ROWID;"
       "CREATE INDEX checkouts_expiry ON checkouts (expires);",
       true},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = MakeTempFolder(QString("hostdb-form-") + c.name) + "/host.db";
    if (c.earlierTable) {
      sqlite3 *raw = nullptr;
      ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &raw), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(raw, c.earlierTable, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
      sqlite3_close(raw);
    }
    THostDatabaseOptions options;
    options.maxOpenCartsPerClient = 0;
    const QDateTime now = QDateTime::currentDateTime();
    {
      THostDatabase db(file, options);
      const qint64 m = db.AddMerchant("alice", "x");
      // Tokens stored out of their sort order, as random tokens are.
      for (const int n : {7, 2, 9, 1, 5}) EXPECT_TRUE(db.StoreCart(cartFor(m, token(n), now, n % 3 + 1), "192.0.2.1"));
      // A token is never stored twice.
      EXPECT_THROW(db.StoreCart(cartFor(m, token(2), now), "192.0.2.1"), THostError);
      for (const int n : {7, 2, 9, 1, 5}) {
        const auto cart = db.LoadCart(token(n));
        ASSERT_TRUE(cart) << n;
        EXPECT_EQ(cart->lines.size(), n % 3 + 1);
      }
      const qint64 order = db.PlaceOrder(token(9), orderFor(*db.LoadCart(token(9))));
      EXPECT_EQ(db.LoadCart(token(9))->orderNumber, order);
      EXPECT_THROW(db.PlaceOrder(token(9), orderFor(*db.LoadCart(token(9)))), THostError);
      EXPECT_EQ(db.ExpireCarts(now.addSecs(options.cartLifetimeSeconds + 1)), 5);
      EXPECT_FALSE(db.LoadCart(token(7)));
      EXPECT_TRUE(db.StoreCart(cartFor(m, token(7), now), "192.0.2.1"));
    }
    // Opened again, the file keeps its form and its cart.
    THostDatabase db(file, options);
    EXPECT_TRUE(db.LoadCart(token(7)));
    EXPECT_EQ(CountRows(file, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'checkouts' AND sql LIKE '%WITHOUT ROWID%'"),
              c.keyedByToken ? 1 : 0);
  }
}

// A cart keeps the money format of the cart page that posted it; a cart stored before carts kept one (lines
// only, format 1) is still read, without a money format.
TEST(HostingDatabase, CartsKeepTheirMoneyFormat) {
  const QString file = MakeTempFolder("hostdb-money") + "/host.db";
  const QDateTime now = QDateTime::currentDateTime();
  {
    THostDatabase db(file);
    const qint64 m = db.AddMerchant("alice", "pw");
    TCart euro = cartFor(m, token(1), now);
    TMoneyFormat f;
    f.CurrencyString = QString::fromUtf8("\u20ac");
    f.CurrencyFormat = 3;
    f.ThousandSeparator = QChar('.');
    f.DecimalSeparator = QChar(',');
    f.CurrencyDecimals = 0;
    euro.money = f;
    ASSERT_TRUE(db.StoreCart(euro, "192.0.2.1"));
    ASSERT_TRUE(db.StoreCart(cartFor(m, token(2), now), "192.0.2.1"));
    ASSERT_TRUE(db.StoreCart(cartFor(m, token(3), now), "192.0.2.1"));
    const auto loaded = db.LoadCart(token(1));
    ASSERT_TRUE(loaded && loaded->money);
    EXPECT_EQ(*loaded->money, f);
    EXPECT_EQ(loaded->lines.size(), 2);
    ASSERT_TRUE(db.LoadCart(token(2)));
    EXPECT_FALSE(db.LoadCart(token(2))->money);
  }
  {
    // Cart 3's lines as the one-row format without a money format wrote them.
    QByteArray old;
    QDataStream out(&old, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << quint8(1) << quint32(1) << QString("T1") << QString("Tea") << QString() << qint64(2) << 10.5 << 0.1 << 0.0
        << 1.0 << 2.0 << 5.0 << 0.25;
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt *st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE checkouts SET lines = ? WHERE token = ?", -1, &st, nullptr), SQLITE_OK);
    const QByteArray t = token(3).toLatin1();
    sqlite3_bind_blob(st, 1, old.constData(), int(old.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  THostDatabase db(file);
  const auto cart = db.LoadCart(token(3));
  ASSERT_TRUE(cart);
  EXPECT_FALSE(cart->money);
  ASSERT_EQ(cart->lines.size(), 1);
  EXPECT_EQ(cart->lines[0].name, "Tea");
  EXPECT_EQ(cart->lines[0].quantity, 2);
  EXPECT_DOUBLE_EQ(cart->lines[0].weight, 0.25);
}

// Writes from many threads at once are grouped into shared commits: each caller gets its own result, and one
// caller's error undoes only its own write.
TEST(HostingDatabase, WritesFromManyThreadsShareCommitsAndKeepTheirOwnErrors) {
  const QString file = MakeTempFolder("hostdb-threads") + "/host.db";
  THostDatabaseOptions options;
  options.maxOpenCartsPerClient = 0;
  THostDatabase db(file, options);
  const qint64 m = db.AddMerchant("alice", "x");
  const QDateTime now = QDateTime::currentDateTime();
  constexpr int kThreads = 8, kEach = 150;
  // One cart that every thread tries to check out once: exactly one of them may.
  ASSERT_TRUE(db.StoreCart(cartFor(m, token(999999), now), "192.0.2.9"));
  std::atomic<int> placedShared{0}, refusedShared{0}, failures{0};
  std::vector<std::thread> threads;
  std::vector<std::vector<qint64>> numbers(kThreads);
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        const QString tok = token(t * 1000 + i);
        const TCart cart = cartFor(m, tok, now, 1 + i % 3);
        if (!db.StoreCart(cart, QString("192.0.2.%1").arg(t))) ++failures;
        try {
          numbers[t].push_back(db.PlaceOrder(tok, orderFor(cart)));
        } catch (const THostError &) {
          ++failures;
        }
        if (i == kEach / 2) {
          try {
            db.PlaceOrder(token(999999), orderFor(cart));
            ++placedShared;
          } catch (const THostError &e) {
            if (e.Text().contains("already been placed")) ++refusedShared;
          }
        }
      }
    });
  for (std::thread &t : threads) t.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(placedShared, 1);
  EXPECT_EQ(refusedShared, kThreads - 1);
  // Every order is there once, with its own lines, and numbers are unique.
  QSet<qint64> all;
  for (const auto &n : numbers)
    for (qint64 x : n) all.insert(x);
  EXPECT_EQ(all.size(), kThreads * kEach);
  EXPECT_EQ(CountRows(file, "SELECT COUNT(*) FROM orders"), kThreads * kEach + 1);
  EXPECT_EQ(CountRows(file, "SELECT COUNT(*) FROM checkouts WHERE order_number IS NULL"), 0);
  // Each thread's carts have 1, 2, 3, 1, 2, 3 ... lines; the shared cart's order has the lines of the cart
  // its thread passed.
  EXPECT_EQ(CountRows(file, "SELECT COUNT(*) FROM order_lines"),
            qint64(kThreads) * (kEach / 3) * 6 +
                CountRows(file, "SELECT COUNT(*) FROM order_lines o JOIN checkouts c ON c.order_number = o.order_number "
                            "WHERE c.token = '" + token(999999).toLatin1() + "'"));
  // Readers on their own connections see every committed order.
  qint64 waiting = 0;
  ASSERT_TRUE(db.NextWaitingOrder(m, &waiting));
  EXPECT_EQ(waiting, kThreads * kEach + 1);
}

} // namespace
