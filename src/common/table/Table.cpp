/*
 * Implements a dataset over one table in an SQLite file. The view is the vector ids_ of row ids,
 * read by a filtered and ordered SELECT. pos_ indexes into it, and buffer_ holds the current row.
 * Rows are read on demand through prepared statements cached by SQL text and through a row cache
 * keyed by row id. Edits gather in buffer_, with modified_ flags, until Post writes an INSERT or
 * an UPDATE of the changed columns. Post and Delete patch ids_ in place and emit row signals,
 * while filter and order changes reread ids_ and emit a reset. Moving and refiltering first settle
 * a pending edit through CheckBrowseMode.
 */
#include "Table.h"

#include "TableValues.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtDebug>
#include <algorithm>
#include <cstring>
#include <cmath>
#include <sqlite3.h>

namespace kelvo {

namespace {


// A cached statement in use: reset and unbound when the scope ends.
class StmtUse {
public:
  // The statement stays owned by the statement cache; this guard only resets it and never
  // finalizes it.
  explicit StmtUse(sqlite3_stmt *stmt) : stmt_(stmt) {}
  // Resetting ends the statement so it no longer counts as busy. Clearing the bindings keeps old
  // parameters out of the next use of the same cached SQL.
  ~StmtUse() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  sqlite3_stmt *get() const { return stmt_; }

private:
  sqlite3_stmt *stmt_;
};

// One value of an order key as SQLite stores it, compared the way ORDER BY compares.
struct RawValue {
  // Holds one of SQLite's storage classes. The default SQLITE_NULL also stands for a key that
  // could not be read.
  int cls = SQLITE_NULL;
  qint64 i = 0;
  double d = 0;
  QByteArray bytes;
};

RawValue ReadRaw(sqlite3_stmt *stmt, int col) {
  RawValue v;
  v.cls = sqlite3_column_type(stmt, col);
  if (v.cls == SQLITE_INTEGER) {
    v.i = sqlite3_column_int64(stmt, col);
    // Keeping a double copy lets an integer compare with a float in CompareRaw.
    v.d = double(v.i);
  } else if (v.cls == SQLITE_FLOAT) {
    v.d = sqlite3_column_double(stmt, col);
  } else if (v.cls == SQLITE_TEXT || v.cls == SQLITE_BLOB) {
    const void *p = v.cls == SQLITE_TEXT ? static_cast<const void *>(sqlite3_column_text(stmt, col))
                                         : sqlite3_column_blob(stmt, col);
    // The byte count is taken after the pointer, so it gives the size of the form that was just
    // fetched.
    v.bytes = QByteArray(static_cast<const char *>(p), sqlite3_column_bytes(stmt, col));
  }
  return v;
}

// Orders storage classes as ORDER BY does: NULL first, then numbers, then text, then blobs.
int Rank(int cls) {
  switch (cls) {
  case SQLITE_NULL: return 0;
  case SQLITE_INTEGER:
  case SQLITE_FLOAT: return 1;
  case SQLITE_TEXT: return 2;
  default: return 3;
  }
}

int CompareRaw(const RawValue &a, const RawValue &b) {
  const int ra = Rank(a.cls), rb = Rank(b.cls);
  if (ra != rb) return ra < rb ? -1 : 1;
  if (ra == 0) return 0;
  if (ra == 1) {
    // Two integers compare exactly; when either side is a float both compare as doubles, so 3 and
    // 3.0 are equal.
    if (a.cls == SQLITE_INTEGER && b.cls == SQLITE_INTEGER) return a.i < b.i ? -1 : (a.i > b.i ? 1 : 0);
    return a.d < b.d ? -1 : (a.d > b.d ? 1 : 0);
  }
  // Text and blobs compare byte by byte, as SQLite's BINARY collation does.
  const int c = std::memcmp(a.bytes.constData(), b.bytes.constData(), size_t(std::min(a.bytes.size(), b.bytes.size())));
  if (c != 0) return c < 0 ? -1 : 1;
  // After a common prefix, the shorter value comes first, so "ab" sorts before "abc".
  return a.bytes.size() < b.bytes.size() ? -1 : (a.bytes.size() > b.bytes.size() ? 1 : 0);
}

} // namespace

// ---- statements -----------------------------------------------------------------------------------

struct Table::Statements {
  // Prepared statements keyed by their SQL text and owned here; db is the connection they were
  // prepared on.
  sqlite3 *db = nullptr;
  QHash<QString, sqlite3_stmt *> cache;

  // Statements are finalized here, before the connection is closed, so sqlite3_close_v2 can close
  // it at once.
  ~Statements() { Clear(); }
  void Clear() {
    for (sqlite3_stmt *s : std::as_const(cache)) sqlite3_finalize(s);
    cache.clear();
  }
  // Ends every cached statement without finalizing it, so that none of them still holds the file.
  void ResetAll() {
    for (sqlite3_stmt *s : std::as_const(cache)) sqlite3_reset(s);
  }
};

// ---- records --------------------------------------------------------------------------------------

TableRecord::TableRecord(const TableSchema *schema) : schema_(schema), values_(schema ? schema->fields.size() : 0) {}

// Throws for an unknown field or for a record built without a schema.
QVariant TableRecord::Value(const QString &field) const {
  const int i = schema_ ? schema_->FieldIndex(field) : -1;
  if (i < 0)
    throw TableError(TableErrorCode::UnknownField, QCoreApplication::translate("kelvo::Table", "Field '%1' not found").arg(field));
  return values_.value(i);
}

void TableRecord::SetValue(const QString &field, const QVariant &value) {
  const int i = schema_ ? schema_->FieldIndex(field) : -1;
  if (i < 0)
    throw TableError(TableErrorCode::UnknownField, QCoreApplication::translate("kelvo::Table", "Field '%1' not found").arg(field));
  SetValue(i, value);
}

// An index out of range is ignored without an error.
void TableRecord::SetValue(int index, const QVariant &value) {
  if (index < 0 || index >= values_.size()) return;
  const FieldDef &f = schema_->fields[index];
  // Calculated values are stored exactly as given. Every other field goes through its own
  // conversion, here with a final argument of false, while Table::SetValue passes true.
  values_[index] = f.type == FieldType::Calculated ? value : tablevalues::ToField(f, value, false);
}

// ---- field references -----------------------------------------------------------------------------

const FieldDef &FieldRef::Def() const { return table_->schema_.fields[index_]; }
// Reads the table's buffer at the moment of the call, so a FieldRef follows the table's position
// and does not hold a copy.
QVariant FieldRef::Value() const { return table_->Value(index_); }
bool FieldRef::IsNull() const { return Value().isNull(); }

// Null gives an empty string. Booleans become "True" or "False", timestamps use the table's
// format, and doubles keep 15 significant digits, so 0.1 prints as "0.1".
QString FieldRef::AsString() const {
  const QVariant v = Value();
  if (v.isNull()) return {};
  switch (v.metaType().id()) {
  case QMetaType::Bool: return v.toBool() ? "True" : "False";
  case QMetaType::QDateTime: return tablevalues::FormatTimestamp(v.toDateTime());
  case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
  default: return v.toString();
  }
}

qint64 FieldRef::AsInteger() const {
  const QVariant v = Value();
  // Doubles round half away from zero, so 2.5 gives 3 and -2.5 gives -3; null gives 0.
  if (v.metaType().id() == QMetaType::Double) return qint64(std::llround(v.toDouble()));
  return v.isNull() ? 0 : v.toLongLong();
}

double FieldRef::AsFloat() const { return Value().toDouble(); }

bool FieldRef::AsBoolean() const {
  const QVariant v = Value();
  if (v.isNull()) return false;
  if (v.metaType().id() == QMetaType::QString) {
    bool ok = false;
    // Text is read as a logical value. The parser's ok flag is not checked, so text it cannot read
    // returns whatever the parser yields.
    return tablevalues::ParseLogical(v.toString(), &ok);
  }
  return v.toBool();
}

QDateTime FieldRef::AsDateTime() const {
  const QVariant v = Value();
  if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime();
  // Any value that is not already a QDateTime, null included, is parsed from its text form.
  return tablevalues::ParseTimestamp(v.toString());
}

void FieldRef::SetValue(const QVariant &value) { table_->SetValue(index_, value); }

// ---- the table --------------------------------------------------------------------------------------

Table::Table(const TableSchema &schema, QObject *parent)
    : QObject(parent), schema_(schema), stmts_(std::make_unique<Statements>()) {
  // The buffer points at schema_, so it is rebuilt whenever schema_ is replaced.
  buffer_ = TableRecord(&schema_);
}

// Without a schema given, Open reads the columns from the file; until then schema_ is empty.
Table::Table(QObject *parent) : QObject(parent), schemaFromFile_(true), stmts_(std::make_unique<Statements>()) {
  buffer_ = TableRecord(&schema_);
}

Table::~Table() {
  // Statements are finalized before the connection is closed.
  stmts_->Clear();
  if (db_) sqlite3_close_v2(db_);
}

void Table::SetFileName(const QString &path) {
  // The file name is fixed while the table is open; Close comes first.
  if (Active())
    throw TableError(TableErrorCode::WrongState, QCoreApplication::translate("kelvo::Table", "Cannot perform this operation on an open dataset"));
  fileName_ = path;
}

// Drops only the last extension: "parts.db" gives "parts" and "a.b.db" gives "a.b".
QString Table::TableNameForFile(const QString &path) { return QFileInfo(path).completeBaseName(); }

void Table::SetBusyTimeout(int ms) {
  busyTimeout_ = ms;
  // An open connection gets the timeout at once; otherwise Open applies it later.
  if (db_) sqlite3_busy_timeout(db_, ms);
}

TableError Table::ErrorFromSqlite(int rc) const {
  // With a connection open, its last error message is used; otherwise the generic text for the
  // code.
  const QString text = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc));
  // Masking to the low byte gives the primary code, so extended busy and locked codes still map to
  // Locked.
  switch (rc & 0xff) {
  case SQLITE_BUSY:
  case SQLITE_LOCKED:
    return TableError(TableErrorCode::Locked,
                      QCoreApplication::translate("kelvo::Table", "The table '%1' is locked by another program: %2").arg(TableNameForFile(fileName_), text));
  case SQLITE_CONSTRAINT:
    // Here the full extended codes are compared, which works because Open turns extended result
    // codes on. Any other constraint failure falls through to General.
    if (rc == SQLITE_CONSTRAINT_NOTNULL)
      return TableError(TableErrorCode::RequiredField, QCoreApplication::translate("kelvo::Table", "A required field has no value: %1").arg(text));
    if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY || rc == SQLITE_CONSTRAINT_ROWID)
      return TableError(TableErrorCode::KeyViolation, QCoreApplication::translate("kelvo::Table", "Key violation."));
    break;
  default:
    break;
  }
  return TableError(TableErrorCode::General, text);
}

void Table::RequireActive() const {
  if (!db_) throw TableError(TableErrorCode::NotOpen, QCoreApplication::translate("kelvo::Table", "Cannot perform this operation on a closed dataset"));
}

// Returns the statement cached for this exact SQL text, preparing and caching it on first use.
// When preparing fails, the result is null and rc holds SQLite's code.
static sqlite3_stmt *Prepare(sqlite3 *db, QHash<QString, sqlite3_stmt *> &cache, const QString &sql, int &rc) {
  rc = SQLITE_OK;
  if (sqlite3_stmt *s = cache.value(sql)) return s;
  if (cache.size() > 200) {
    // Filters of many shapes: keep the cache small. Only statements not in use are finalized.
    for (auto it = cache.begin(); it != cache.end();) {
      if (!sqlite3_stmt_busy(it.value())) {
        sqlite3_finalize(it.value());
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  }
  sqlite3_stmt *s = nullptr;
  const QByteArray text = sql.toUtf8();
  // The persistent flag tells SQLite the statement will be kept and reused many times.
  rc = sqlite3_prepare_v3(db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr);
  if (rc != SQLITE_OK) return nullptr;
  cache.insert(sql, s);
  return s;
}

// Steps until the statement is done and ignores any rows it returns. The connection's extended
// code lets a UNIQUE failure become KeyViolation.
void Table::Exec(const QString &sql, const QVariantList &params) const {
  RequireActive();
  int rc = SQLITE_OK;
  sqlite3_stmt *s = Prepare(db_, stmts_->cache, sql, rc);
  if (!s) throw ErrorFromSqlite(rc);
  StmtUse use(s);
  // SQLite parameters are numbered from 1, so params[0] binds to ?1.
  for (int i = 0; i < params.size(); ++i) tablevalues::Bind(s, i + 1, params[i]);
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) {
    const TableError e = ErrorFromSqlite(sqlite3_extended_errcode(db_));
    throw e;
  }
}

// An existing file is refused, so a table is never overwritten. All create statements run in one
// BEGIN/COMMIT. Any failure closes the connection, deletes the half-made file and throws.
void Table::CreateTableFile(const QString &path, const TableSchema &schema) {
  if (QFileInfo::exists(path))
    throw TableError(TableErrorCode::General, QCoreApplication::translate("kelvo::Table", "Table '%1' already exists").arg(path));
  sqlite3 *db = nullptr;
  int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int code) {
    const QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    sqlite3_close_v2(db);
    QFile::remove(path);
    throw TableError(TableErrorCode::General, QCoreApplication::translate("kelvo::Table", "Cannot create table '%1': %2").arg(path, text));
  };
  if (rc != SQLITE_OK) fail(rc);
  QStringList statements = schema.CreateStatements();
  statements.prepend("BEGIN");
  statements << "COMMIT";
  for (const QString &sql : statements) {
    rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(rc);
  }
  sqlite3_close_v2(db);
}

// Picks the table whose name matches the file name in any letter case. Failing that, it takes the
// only table in the file. Otherwise the file is refused.
void Table::ReadSchemaFromFile() {
  QString name = TableNameForFile(fileName_);
  QStringList tables;
  {
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'", -1,
                       &s, nullptr);
    // A failed prepare leaves s null, so the list is simply empty.
    while (s && sqlite3_step(s) == SQLITE_ROW)
      tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
  }
  auto found = std::find_if(tables.begin(), tables.end(),
                            [&](const QString &t) { return t.compare(name, Qt::CaseInsensitive) == 0; });
  if (found != tables.end()) name = *found;
  else if (tables.size() == 1) name = tables.first();
  else
    throw TableError(TableErrorCode::FileMissing, QCoreApplication::translate("kelvo::Table", "Table does not exist: %1").arg(fileName_));

  QList<QPair<QString, QString>> columns;
  QString pkColumn;
  int pkCount = 0;
  sqlite3_stmt *s = nullptr;
  const QByteArray sql = ("PRAGMA table_info(" + QuoteIdentifier(name) + ")").toUtf8();
  sqlite3_prepare_v2(db_, sql.constData(), -1, &s, nullptr);
  while (s && sqlite3_step(s) == SQLITE_ROW) {
    const QString col = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1)));
    const QString type = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 2)));
    // In table_info, column 1 is the name, column 2 is the declared type, and column 5 is the
    // position in the primary key, or 0 when the column is not part of it.
    if (sqlite3_column_int(s, 5) > 0) {
      ++pkCount;
      if (type.compare("INTEGER", Qt::CaseInsensitive) == 0) pkColumn = col;
    }
    columns << qMakePair(col, type);
  }
  sqlite3_finalize(s);
  // An INTEGER PRIMARY KEY column numbers the rows itself: an autoincrement field.
  schema_ = TableSchema::FromDeclaredColumns(name, columns, pkCount == 1 ? pkColumn : QString());
  // The buffer is rebuilt because it must match the new field list.
  buffer_ = TableRecord(&schema_);
}

QByteArray Table::ImmutableUri(const QString &path) {
  // "file:" + the absolute path with the characters URIs reserve escaped, then the immutable flag.
  const QByteArray absolute = QFile::encodeName(QFileInfo(path).absoluteFilePath());
  // "/" is kept as it is, while other reserved characters are escaped; a space becomes %20.
  return "file:" + absolute.toPercentEncoding("/") + "?immutable=1";
}

// Names are compared without letter case. Only stored fields must exist, and extra columns in the
// file are allowed.
void Table::CheckColumns() {
  QSet<QString> present;
  sqlite3_stmt *s = nullptr;
  const QByteArray sql = ("PRAGMA table_info(" + QuoteIdentifier(schema_.tableName) + ")").toUtf8();
  sqlite3_prepare_v2(db_, sql.constData(), -1, &s, nullptr);
  while (s && sqlite3_step(s) == SQLITE_ROW)
    present.insert(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1))).toLower());
  sqlite3_finalize(s);
  QStringList missing;
  for (const FieldDef &f : schema_.fields)
    if (f.IsStored() && !present.contains(f.name.toLower())) missing << f.name;
  if (!missing.isEmpty())
    throw TableError(TableErrorCode::WrongColumns,
                     QCoreApplication::translate("kelvo::Table", "The table '%1' does not have the columns %2.")
                         .arg(QFileInfo(fileName_).fileName(), missing.join(QStringLiteral(", "))));
}

void Table::Open() {
  if (Active()) return;
  // Open throws FileMissing when the path is empty or is not a regular file.
  if (fileName_.isEmpty() || !QFileInfo(fileName_).isFile())
    throw TableError(TableErrorCode::FileMissing, QCoreApplication::translate("kelvo::Table", "Table does not exist: %1").arg(fileName_));
  // An immutable table (shipped reference data, perhaps in a folder the user cannot write) is opened as an
  // immutable file: no lock, journal or log file is ever made beside it.
  const QByteArray target = immutable_ ? ImmutableUri(fileName_) : QFile::encodeName(fileName_);
  // An immutable table is always read-only, and it needs URI parsing so that the immutable flag is
  // honoured.
  const int flags = immutable_ ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                               : (readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
  int rc = sqlite3_open_v2(target.constData(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    const TableError e(TableErrorCode::General, QCoreApplication::translate("kelvo::Table", "Cannot open table '%1': %2")
                                                    .arg(fileName_, QString::fromUtf8(sqlite3_errstr(rc))));
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw e;
  }
  // ErrorFromSqlite depends on extended codes to tell NOT NULL failures apart from key failures.
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, busyTimeout_);
  // sqlite3_db_readonly also covers a file opened read-write that SQLite could only open for
  // reading.
  if (!ReadOnly() && !sqlite3_db_readonly(db_, "main")) {
    // Write-ahead log with a full sync: a post is on disk when it returns, at one sync per commit, and
    // readers in the other program never wait for a writer. A file that cannot switch keeps its journal.
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  }
  // From here on Exec and LoadIds prepare their statements on this connection.
  stmts_->db = db_;
  try {
    if (schemaFromFile_) ReadSchemaFromFile();
    // Fail early, with a plain message, on a file that is not a table file of this kind.
    Exec("SELECT 1 FROM " + QuoteIdentifier(schema_.tableName) + " LIMIT 0");
    // A schema read from the file matches the file by construction, so columns are only checked
    // for a given schema.
    if (!schemaFromFile_) CheckColumns();
    state_ = DataSetState::Browse;
    cache_.clear();
    LoadIds();
  } catch (...) {
    stmts_->Clear();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    state_ = DataSetState::Inactive;
    throw;
  }
  // The first row becomes current and BOF is set. An empty view has position -1 and both BOF and
  // EOF.
  pos_ = ids_.isEmpty() ? -1 : 0;
  bof_ = true;
  eof_ = ids_.isEmpty();
  LoadBuffer();
  // AfterOpen sees the loaded buffer. The reset comes next, and a scroll follows only when there
  // is a row.
  if (AfterOpen) AfterOpen(*this);
  EmitReset();
  if (!ids_.isEmpty()) DoScroll();
}

void Table::Close() {
  if (!Active()) return;
  // BeforeClose sees the table still open. A pending edit or insert is dropped without posting.
  if (BeforeClose) BeforeClose(*this);
  if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) state_ = DataSetState::Browse;
  stmts_->Clear();
  // Any open transaction, including one begun by StartTransaction, is rolled back.
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close_v2(db_);
  db_ = nullptr;
  // Clearing the remembered view makes the next ApplyFilter after a reopen read ids again.
  viewSql_.clear();
  viewParams_.clear();
  ownTransaction_ = false;
  ids_.clear();
  cache_.clear();
  pos_ = -1;
  bof_ = eof_ = true;
  state_ = DataSetState::Inactive;
  buffer_ = TableRecord(&schema_);
  EmitReset();
}

// ---- the view ---------------------------------------------------------------------------------------

QString Table::ViewWhere(QVariantList &params) const {
  // "1" is an always-true condition, so callers can always join it with WHERE or AND.
  if (!filtered_ || filter_.IsEmpty()) return "1";
  return filter_.ToSql(schema_, params);
}

// Order fields that are unknown or not stored are skipped. rowid always ends the list, so rows
// with equal keys keep a fixed order, which PositionFor's search relies on.
QString Table::OrderSql() const {
  QStringList cols;
  for (const QString &field : order_) {
    const FieldDef *f = schema_.Field(field);
    if (f && f->IsStored()) cols << QuoteIdentifier(f->name);
  }
  cols << "rowid";
  return cols.join(", ");
}

// Remembers the SQL and parameters of the view it read, so that ApplyFilter can tell when the same
// view is asked for again.
void Table::LoadIds() {
  QVariantList params;
  const QString sql = "SELECT rowid FROM " + QuoteIdentifier(schema_.tableName) + " WHERE " + ViewWhere(params) +
                      " ORDER BY " + OrderSql();
  int rc = SQLITE_OK;
  sqlite3_stmt *s = Prepare(db_, stmts_->cache, sql, rc);
  if (!s) throw ErrorFromSqlite(rc);
  StmtUse use(s);
  for (int i = 0; i < params.size(); ++i) tablevalues::Bind(s, i + 1, params[i]);
  QVector<qint64> ids;
  ids.reserve(ids_.size());
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(s, 0));
  if (rc != SQLITE_DONE) throw ErrorFromSqlite(sqlite3_extended_errcode(db_));
  // ids_ is replaced only after every row was read without error.
  ids_ = std::move(ids);
  viewSql_ = sql;
  viewParams_ = params;
}

// The rowid placeholder comes first in the SQL, so its parameter is put in front of the filter's
// own parameters.
bool Table::RowInView(qint64 rowId) const {
  if (!filtered_ || filter_.IsEmpty()) return true;
  QVariantList params;
  const QString sql = "SELECT 1 FROM " + QuoteIdentifier(schema_.tableName) + " WHERE rowid = ? AND " +
                      ViewWhere(params);
  params.prepend(rowId);
  int rc = SQLITE_OK;
  sqlite3_stmt *s = Prepare(db_, stmts_->cache, sql, rc);
  if (!s) throw ErrorFromSqlite(rc);
  StmtUse use(s);
  for (int i = 0; i < params.size(); ++i) tablevalues::Bind(s, i + 1, params[i]);
  return sqlite3_step(s) == SQLITE_ROW;
}

// Finds the index in ids_ where rowId belongs under the current order, by binary search on keys
// read from the file for each probe. ids_ must be sorted by that key with rowid as the tie-break,
// and must not contain rowId.
int Table::PositionFor(qint64 rowId) const {
  QStringList cols;
  for (const QString &field : order_) {
    const FieldDef *f = schema_.Field(field);
    if (f && f->IsStored()) cols << QuoteIdentifier(f->name);
  }
  if (cols.isEmpty())
    return int(std::lower_bound(ids_.begin(), ids_.end(), rowId) - ids_.begin());
  const QString sql = "SELECT " + cols.join(", ") + " FROM " + QuoteIdentifier(schema_.tableName) +
                      " WHERE rowid = ?";
  int rc = SQLITE_OK;
  sqlite3_stmt *s = Prepare(db_, stmts_->cache, sql, rc);
  if (!s) throw ErrorFromSqlite(rc);
  // A row that no longer exists gives all-NULL keys, which sort first.
  auto keyOf = [&](qint64 id) {
    StmtUse use(s);
    sqlite3_bind_int64(s, 1, id);
    QVector<RawValue> key(cols.size());
    if (sqlite3_step(s) == SQLITE_ROW)
      for (int i = 0; i < cols.size(); ++i) key[i] = ReadRaw(s, i);
    return key;
  };
  const QVector<RawValue> target = keyOf(rowId);
  int lo = 0, hi = int(ids_.size());
  // For example, with ids_ ordered by Name as A(7), C(3) and target B(9): mid=1 gives C, which is
  // greater, so hi=1; mid=0 gives A, which is smaller, so lo=1; the result is 1.
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    const QVector<RawValue> key = keyOf(ids_[mid]);
    int c = 0;
    for (int i = 0; i < cols.size() && c == 0; ++i) c = CompareRaw(key[i], target[i]);
    // When the keys are equal the row ids decide, just as the trailing rowid in ORDER BY does.
    if (c == 0) c = ids_[mid] < rowId ? -1 : (ids_[mid] > rowId ? 1 : 0);
    if (c < 0) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

// Answers from the row cache when it can. Otherwise it reads all stored columns, computes the
// calculated fields and caches the result.
void Table::ReadRow(qint64 rowId, TableRecord &rec) const {
  if (auto it = cache_.constFind(rowId); it != cache_.constEnd()) {
    rec = *it;
    return;
  }
  rec = TableRecord(&schema_);
  rec.SetRowId(rowId);
  QStringList cols;
  QList<int> indexes;
  for (int i = 0; i < schema_.fields.size(); ++i)
    if (schema_.fields[i].IsStored()) {
      cols << QuoteIdentifier(schema_.fields[i].name);
      indexes << i;
    }
  const QString sql = "SELECT " + cols.join(", ") + " FROM " + QuoteIdentifier(schema_.tableName) +
                      " WHERE rowid = ?";
  int rc = SQLITE_OK;
  sqlite3_stmt *s = Prepare(db_, stmts_->cache, sql, rc);
  if (!s) throw ErrorFromSqlite(rc);
  {
    StmtUse use(s);
    sqlite3_bind_int64(s, 1, rowId);
    rc = sqlite3_step(s);
    // A row no longer on disk (SQLITE_DONE) leaves every value null and keeps only the row id.
    if (rc == SQLITE_ROW) {
      for (int c = 0; c < indexes.size(); ++c)
        rec.Values()[indexes[c]] = tablevalues::FromStorage(schema_.fields[indexes[c]], s, c);
    } else if (rc != SQLITE_DONE) {
      throw ErrorFromSqlite(sqlite3_extended_errcode(db_));
    }
  }
  Calc(rec);
  // Past 4000 entries the whole cache is dropped, rather than removing single rows.
  if (cache_.size() > 4000) cache_.clear();
  cache_.insert(rowId, rec);
}

void Table::Calc(TableRecord &rec) const {
  // Without a handler, calculated fields keep whatever was read or set. With one, they are cleared
  // first so the handler starts from nulls.
  if (!OnCalcFields) return;
  for (int i = 0; i < schema_.fields.size(); ++i)
    if (schema_.fields[i].type == FieldType::Calculated) rec.Values()[i] = QVariant();
  OnCalcFields(rec);
}

void Table::LoadBuffer() {
  if (pos_ < 0 || pos_ >= ids_.size()) {
    buffer_ = TableRecord(&schema_);
  } else {
    ReadRow(ids_[pos_], buffer_);
  }
  // Every load clears the modified flags, so edits from an earlier row never carry over.
  modified_ = QVector<bool>(schema_.fields.size(), false);
}

TableRecord Table::RecordAt(int position) const {
  if (!Active() || position < 0 || position >= ids_.size()) return TableRecord(&schema_);
  // In Edit state the current position returns the unsaved buffer. An inserted row has no position
  // yet, so in Insert state the stored row is returned.
  if (position == pos_ && state_ == DataSetState::Edit) return buffer_;
  TableRecord rec;
  ReadRow(ids_[position], rec);
  return rec;
}

QList<TableRecord> Table::ReadAll() const {
  QList<TableRecord> rows;
  rows.reserve(ids_.size());
  for (int i = 0; i < ids_.size(); ++i) rows << RecordAt(i);
  return rows;
}

// Reads rows matching any filter, independent of the view and position. Here an unknown or
// unstored order field throws. All ids are collected and the statement reset before any row is
// read through the row cache.
QList<TableRecord> Table::Query(const TableFilter &filter, const QStringList &order) const {
  RequireActive();
  QVariantList params;
  QStringList cols;
  for (const QString &field : order) {
    const FieldDef *f = schema_.Field(field);
    if (!f || !f->IsStored())
      throw TableError(TableErrorCode::UnknownField, QCoreApplication::translate("kelvo::Table", "Field '%1' not found").arg(field));
    cols << QuoteIdentifier(f->name);
  }
  cols << "rowid";
  const QString sql = "SELECT rowid FROM " + QuoteIdentifier(schema_.tableName) + " WHERE " +
                      filter.ToSql(schema_, params) + " ORDER BY " + cols.join(", ");
  int rc = SQLITE_OK;
  sqlite3_stmt *s = Prepare(db_, stmts_->cache, sql, rc);
  if (!s) throw ErrorFromSqlite(rc);
  QVector<qint64> ids;
  {
    StmtUse use(s);
    for (int i = 0; i < params.size(); ++i) tablevalues::Bind(s, i + 1, params[i]);
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(s, 0));
    if (rc != SQLITE_DONE) throw ErrorFromSqlite(sqlite3_extended_errcode(db_));
  }
  QList<TableRecord> rows;
  for (qint64 id : ids) {
    TableRecord rec;
    ReadRow(id, rec);
    rows << rec;
  }
  return rows;
}

qint64 Table::RowId() const {
  // Returns 0 while inserting or when no row is current.
  if (state_ == DataSetState::Insert || pos_ < 0 || pos_ >= ids_.size()) return 0;
  return ids_[pos_];
}

void Table::EmitReset() {
  // While controls are disabled, a change only marks a pending reset, and EnableControls later
  // emits a single full reset.
  if (disableCount_ > 0) {
    pendingReset_ = true;
    return;
  }
  emit ViewReset();
  emit CurrentChanged();
}

void Table::EmitCurrent() {
  if (disableCount_ > 0) {
    pendingReset_ = true;
    return;
  }
  emit CurrentChanged();
}

void Table::DoScroll() {
  EmitCurrent();
  if (AfterScroll) AfterScroll(*this);
}

void Table::DisableControls() { ++disableCount_; }

void Table::EnableControls() {
  // Only the call that brings the count back to zero emits, and only if something changed
  // meanwhile. Extra calls beyond the count are ignored.
  if (disableCount_ > 0 && --disableCount_ == 0 && pendingReset_) {
    pendingReset_ = false;
    EmitReset();
  }
}

// ---- moving -----------------------------------------------------------------------------------------

void Table::First() {
  RequireActive();
  // Moving first posts an edit that has changes, or cancels one that has none.
  CheckBrowseMode();
  pos_ = ids_.isEmpty() ? -1 : 0;
  bof_ = true;
  eof_ = ids_.isEmpty();
  LoadBuffer();
  DoScroll();
}

void Table::Last() {
  RequireActive();
  CheckBrowseMode();
  // An empty view gives position -1, and LoadBuffer then leaves an empty buffer.
  pos_ = int(ids_.size()) - 1;
  eof_ = true;
  bof_ = ids_.isEmpty();
  LoadBuffer();
  DoScroll();
}

int Table::MoveBy(int distance) {
  RequireActive();
  CheckBrowseMode();
  if (ids_.isEmpty()) {
    bof_ = eof_ = true;
    return 0;
  }
  // Clamps to the view and returns the distance actually moved.
  const int target = std::clamp(pos_ + distance, 0, int(ids_.size()) - 1);
  const int moved = target - pos_;
  // BOF or EOF is set only when a move in that direction was cut short. For example, at position 1
  // of 3, MoveBy(-5) moves -1 and sets BOF but not EOF, while MoveBy(0) clears both.
  bof_ = distance < 0 && moved != distance;
  eof_ = distance > 0 && moved != distance;
  // When the position does not change, no load and no scroll hooks happen.
  if (moved != 0) {
    pos_ = target;
    LoadBuffer();
    DoScroll();
  }
  return moved;
}

void Table::Next() { MoveBy(1); }
void Table::Prior() { MoveBy(-1); }

void Table::SetRecNo(int position) {
  RequireActive();
  CheckBrowseMode();
  if (ids_.isEmpty()) return;
  // Positions count from 0 and are clamped to the view.
  position = std::clamp(position, 0, int(ids_.size()) - 1);
  if (position == pos_) return;
  pos_ = position;
  bof_ = eof_ = false;
  LoadBuffer();
  DoScroll();
}

bool Table::GotoRowId(qint64 rowId) {
  RequireActive();
  CheckBrowseMode();
  // Searches the view linearly. A row outside the view returns false and leaves the position
  // unchanged.
  const int i = int(ids_.indexOf(rowId));
  if (i < 0) return false;
  bof_ = eof_ = false;
  pos_ = i;
  LoadBuffer();
  DoScroll();
  return true;
}

bool Table::Locate(const QString &field, const QVariant &value) { return Locate({qMakePair(field, value)}); }

// Goes to the first row, in view order, that matches every field value and also passes the view's
// filter.
bool Table::Locate(const QList<QPair<QString, QVariant>> &fieldValues) {
  RequireActive();
  CheckBrowseMode();
  QList<TableFilter> parts;
  for (const auto &[field, value] : fieldValues) parts << TableFilter::Equals(field, value);
  QVariantList params;
  QString where = ViewWhere(params);
  where += " AND " + TableFilter::And(parts).ToSql(schema_, params);
  const QString sql = "SELECT rowid FROM " + QuoteIdentifier(schema_.tableName) + " WHERE " + where +
                      " ORDER BY " + OrderSql() + " LIMIT 1";
  int rc = SQLITE_OK;
  sqlite3_stmt *s = Prepare(db_, stmts_->cache, sql, rc);
  if (!s) throw ErrorFromSqlite(rc);
  qint64 rowId = 0;
  {
    StmtUse use(s);
    for (int i = 0; i < params.size(); ++i) tablevalues::Bind(s, i + 1, params[i]);
    rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) rowId = sqlite3_column_int64(s, 0);
    else if (rc != SQLITE_DONE) throw ErrorFromSqlite(sqlite3_extended_errcode(db_));
  }
  // A found row decides by the step result and not by its id.
  if (rowId == 0 && rc != SQLITE_ROW) return false;
  if (!ids_.contains(rowId)) {
    // Written by another program since the view was read.
    Refresh();
  }
  // If the reread view still lacks the row, GotoRowId returns false.
  return GotoRowId(rowId);
}

void Table::Refresh() {
  RequireActive();
  CheckBrowseMode();
  // Drops the row cache and rereads the ids. The same row stays current when it still exists;
  // otherwise the same index, clamped to the new end.
  const qint64 current = RowId();
  cache_.clear();
  LoadIds();
  const int i = int(ids_.indexOf(current));
  pos_ = i >= 0 ? i : std::min(pos_, int(ids_.size()) - 1);
  if (pos_ < 0 && !ids_.isEmpty()) pos_ = 0;
  // BOF or EOF survives only if it was set and the position is still at that end; an empty view
  // sets both.
  bof_ = ids_.isEmpty() || (bof_ && pos_ == 0);
  eof_ = ids_.isEmpty() || (eof_ && pos_ == ids_.size() - 1);
  LoadBuffer();
  EmitReset();
  // AfterScroll fires only when the current row actually changed.
  if (RowId() != current && AfterScroll) AfterScroll(*this);
}

// ---- filter and order -------------------------------------------------------------------------------

void Table::SetFilter(const TableFilter &filter) { ApplyFilter(filter, filtered_); }

void Table::SetFiltered(bool on) { ApplyFilter(filter_, on); }

void Table::ApplyFilter(const TableFilter &filter, bool on) {
  // A pending edit is settled before the filter changes. On a closed table the filter is only
  // stored.
  if (Active()) CheckBrowseMode();
  filter_ = filter;
  filtered_ = on;
  if (!Active()) return;
  // The same view again (the rules set the detail views on every scroll): this table's own posts and
  // deletes keep it current, so it is not read again; it still goes to its first row.
  QVariantList params;
  const QString sql = "SELECT rowid FROM " + QuoteIdentifier(schema_.tableName) + " WHERE " + ViewWhere(params) +
                      " ORDER BY " + OrderSql();
  // The SQL text and parameters are compared, so setting the same filter twice reads the file only
  // once.
  if (sql != viewSql_ || params != viewParams_) LoadIds();
  pos_ = ids_.isEmpty() ? -1 : 0;
  bof_ = true;
  eof_ = ids_.isEmpty();
  LoadBuffer();
  EmitReset();
  if (AfterScroll) AfterScroll(*this);
}

void Table::SetOrder(const QStringList &fields) {
  // Field names are checked, except when the schema comes from the file and the table is closed,
  // because its fields are not known yet.
  for (const QString &f : fields)
    if (!schema_.Field(f) && !(schemaFromFile_ && !Active()))
      throw TableError(TableErrorCode::UnknownField, QCoreApplication::translate("kelvo::Table", "Field '%1' not found").arg(f));
  if (Active()) CheckBrowseMode();
  order_ = fields;
  if (!Active()) return;
  const qint64 current = RowId();
  LoadIds();
  const int i = int(ids_.indexOf(current));
  // The same row stays current; if it left the view, the first row becomes current.
  pos_ = i >= 0 ? i : (ids_.isEmpty() ? -1 : 0);
  LoadBuffer();
  EmitReset();
}

// ---- editing ----------------------------------------------------------------------------------------

void Table::InitNewBuffer() {
  // Defaults pass through the record's conversion and are not marked modified. CheckBrowseMode
  // therefore cancels an insert left with only defaults, while an explicit Post still writes them.
  buffer_ = TableRecord(&schema_);
  for (int i = 0; i < schema_.fields.size(); ++i)
    if (schema_.fields[i].defaultValue.isValid()) buffer_.SetValue(i, schema_.fields[i].defaultValue);
  modified_ = QVector<bool>(schema_.fields.size(), false);
  Calc(buffer_);
}

void Table::Insert() {
  RequireActive();
  CheckBrowseMode();
  if (BeforeInsert) BeforeInsert(*this);
  // savedPos_ is where the position returns when the insert is cancelled, or when the new row
  // falls outside the view.
  savedPos_ = pos_;
  InitNewBuffer();
  state_ = DataSetState::Insert;
  if (AfterInsert) AfterInsert(*this);
  DoScroll();
}

// Append is the same as Insert; where the new row lands is decided at Post by the view order.
void Table::Append() { Insert(); }

void Table::Edit() {
  RequireActive();
  if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) return;
  // On an empty view, Edit starts an insert instead.
  if (ids_.isEmpty()) {
    Insert();
    return;
  }
  for (;;) {
    try {
      if (BeforeEdit) BeforeEdit(*this);
      // Edit the row as it is on disk now.
      cache_.remove(ids_[pos_]);
      ReadRow(ids_[pos_], buffer_);
      break;
    } catch (const TableError &e) {
      const ErrorAction action = OnEditError ? OnEditError(*this, e) : ErrorAction::Fail;
      if (action == ErrorAction::Retry) continue;
      if (action == ErrorAction::Abort) throw Abort();
      throw;
    }
  }
  modified_ = QVector<bool>(schema_.fields.size(), false);
  state_ = DataSetState::Edit;
  if (AfterEdit) AfterEdit(*this);
  EmitCurrent();
}

void Table::CheckBrowseMode() {
  // Posts when any field was modified and cancels otherwise; in browse state it does nothing.
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
  if (std::find(modified_.begin(), modified_.end(), true) != modified_.end()) Post();
  else Cancel();
}

void Table::Post() {
  RequireActive();
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
  const bool inserting = state_ == DataSetState::Insert;
  // Checks required fields, then either inserts every stored column or updates only the modified
  // ones. Errors are handled through OnPostError, as in Edit.
  qint64 rowId = inserting ? 0 : ids_[pos_];
  for (;;) {
    try {
      if (BeforePost) BeforePost(*this);
      // Autoincrement fields are skipped because the file assigns their numbers.
      for (const FieldDef &f : schema_.fields)
        if (f.required && f.IsStored() && f.type != FieldType::AutoInc &&
            buffer_.Value(schema_.FieldIndex(f.name)).isNull())
          throw TableError(TableErrorCode::RequiredField, QCoreApplication::translate("kelvo::Table", "Field '%1' must have a value").arg(f.name));
      QStringList cols;
      QVariantList params;
      for (int i = 0; i < schema_.fields.size(); ++i) {
        const FieldDef &f = schema_.fields[i];
        if (!f.IsStored() || f.type == FieldType::AutoInc) continue;
        if (!inserting && !modified_[i]) continue;
        cols << QuoteIdentifier(f.name);
        params << buffer_.Value(i);
      }
      const QString table = QuoteIdentifier(schema_.tableName);
      if (inserting) {
        // An insert with no columns to write uses DEFAULT VALUES.
        if (cols.isEmpty()) Exec("INSERT INTO " + table + " DEFAULT VALUES");
        else
          Exec("INSERT INTO " + table + " (" + cols.join(", ") + ") VALUES (" +
                   QStringList(cols.size(), "?").join(", ") + ")",
               params);
        rowId = sqlite3_last_insert_rowid(db_);
      } else if (!cols.isEmpty()) {
        for (QString &c : cols) c += " = ?";
        params << rowId;
        Exec("UPDATE " + table + " SET " + cols.join(", ") + " WHERE rowid = ?", params);
      }
      break;
    } catch (const TableError &e) {
      const ErrorAction action = OnPostError ? OnPostError(*this, e) : ErrorAction::Fail;
      if (action == ErrorAction::Retry) continue;
      if (action == ErrorAction::Abort) throw Abort();
      throw;
    }
  }
  state_ = DataSetState::Browse;
  // The cached copy is dropped so the next read sees the written values.
  cache_.remove(rowId);
  const int oldPos = inserting ? -1 : pos_;
  const bool inView = RowInView(rowId);
  int newPos = -1;
  if (inView) {
    // Where the row belongs among the other rows of the view.
    if (oldPos >= 0) ids_.removeAt(oldPos);
    newPos = PositionFor(rowId);
    if (oldPos >= 0) ids_.insert(oldPos, rowId);
  }
  const bool signal = disableCount_ == 0;
  if (!signal) pendingReset_ = true;
  // There are three cases: a new row in view is inserted, an edited row that left the view is
  // removed, and an edited row whose order changed is moved. For example, a row at 2 that now
  // sorts to 5 emits RowAboutToBeMoved(2, 5).
  if (oldPos < 0 && newPos >= 0) {
    if (signal) emit RowAboutToBeInserted(newPos);
    ids_.insert(newPos, rowId);
    if (signal) emit RowInserted(newPos);
  } else if (oldPos >= 0 && newPos < 0) {
    if (signal) emit RowAboutToBeRemoved(oldPos);
    ids_.removeAt(oldPos);
    if (signal) emit RowRemoved(oldPos);
  } else if (oldPos >= 0 && oldPos != newPos) {
    if (signal) emit RowAboutToBeMoved(oldPos, newPos);
    ids_.removeAt(oldPos);
    ids_.insert(newPos, rowId);
    if (signal) emit RowMoved(oldPos, newPos);
  }
  if (newPos >= 0) {
    pos_ = newPos;
  } else {
    // A row outside the view leaves the position at its old index, or where the insert began,
    // clamped to the view.
    const int from = oldPos >= 0 ? oldPos : savedPos_;
    pos_ = ids_.isEmpty() ? -1 : std::clamp(from, 0, int(ids_.size()) - 1);
  }
  bof_ = eof_ = ids_.isEmpty();
  LoadBuffer();
  // An edit that keeps its place emits only RowChanged.
  if (signal && oldPos >= 0 && oldPos == newPos) emit RowChanged(newPos);
  if (AfterPost) AfterPost(*this);
  emit Posted(rowId, inserting);
  // An insert counts as a scroll to the new row; an edit only signals a change to the current row.
  if (inserting) DoScroll();
  else EmitCurrent();
}

void Table::Cancel() {
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
  const bool inserting = state_ == DataSetState::Insert;
  if (BeforeCancel) BeforeCancel(*this);
  state_ = DataSetState::Browse;
  // A cancelled insert goes back to savedPos_, clamped to the view.
  if (inserting) pos_ = ids_.isEmpty() ? -1 : std::clamp(savedPos_, 0, int(ids_.size()) - 1);
  LoadBuffer();
  if (AfterCancel) AfterCancel(*this);
  if (inserting) DoScroll();
  else EmitCurrent();
}

void Table::Delete() {
  RequireActive();
  // Deleting while inserting just cancels the insert.
  if (state_ == DataSetState::Insert) {
    Cancel();
    return;
  }
  if (ids_.isEmpty())
    throw TableError(TableErrorCode::WrongState, QCoreApplication::translate("kelvo::Table", "Cannot perform this operation on an empty dataset"));
  // A pending edit is dropped without posting. Errors go to OnDeleteError, as in Edit.
  if (state_ == DataSetState::Edit) state_ = DataSetState::Browse;
  const qint64 rowId = ids_[pos_];
  for (;;) {
    try {
      if (BeforeDelete) BeforeDelete(*this);
      // A hook may have moved the table (cascades): delete the row it was called for.
      Exec("DELETE FROM " + QuoteIdentifier(schema_.tableName) + " WHERE rowid = ?", {rowId});
      break;
    } catch (const TableError &e) {
      const ErrorAction action = OnDeleteError ? OnDeleteError(*this, e) : ErrorAction::Fail;
      if (action == ErrorAction::Retry) continue;
      if (action == ErrorAction::Abort) throw Abort();
      throw;
    }
  }
  cache_.remove(rowId);
  // The row is looked up again because a hook may have changed ids_.
  const int at = int(ids_.indexOf(rowId));
  const bool signal = disableCount_ == 0;
  if (at >= 0 && signal) emit RowAboutToBeRemoved(at);
  if (at >= 0) ids_.removeAt(at);
  // The following row takes the deleted row's index, or the previous row when the last was
  // deleted: deleting index 4 of 5 leaves position 3.
  pos_ = ids_.isEmpty() ? -1 : std::clamp(at >= 0 ? at : pos_, 0, int(ids_.size()) - 1);
  bof_ = eof_ = ids_.isEmpty();
  LoadBuffer();
  if (!signal) pendingReset_ = true;
  else if (at >= 0) emit RowRemoved(at);
  if (AfterDelete) AfterDelete(*this);
  emit Deleted(rowId);
  DoScroll();
}

// ---- fields -----------------------------------------------------------------------------------------

FieldRef Table::FieldByName(const QString &name) {
  const int i = schema_.FieldIndex(name);
  if (i < 0) throw TableError(TableErrorCode::UnknownField, QCoreApplication::translate("kelvo::Table", "Field '%1' not found").arg(name));
  return FieldRef(this, i);
}

QVariant Table::Value(const QString &name) const {
  const int i = schema_.FieldIndex(name);
  if (i < 0) throw TableError(TableErrorCode::UnknownField, QCoreApplication::translate("kelvo::Table", "Field '%1' not found").arg(name));
  return Value(i);
}

QVariant Table::Value(int index) const {
  // While inserting, an autoincrement field reads null, because the file gives its number only at
  // Post.
  if (state_ == DataSetState::Insert && schema_.fields.value(index).type == FieldType::AutoInc) return {};
  return buffer_.Value(index);
}

void Table::SetValue(const QString &name, const QVariant &value) {
  const int i = schema_.FieldIndex(name);
  if (i < 0) throw TableError(TableErrorCode::UnknownField, QCoreApplication::translate("kelvo::Table", "Field '%1' not found").arg(name));
  SetValue(i, value);
}

// Only possible in Edit or Insert state. Marking the field modified makes CheckBrowseMode post
// rather than cancel. Calculated fields are recomputed after every change.
void Table::SetValue(int index, const QVariant &value) {
  RequireActive();
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
    throw TableError(TableErrorCode::WrongState, QCoreApplication::translate("kelvo::Table", "Dataset not in edit or insert mode"));
  const FieldDef &f = schema_.fields[index];
  if (f.type == FieldType::AutoInc || f.type == FieldType::Calculated)
    throw TableError(TableErrorCode::ReadOnlyField, QCoreApplication::translate("kelvo::Table", "Field '%1' cannot be modified").arg(f.name));
  buffer_.Values()[index] = tablevalues::ToField(f, value, true);
  modified_[index] = true;
  Calc(buffer_);
}

// ---- transactions and locks -------------------------------------------------------------------------

void Table::StartTransaction() {
  RequireActive();
  Exec("BEGIN");
  // ownTransaction_ marks this transaction as the program's own, so ReleaseLocks leaves it open.
  ownTransaction_ = true;
}

void Table::Commit() {
  RequireActive();
  Exec("COMMIT");
  ownTransaction_ = false;
}

void Table::Rollback() {
  RequireActive();
  if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
  ownTransaction_ = false;
  // Refresh rereads the view, because rolled-back rows can remain in ids_ and in the row cache.
  Refresh();
}

bool Table::InTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }

bool Table::IsCurrentRecordLocked() {
  RequireActive();
  if (!sqlite3_get_autocommit(db_)) return false; // this program holds the table itself
  // Tries for the write lock without waiting: a busy or locked result means another connection
  // holds it. The attempt is rolled back at once and the timeout restored. The test covers the
  // whole file, not one row.
  sqlite3_busy_timeout(db_, 0);
  const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_busy_timeout(db_, busyTimeout_);
  return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

bool Table::ReleaseLocks() {
  if (!db_) return true;
  // Resets every cached statement and rolls back any transaction not begun by StartTransaction.
  stmts_->ResetAll();
  if (!sqlite3_get_autocommit(db_) && !ownTransaction_)
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  // This walks every statement on the connection, cached or not. The result is false while any
  // statement still runs, and also while a transaction this object did not begin stays open.
  for (sqlite3_stmt *s = sqlite3_next_stmt(db_, nullptr); s; s = sqlite3_next_stmt(db_, s))
    if (sqlite3_stmt_busy(s)) return false;
  return ownTransaction_ || sqlite3_get_autocommit(db_);
}

} // namespace kelvo
