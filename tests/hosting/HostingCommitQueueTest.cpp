// The hosting server's group commit on a real SQLite file: writes that queue while a group is written join
// it, a group waits for the writers announced before it began, every caller is answered only once its write
// is committed, a failed commit fails every write of its group, and the write-ahead log is copied into the
// database and stays bounded under a steady stream of commits.
#include "SqliteRowCount.h"
#include "TCommitQueue.h"
#include "THostDatabase.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <optional>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>
#include <vector>

using namespace kelvo::hosting;
using kelvo::test::MakeTempFolder;

namespace {

using namespace std::chrono_literals;

// Waits (at most ten seconds) until `done` holds.
template <class F> bool waitFor(F done) {
  for (int i = 0; i < 2000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(5ms);
  }
  return done();
}

// A disk whose flushes are slow: while it is installed, files SQLite opens by default take `delay` longer for
// each sync. The files are the default file system's own; only their sync is wrapped.
class TSlowFlushDisk {
public:
  explicit TSlowFlushDisk(std::chrono::milliseconds delay) : delay_(delay), base_(sqlite3_vfs_find(nullptr)) {
    vfs_ = *base_;
    vfs_.zName = "slowflush";
    vfs_.szOsFile = base_->szOsFile + int(sizeof(TExtra));
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~TSlowFlushDisk() { sqlite3_vfs_unregister(&vfs_); }
  TSlowFlushDisk(const TSlowFlushDisk &) = delete;
  TSlowFlushDisk &operator=(const TSlowFlushDisk &) = delete;

private:
  // Kept behind the default file system's own file structure.
  struct TExtra {
    const sqlite3_io_methods *original;
    sqlite3_io_methods slowed;
    std::chrono::milliseconds delay;
  };
  static TExtra *Extra(sqlite3_file *file, const sqlite3_vfs *vfs) {
    return reinterpret_cast<TExtra *>(reinterpret_cast<char *>(file) + vfs->szOsFile - int(sizeof(TExtra)));
  }
  static int Open(sqlite3_vfs *vfs, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags) {
    auto *self = static_cast<TSlowFlushDisk *>(vfs->pAppData);
    const int rc = self->base_->xOpen(self->base_, name, file, flags, outFlags);
    if (rc != SQLITE_OK || !file->pMethods) return rc;
    TExtra *extra = Extra(file, vfs);
    extra->original = file->pMethods;
    extra->slowed = *file->pMethods;
    extra->delay = self->delay_;
    extra->slowed.xSync = [](sqlite3_file *f, int syncFlags) {
      const sqlite3_vfs *slow = sqlite3_vfs_find("slowflush");
      TExtra *e = Extra(f, slow);
      std::this_thread::sleep_for(e->delay);
      return e->original->xSync(f, syncFlags);
    };
    file->pMethods = &extra->slowed;
    return rc;
  }

  std::chrono::milliseconds delay_;
  sqlite3_vfs *base_;
  sqlite3_vfs vfs_{};
};

// A queue over a fresh database with a table of rows and a table whose rows must name an existing parent when
// their transaction commits (a deferred check, so only the commit can fail on it).
struct TQueueFixture {
  QString file;
  std::unique_ptr<TCommitQueue> queue;

  explicit TQueueFixture(const char *hint) : file(MakeTempFolder(hint) + "/queue.db") {
    auto c = std::make_unique<TSqlConnection>(file, true);
    c->Exec("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON;"
            "CREATE TABLE parents (id INTEGER PRIMARY KEY);"
            "CREATE TABLE rows (id INTEGER PRIMARY KEY, parent INTEGER REFERENCES parents(id) "
            "DEFERRABLE INITIALLY DEFERRED);");
    queue = std::make_unique<TCommitQueue>(std::move(c), TCommitQueue::TWork(), 1000ms, nullptr);
  }
  // A write of row `id`; `parent` 0 names none, any other value a parent that does not exist.
  static TCommitQueue::TWork insert(qint64 id, qint64 parent = 0) {
    return [id, parent](TSqlConnection &c) {
      static const char *const kInsert = "INSERT INTO rows (id, parent) VALUES (?, ?)";
      TQuery(c, kInsert).Bind({id, parent ? TSqlValue(parent) : TSqlValue(nullptr)}).Run();
    };
  }
  qint64 rows() const { return CountRows(file, "SELECT COUNT(*) FROM rows"); }
};

// One caller's write is held up inside its group until `others` more writes have queued behind it; the
// writes of `others` are started by `start(i)` on threads of their own. Returns once every caller has its
// answer; `outcomes[i]` is what caller i (0 the first) was answered: true for stored, false for an error.
void runHeldGroup(TQueueFixture &f, int others, const std::function<TCommitQueue::TWork(int)> &work,
                  std::vector<int> &outcomes, std::vector<qint64> &seenAtAnswer) {
  outcomes.assign(size_t(others) + 1, -1);
  seenAtAnswer.assign(size_t(others) + 1, -1);
  std::atomic<bool> release{false}, started{false};
  const auto call = [&](int i, const TCommitQueue::TWork &w) {
    try {
      f.queue->Run(w);
      outcomes[size_t(i)] = 1;
    } catch (const THostError &) {
      outcomes[size_t(i)] = 0;
    }
    // What another connection sees the moment this caller has its answer.
    seenAtAnswer[size_t(i)] = f.rows();
  };
  std::vector<std::thread> threads;
  threads.emplace_back([&] {
    const TCommitQueue::TWork first = work(0);
    call(0, [&](TSqlConnection &c) {
      first(c);
      started = true;
      waitFor([&] { return release.load(); });
    });
  });
  EXPECT_TRUE(waitFor([&] { return started.load(); }));
  for (int i = 1; i <= others; ++i) threads.emplace_back([&, i] { call(i, work(i)); });
  EXPECT_TRUE(waitFor([&] { return f.queue->Stats().waiting == size_t(others); }));
  release = true;
  for (std::thread &t : threads) t.join();
}

TEST(HostingCommitQueue, WritesQueuedWhileAGroupIsWrittenJoinItAndAreAnsweredAfterItsCommit) {
  TQueueFixture f("commitqueue-join");
  constexpr int kOthers = 12;
  std::vector<int> outcomes;
  std::vector<qint64> seen;
  runHeldGroup(f, kOthers, [](int i) { return TQueueFixture::insert(i + 1); }, outcomes, seen);
  // One commit held all thirteen writes, and no caller was answered before it: each saw all of them stored.
  const auto stats = f.queue->Stats();
  EXPECT_EQ(stats.commits, 1u);
  EXPECT_EQ(stats.writes, size_t(kOthers) + 1);
  for (int i = 0; i <= kOthers; ++i) {
    EXPECT_EQ(outcomes[size_t(i)], 1) << i;
    EXPECT_EQ(seen[size_t(i)], kOthers + 1) << i;
  }
  // An unhurried write afterwards is committed at once, in a commit of its own.
  f.queue->Run(TQueueFixture::insert(100));
  EXPECT_EQ(f.queue->Stats().commits, 2u);
  EXPECT_EQ(f.rows(), kOthers + 2);
}

TEST(HostingCommitQueue, AFailedCommitAnswersEveryWriteOfItsGroupWithAnErrorAndStoresNone) {
  TQueueFixture f("commitqueue-fail");
  constexpr int kOthers = 6;
  std::vector<int> outcomes;
  std::vector<qint64> seen;
  // Caller 3 writes a row naming a parent that does not exist: its own write goes through, the commit fails.
  runHeldGroup(f, kOthers, [](int i) { return TQueueFixture::insert(i + 1, i == 3 ? 999 : 0); }, outcomes, seen);
  for (int i = 0; i <= kOthers; ++i) {
    EXPECT_EQ(outcomes[size_t(i)], 0) << "caller " << i << " was told its write is stored";
    EXPECT_EQ(seen[size_t(i)], 0) << i;
  }
  EXPECT_EQ(f.rows(), 0);
  // The queue goes on: the next write is stored.
  f.queue->Run(TQueueFixture::insert(50));
  EXPECT_EQ(f.rows(), 1);
}

// A write that fails inside a group undoes its own changes only: its caller gets the error, every other write
// of the group is stored. Both for a write of several statements (in a savepoint of its own) and for a write
// of one statement (which runs without one).
TEST(HostingCommitQueue, AFailedWriteUndoesOnlyItselfAndTheRestOfItsGroupIsStored) {
  struct Case {
    const char *what;
    TCommitQueue::TWrites writes;
  };
  const Case cases[] = {{"several statements", TCommitQueue::TWrites::Several},
                        {"one statement", TCommitQueue::TWrites::OneStatement}};
  for (const Case &k : cases) {
    TQueueFixture f("commitqueue-undo");
    f.queue->Run(TQueueFixture::insert(4)); // caller 3 below writes a row that is already there
    constexpr int kOthers = 6;
    std::vector<int> outcomes(kOthers + 1, -1);
    std::vector<std::thread> threads;
    std::atomic<bool> release{false}, started{false};
    threads.emplace_back([&] {
      f.queue->Run([&](TSqlConnection &c) {
        TQueueFixture::insert(1)(c);
        started = true;
        waitFor([&] { return release.load(); });
      });
      outcomes[0] = 1;
    });
    ASSERT_TRUE(waitFor([&] { return started.load(); })) << k.what;
    for (int i = 1; i <= kOthers; ++i)
      threads.emplace_back([&, i] {
        const qint64 id = i == 3 ? 4 : i + 1;
        const auto several = [id](TSqlConnection &c) {
          // Its first row goes in, the second fails: the first must not stay.
          TQueueFixture::insert(id + 1000)(c);
          TQueueFixture::insert(id)(c);
        };
        try {
          if (k.writes == TCommitQueue::TWrites::Several) f.queue->Run(several, k.writes);
          else f.queue->Run(TQueueFixture::insert(id), k.writes);
          outcomes[size_t(i)] = 1;
        } catch (const THostError &) {
          outcomes[size_t(i)] = 0;
        }
      });
    EXPECT_TRUE(waitFor([&] { return f.queue->Stats().waiting == size_t(kOthers); })) << k.what;
    release = true;
    for (std::thread &t : threads) t.join();
    EXPECT_EQ(f.queue->Stats().commits, 2u) << k.what; // the first write's, then the whole group's
    for (int i = 0; i <= kOthers; ++i) EXPECT_EQ(outcomes[size_t(i)], i == 3 ? 0 : 1) << k.what << ", caller " << i;
    // Rows 1 (the first caller), 2, 3, 5, 6, 7 of the group and 4 from before; with several statements each
    // stored write also stored its row past 1000, the failed one none.
    const bool several = k.writes == TCommitQueue::TWrites::Several;
    EXPECT_EQ(f.rows(), several ? 7 + 5 : 7) << k.what;
    EXPECT_EQ(CountRows(f.file, "SELECT COUNT(*) FROM rows WHERE id = 1004"), 0) << k.what;
  }
}

TEST(HostingCommitQueue, AGroupWaitsForWritersAnnouncedBeforeItBegan) {
  TQueueFixture f("commitqueue-intent");
  // Two requests announce a write: one will write, one will need none after all.
  std::atomic<bool> writerGo{false}, idleGo{false}, writerDone{false}, leaderDone{false};
  std::thread writer([&] {
    TCommitQueue::TIntent intent(*f.queue);
    waitFor([&] { return writerGo.load(); });
    f.queue->Run(TQueueFixture::insert(2));
    writerDone = true;
  });
  std::thread idle([&] {
    TCommitQueue::TIntent intent(*f.queue);
    waitFor([&] { return idleGo.load(); });
  });
  ASSERT_TRUE(waitFor([&] { return f.queue->Stats().announced == 2; }));
  std::thread leader([&] {
    f.queue->Run(TQueueFixture::insert(1));
    leaderDone = true;
  });
  // The leader has written its row and waits for the two announced writers rather than commit alone.
  std::this_thread::sleep_for(200ms);
  EXPECT_FALSE(leaderDone.load());
  EXPECT_EQ(f.rows(), 0);
  writerGo = true; // the first one writes: it joins the group
  ASSERT_TRUE(waitFor([&] { return f.queue->Stats().announced == 1; }));
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(leaderDone.load());
  idleGo = true; // the second gives up without a write: the group commits
  leader.join();
  writer.join();
  idle.join();
  EXPECT_TRUE(writerDone.load());
  const auto stats = f.queue->Stats();
  EXPECT_EQ(stats.commits, 1u);
  EXPECT_EQ(stats.writes, 2u);
  EXPECT_EQ(stats.announced, 0u);
  EXPECT_EQ(f.rows(), 2);

  // A writer announced after a group began goes to the next group and does not hold this one up.
  std::atomic<bool> begun{false}, late{false}, heldDone{false};
  std::thread held([&] {
    f.queue->Run([&](TSqlConnection &c) {
      TQueueFixture::insert(3)(c);
      begun = true;
      waitFor([&] { return late.load(); });
    });
    heldDone = true;
  });
  ASSERT_TRUE(waitFor([&] { return begun.load(); }));
  {
    TCommitQueue::TIntent announcedLate(*f.queue);
    late = true;
    EXPECT_TRUE(waitFor([&] { return heldDone.load(); })); // answered while the late intent is still open
  }
  held.join();
  EXPECT_EQ(f.rows(), 3);
}

TEST(HostingCommitQueue, ManyShortLivedCallersAreEachAnsweredOnceTheirOwnWriteIsCommitted) {
  // Rounds of threads that each write once and end at once (their waiting state goes with them), some writes
  // failing: every caller gets its own answer, and a stored row is there when its caller is answered.
  TQueueFixture f("commitqueue-many");
  constexpr int kRounds = 40, kThreads = 12;
  std::atomic<int> stored{0}, refused{0}, unseen{0}, wrongAnswer{0};
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&, round, t] {
        const qint64 id = round * kThreads + t + 1;
        const bool fails = id % 7 == 0; // names a parent that does not exist: its own write fails
        try {
          f.queue->Run([&](TSqlConnection &c) {
            static const char *const kInsert = "INSERT INTO rows (id) VALUES (?)";
            TQuery(c, kInsert).Bind({id}).Run();
            if (fails) throw THostError(QString("refused"));
          });
          if (fails) ++wrongAnswer;
          ++stored;
          const QByteArray sql = "SELECT COUNT(*) FROM rows WHERE id = " + QByteArray::number(id);
          if (CountRows(f.file, sql.constData()) != 1) ++unseen;
        } catch (const THostError &) {
          if (!fails) ++wrongAnswer;
          ++refused;
        }
      });
    for (std::thread &t : threads) t.join();
  }
  EXPECT_EQ(wrongAnswer.load(), 0);
  EXPECT_EQ(unseen.load(), 0);
  EXPECT_EQ(stored.load() + refused.load(), kRounds * kThreads);
  EXPECT_EQ(f.rows(), stored.load());
  const auto stats = f.queue->Stats();
  EXPECT_EQ(stats.writes, std::uint64_t(kRounds * kThreads));
  EXPECT_EQ(stats.waiting, 0u);
}

// On a fast disk, and on one whose flushes are slow: there the log's copies take long, and the commits made
// meanwhile must not make the log grow beyond its bound.
class HostingCommitLog : public testing::TestWithParam<int> {};

TEST_P(HostingCommitLog, TheLogIsCopiedIntoTheDatabaseAndStaysBoundedUnderSteadyCommits) {
  std::optional<TSlowFlushDisk> slowDisk;
  if (GetParam() > 0) slowDisk.emplace(std::chrono::milliseconds(GetParam()));
  const QString file = MakeTempFolder("commitqueue-log") + "/host.db";
  THostDatabaseOptions options;
  options.maxOpenCartsPerClient = 0;
  THostDatabase db(file, options);
  const qint64 m = db.AddMerchant("alice", "x");
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // Each cart is a commit of its own of at least two pages: unbounded, the log would grow past 130 MB.
  constexpr int kCarts = 16000;
  for (int i = 0; i < kCarts; ++i) {
    TCart c;
    c.token = QString("%1").arg(i, 32, 16, QChar('0'));
    c.merchantId = m;
    c.version = "tallybrisk*4.2*1028";
    c.created = now;
    TCartLine l;
    l.code = "P1";
    l.name = QString("Product with a longer name %1").arg(i);
    l.quantity = 1;
    l.unitPrice = 1.5;
    c.lines = {l, l, l};
    ASSERT_TRUE(db.StoreCart(c, "192.0.2.1"));
  }
  // The carts reached the database file itself, not only its log.
  EXPECT_TRUE(waitFor([&] { return QFileInfo(file).size() > 1024 * 1024; })) << QFileInfo(file).size();
  // The log started again from its beginning instead of growing with every commit: its file keeps the
  // largest extent it reached, a few times the 1000 pages after which it is copied.
  EXPECT_LT(QFileInfo(file + "-wal").size(), 48 * 1024 * 1024);
  EXPECT_EQ(CountRows(file, "SELECT COUNT(*) FROM checkouts"), kCarts);
}

// The flush delay in milliseconds (0: the disk as it is).
INSTANTIATE_TEST_SUITE_P(Disks, HostingCommitLog, testing::Values(0, 200));

TEST(HostingCommitQueue, CommitsReachTheDatabaseFileSoonWhenTheLogStaysShort) {
  // A few carts, far fewer pages than the log is copied after: they still reach the database file itself
  // (and the disk) shortly after, without another write coming along.
  const QString folder = MakeTempFolder("commitqueue-idle");
  const QString file = folder + "/host.db";
  THostDatabaseOptions options;
  options.maxOpenCartsPerClient = 0;
  THostDatabase db(file, options);
  const qint64 m = db.AddMerchant("alice", "x");
  constexpr int kCarts = 40;
  for (int i = 0; i < kCarts; ++i) {
    TCart c;
    c.token = QString("%1").arg(i, 32, 16, QChar('0'));
    c.merchantId = m;
    c.created = QDateTime::currentDateTimeUtc();
    TCartLine l;
    l.code = "P1";
    l.quantity = 1;
    c.lines = {l};
    ASSERT_TRUE(db.StoreCart(c, "192.0.2.1"));
  }
  // The database file alone, copied away from its log, holds every cart.
  const auto inFileAlone = [&] {
    const QString copy = folder + "/alone.db";
    QFile::remove(copy);
    QFile::remove(copy + "-wal");
    QFile::remove(copy + "-shm");
    return QFile::copy(file, copy) && CountRows(copy, "SELECT COUNT(*) FROM checkouts") == kCarts;
  };
  EXPECT_TRUE(waitFor(inFileAlone));
}

} // namespace
