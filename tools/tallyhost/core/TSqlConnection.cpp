/*
 * Wraps one SQLite handle and the statements prepared on it. The constructor opens an existing
 * file, creating it first as an owner-only file when asked, and sets a busy timeout. Statement
 * prepares each SQL text once and caches it by pointer, and TQuery borrows a cached statement for
 * one use. TSqlTransaction brackets a scope with BEGIN and either COMMIT or ROLLBACK through the
 * same cache. Failures go through Fail, which throws THostError with SQLite's message. Cached
 * statements live until the connection's destructor finalizes them, so every TQuery and
 * TSqlTransaction must end before its connection does.
 */
#include "TSqlConnection.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvo::hosting {
namespace {

// Creates an empty database file readable by the owner only. SQLite gives the "-wal" and "-shm" files the
// mode of the database file, so they are private too.
void createPrivateFile(const QString &fileName) {
  const QByteArray path = QFile::encodeName(fileName);
  // O_EXCL makes the call fail with EEXIST when the file is already there; that is the one failure
  // accepted, and it leaves the existing file and its mode unchanged.
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd >= 0) {
    ::close(fd);
    return;
  }
  if (errno != EEXIST)
    throw THostError(QString("Cannot create the database %1: %2").arg(fileName, QString::fromLocal8Bit(strerror(errno))));
}

} // namespace

TSqlConnection::TSqlConnection(const QString &fileName, bool create) {
  // Without the memory statistics, SQLite's allocations take no lock shared by every connection (the readers,
  // the writer and the checkpointer run on different threads at once). Set before SQLite starts; once it has
  // started (another part of the process opened a database first) the call is refused and changes nothing.
  static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  Q_UNUSED(configured);
  if (create) createPrivateFile(fileName);
  // SQLITE_OPEN_NOMUTEX drops SQLite's per-connection lock, which relies on each connection being
  // used by one thread at a time; without SQLITE_OPEN_CREATE, a missing file fails to open here.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(fileName.toUtf8().constData(), &db_, flags, nullptr) != SQLITE_OK) {
    // sqlite3_open_v2 can return a handle even when it fails, so the message is read before the
    // handle is closed; a null handle means no handle could be allocated.
    const QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString("out of memory");
    sqlite3_close(db_);
    db_ = nullptr;
    throw THostError(QString("Cannot open the database %1: %2").arg(fileName, msg));
  }
  sqlite3_extended_result_codes(db_, 1);
  // A locked database is retried for up to 10000 milliseconds before a statement fails as busy.
  sqlite3_busy_timeout(db_, 10000);
}

TSqlConnection::~TSqlConnection() {
  for (auto &s : statements_) sqlite3_finalize(s.second);
  sqlite3_close(db_);
}

void TSqlConnection::Exec(const char *sql) {
  char *err = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    const QString msg = QString::fromUtf8(err ? err : "unknown error");
    sqlite3_free(err);
    throw THostError("Database error: " + msg);
  }
}

void TSqlConnection::OnLogCommitted(std::function<void(int)> committed) {
  logCommitted_ = std::move(committed);
  // The hook runs inside each commit on this connection with this object as its context, so the
  // object must stay alive while the hook is set; returning SQLITE_OK reports no error back to
  // SQLite.
  sqlite3_wal_hook(
      db_,
      [](void *self, sqlite3 *, const char *, int pages) {
        static_cast<TSqlConnection *>(self)->logCommitted_(pages);
        return SQLITE_OK;
      },
      this);
}

void TSqlConnection::Checkpoint(bool whole) {
  // The result code and page counts are ignored, so a passive checkpoint that copies nothing is
  // not treated as a failure.
  sqlite3_wal_checkpoint_v2(db_, nullptr, whole ? SQLITE_CHECKPOINT_FULL : SQLITE_CHECKPOINT_PASSIVE, nullptr,
                            nullptr);
}

bool TSqlConnection::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

qint64 TSqlConnection::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

sqlite3_stmt *TSqlConnection::Statement(const char *sql) {
  // The lookup compares pointers, not text, so two equal SQL strings at different addresses are
  // each prepared and kept.
  const auto it = statements_.find(sql);
  if (it != statements_.end()) return it->second;
  sqlite3_stmt *st = nullptr;
  // SQLITE_PREPARE_PERSISTENT marks the statement for long reuse; a prepare error throws before
  // anything is cached.
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) Fail();
  statements_.emplace(sql, st);
  return st;
}

void TSqlConnection::Fail() const { throw THostError(QString("Database error: ") + sqlite3_errmsg(db_)); }

TQuery::TQuery(TSqlConnection &connection, const char *sql)
    : connection_(connection), st_(connection.Statement(sql)) {}

TQuery::~TQuery() {
  // Resetting ends the statement's run so it can be borrowed again, and clearing the bindings
  // keeps one use's values out of the next.
  sqlite3_reset(st_);
  sqlite3_clear_bindings(st_);
}

TQuery &TQuery::Bind(std::initializer_list<TSqlValue> values) {
  // Parameters are numbered from 1 in the order given, so Bind({a, b}) fills ?1 and ?2;
  // SQLITE_TRANSIENT makes SQLite copy each text or blob, because the UTF-8 buffer ends with its
  // loop step.
  int i = 1;
  for (const TSqlValue &v : values) {
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(v)) rc = sqlite3_bind_null(st_, i);
    else if (auto n = std::get_if<qint64>(&v)) rc = sqlite3_bind_int64(st_, i, *n);
    else if (auto d = std::get_if<double>(&v)) rc = sqlite3_bind_double(st_, i, *d);
    else if (auto b = std::get_if<QByteArray>(&v)) rc = sqlite3_bind_blob(st_, i, b->constData(), int(b->size()), SQLITE_TRANSIENT);
    else {
      const QByteArray u = std::get<QString>(v).toUtf8();
      rc = sqlite3_bind_text(st_, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) connection_.Fail();
    ++i;
  }
  return *this;
}

bool TQuery::Step() {
  const int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Any result code other than a row or done throws; Fail never returns.
  connection_.Fail();
}

void TQuery::Run() {
  while (Step()) {
  }
}

QByteArray TQuery::Blob(int c) const {
  const auto *p = static_cast<const char *>(sqlite3_column_blob(st_, c));
  // A null pointer, as for a NULL or empty value, gives an empty array; the pointer is fetched
  // before the byte count.
  return p ? QByteArray(p, sqlite3_column_bytes(st_, c)) : QByteArray();
}

qint64 TQuery::Int(int c) const { return sqlite3_column_int64(st_, c); }
double TQuery::Real(int c) const { return sqlite3_column_double(st_, c); }
bool TQuery::IsNull(int c) const { return sqlite3_column_type(st_, c) == SQLITE_NULL; }

QString TQuery::Text(int c) const {
  const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st_, c));
  return p ? QString::fromUtf8(p, sqlite3_column_bytes(st_, c)) : QString();
}

TSqlTransaction::TSqlTransaction(TSqlConnection &connection, bool write) : connection_(connection) {
  // The SQL texts are static so that their prepared statements are found again in the cache by
  // address; BEGIN IMMEDIATE takes the write lock when the transaction begins instead of at its
  // first write.
  static const char *const kBeginWrite = "BEGIN IMMEDIATE";
  static const char *const kBeginRead = "BEGIN";
  TQuery(connection_, write ? kBeginWrite : kBeginRead).Run();
}

void TSqlTransaction::Commit() {
  static const char *const kCommit = "COMMIT";
  TQuery(connection_, kCommit).Run();
  // Set only after COMMIT succeeded, so if COMMIT throws, the destructor still tries ROLLBACK.
  done_ = true;
}

TSqlTransaction::~TSqlTransaction() {
  if (done_) return;
  static const char *const kRollback = "ROLLBACK";
  // A destructor must not throw, so a failed ROLLBACK is caught here and dropped.
  try {
    TQuery(connection_, kRollback).Run();
  } catch (const THostError &) {
    // Nothing is left to undo when SQLite already rolled the transaction back itself.
  }
}

} // namespace kelvo::hosting
