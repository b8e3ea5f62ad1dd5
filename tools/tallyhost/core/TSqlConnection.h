#pragma once
// One SQLite connection of the hosting server and the statements prepared on it. A statement is prepared
// once per connection and kept: `TQuery` borrows it, binds the values (values are always bound, never written
// into the SQL text) and resets it when it goes out of scope, so no read transaction stays open behind it.
// A connection is used by one thread at a time.
#include "THostTypes.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace kelvo::hosting {

class TSqlConnection {
public:
  // Opens the database file; `create` makes it when it is missing, readable and writable by the owner only
  // (its journal files take the same mode). Throws THostError.
  TSqlConnection(const QString &fileName, bool create);
  ~TSqlConnection();
  TSqlConnection(const TSqlConnection &) = delete;
  TSqlConnection &operator=(const TSqlConnection &) = delete;

  // Runs one or more statements without values.
  void Exec(const char *sql);
  // Calls `committed` after each commit of this connection with the pages in the write-ahead log, instead of
  // SQLite copying the log into the database inside the commit.
  void OnLogCommitted(std::function<void(int pages)> committed);
  // Copies what it can of the write-ahead log into the database without waiting for anyone; with `whole`,
  // waits (as for a busy database) until it can copy the whole log.
  void Checkpoint(bool whole = false);
  qint64 LastInsertId() const;
  // A transaction is open (SQLite rolls a whole transaction back by itself after some errors).
  bool InTransaction() const;
  // The prepared statement of `sql`, kept by the address of the text: pass texts with static storage.
  sqlite3_stmt *Statement(const char *sql);
  [[noreturn]] void Fail() const;

private:
  sqlite3 *db_ = nullptr;
  std::unordered_map<const char *, sqlite3_stmt *> statements_;
  std::function<void(int)> logCommitted_;
};

using TSqlValue = std::variant<std::nullptr_t, qint64, double, QString, QByteArray>;

// A kept statement in use.
class TQuery {
public:
  TQuery(TSqlConnection &connection, const char *sql);
  ~TQuery();
  TQuery(const TQuery &) = delete;
  TQuery &operator=(const TQuery &) = delete;

  TQuery &Bind(std::initializer_list<TSqlValue> values);
  // True while there is a row.
  bool Step();
  void Run();
  qint64 Int(int column) const;
  double Real(int column) const;
  bool IsNull(int column) const;
  QString Text(int column) const;
  QByteArray Blob(int column) const;

private:
  TSqlConnection &connection_;
  sqlite3_stmt *st_;
};

// BEGIN ... COMMIT on one connection, rolled back when an exception leaves the scope.
class TSqlTransaction {
public:
  // `write`: BEGIN IMMEDIATE; otherwise a read transaction (one consistent view for several statements).
  TSqlTransaction(TSqlConnection &connection, bool write);
  ~TSqlTransaction();
  void Commit();

private:
  TSqlConnection &connection_;
  bool done_ = false;
};

} // namespace kelvo::hosting
