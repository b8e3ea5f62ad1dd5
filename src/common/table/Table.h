#pragma once
// The table layer: a cursor over one SQL table kept in its own SQLite database file.
//
// A Table has a current row, a state (browse, edit, insert), a filter, an order and event hooks, like the
// rules of the programs expect. Every Post and Delete is committed before it returns (unless the caller
// opened a transaction with StartTransaction), so another program sees the row at once. Files are kept in
// SQLite's write-ahead-log mode with a full sync per commit; a write that meets another program's lock
// waits for the busy timeout, then fails with TableErrorCode::Locked.
//
// The view (the rows the filter lets through, in the order) is kept as the list of their row identities
// (SQLite rowids), read when the table opens or the filter/order changes and kept up to date by this
// table's own posts and deletes; rows themselves are read one at a time. RecordCount, RecNo and moving to
// any position are therefore cheap even with 100,000 rows. Rows changed by another program show after
// Refresh().
//
// Errors raise TableError (with a code the rules can test); a hook may raise Abort to stop an operation
// silently, as the window then shows nothing.
#include "MessageReporter.h"
#include "TableFilter.h"
#include "TableSchema.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

struct sqlite3;

namespace kelvo {

enum class TableErrorCode {
  General,       // anything else (the SQLite message is the text)
  KeyViolation,  // a unique key or primary key already holds the values: "Key violation."
  Locked,        // another program holds the table (SQLITE_BUSY after the busy timeout)
  RequiredField, // "Field '%1' must have a value"
  ReadOnlyField, // writing an autoincrement or calculated field
  OutOfRange,    // a value that does not fit a short field
  UnknownField,  // no field of that name
  NotOpen,       // the table is closed
  WrongState,    // e.g. Post while browsing
  FileMissing,   // the database file does not exist
  WrongColumns,  // the file's table lacks columns of the schema: "The table '%1' does not have the columns %2."
};

class TableError : public std::runtime_error {
public:
  TableError(TableErrorCode code, const QString &message, MessageKind kind = MessageKind::Error)
      : std::runtime_error(message.toStdString()), code_(code), message_(message), kind_(kind) {}
  TableErrorCode Code() const { return code_; }
  QString Message() const { return message_; }
  MessageKind Kind() const { return kind_; }

private:
  TableErrorCode code_;
  QString message_;
  MessageKind kind_;
};

// A silent abort: the operation stops, nothing is shown (the message, if any, was shown already).
class Abort : public std::exception {
public:
  const char *what() const noexcept override { return "Operation aborted"; }
};

enum class DataSetState { Inactive, Browse, Edit, Insert };

// What an error hook decides: raise the error, stop silently, or try again.
enum class ErrorAction { Fail, Abort, Retry };

// One row: the values of every field of the schema, in schema order (calculated fields included).
class TableRecord {
public:
  TableRecord() = default;
  explicit TableRecord(const TableSchema *schema);
  qint64 RowId() const { return rowId_; }
  void SetRowId(qint64 id) { rowId_ = id; }
  QVariant Value(const QString &field) const;
  QVariant Value(int index) const { return values_.value(index); }
  // Stores the value converted to the field's type (see Table::SetValue); no read-only check here.
  void SetValue(const QString &field, const QVariant &value);
  void SetValue(int index, const QVariant &value);
  const TableSchema *Schema() const { return schema_; }
  QVector<QVariant> &Values() { return values_; }
  const QVector<QVariant> &Values() const { return values_; }

private:
  const TableSchema *schema_ = nullptr;
  QVector<QVariant> values_;
  qint64 rowId_ = 0;
};

class Table;

// Typed access to one field of the current row: tbl.FieldByName("Seq").AsInteger().
class FieldRef {
public:
  FieldRef(Table *table, int index) : table_(table), index_(index) {}
  const FieldDef &Def() const;
  QString Name() const { return Def().name; }
  QVariant Value() const;
  bool IsNull() const;
  QString AsString() const; // logical: "True"/"False"; timestamp: "YYYY-MM-DD HH:MM:SS"; null: ""
  qint64 AsInteger() const; // null: 0
  double AsFloat() const;   // null: 0
  bool AsBoolean() const;   // null: false
  QDateTime AsDateTime() const;
  void SetValue(const QVariant &value);
  void SetAsString(const QString &value) { SetValue(value); }
  void SetAsInteger(qint64 value) { SetValue(value); }
  void SetAsFloat(double value) { SetValue(value); }
  void SetAsBoolean(bool value) { SetValue(value); }
  void SetAsDateTime(const QDateTime &value) { SetValue(value); }
  void Clear() { SetValue(QVariant()); }

private:
  Table *table_;
  int index_;
};

class Table : public QObject {
  Q_OBJECT
public:
  // A table with a known schema (the schema's table name is the SQL table inside the file).
  explicit Table(const TableSchema &schema, QObject *parent = nullptr);
  // A table whose schema is read from the file when it opens (SQL table = file name without extension).
  explicit Table(QObject *parent = nullptr);
  ~Table() override;

  // ---- file ---------------------------------------------------------------------------------------
  // The component name used in messages and logs ("tblProducts").
  QString Name() const { return name_; }
  void SetName(const QString &name) { name_ = name; }
  QString FileName() const { return fileName_; }
  void SetFileName(const QString &path); // only while closed
  const TableSchema &Schema() const { return schema_; }

  // Opens the database file (which must exist) and reads the view. A table with a known schema whose file
  // lacks one of its columns is refused (TableErrorCode::WrongColumns, the message naming the file and the
  // columns); columns the schema does not know are left alone. Throws TableError.
  void Open();
  // Closes (a pending edit is cancelled; CloseTables posts it first where the rules say so).
  void Close();
  bool Active() const { return db_ != nullptr; }
  // A read-only table is opened without write access; set while closed.
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool ReadOnly() const { return readOnly_ || immutable_; }
  // An immutable table is read-only and its file is taken never to change (shipped reference tables in the
  // program folder): it is opened without lock, journal or log, so nothing is ever written beside it, even in
  // a folder the user cannot write. A file another connection may still change must not be opened so (what
  // that connection writes would not be seen). Set while closed.
  void SetImmutable(bool immutable) { immutable_ = immutable; }
  bool Immutable() const { return immutable_; }
  // Milliseconds a write waits for another program's lock before it fails with TableErrorCode::Locked.
  void SetBusyTimeout(int ms);

  // Creates `path` (a new SQLite file) holding the table of `schema` with its keys and indexes.
  static void CreateTableFile(const QString &path, const TableSchema &schema);
  // The SQL table name belonging to a file name: the base name without its extension, letter case kept.
  static QString TableNameForFile(const QString &path);

  // ---- moving -------------------------------------------------------------------------------------
  // Bof is true after Open, First, or a Prior that could not move; Eof after Last or a Next that could
  // not move; both on an empty view.
  void First();
  void Last();
  void Next();
  void Prior();
  int MoveBy(int distance); // returns how far it moved
  bool Bof() const { return bof_; }
  bool Eof() const { return eof_; }
  int RecordCount() const { return int(ids_.size()); }
  bool IsEmpty() const { return ids_.isEmpty(); }
  int RecNo() const { return pos_; } // 0-based position in the view; -1 when empty or inserting
  void SetRecNo(int position);       // clamps to the view
  // The row identity (bookmark) of the current row; 0 when none (or while inserting).
  qint64 RowId() const;
  // Moves to the row with this identity if the view shows it.
  bool GotoRowId(qint64 rowId);
  // Moves to the first row of the view whose field equals the value (converted to the field's type).
  bool Locate(const QString &field, const QVariant &value);
  bool Locate(const QList<QPair<QString, QVariant>> &fieldValues);
  // Reads the view again (rows changed by another program show); stays on the same row when it exists.
  void Refresh();

  // ---- filter and order ---------------------------------------------------------------------------
  void SetFilter(const TableFilter &filter); // applies at once when Filtered()
  TableFilter Filter() const { return filter_; }
  void SetFiltered(bool on);
  bool Filtered() const { return filtered_; }
  // Sets filter and switch in one step (one view reload).
  void ApplyFilter(const TableFilter &filter, bool on);
  // The order of the view: the index fields ("Seq"), then the row identity. Empty = row identity.
  void SetOrder(const QStringList &fields);
  QStringList Order() const { return order_; }

  // ---- editing ------------------------------------------------------------------------------------
  DataSetState State() const { return state_; }
  // Insert and Append both start a new row; after Post it takes its place in the order.
  void Insert();
  void Append();
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  // Post when editing or inserting; nothing otherwise.
  void CheckBrowseMode();

  // ---- fields -------------------------------------------------------------------------------------
  int FieldCount() const { return int(schema_.fields.size()); }
  FieldRef FieldByName(const QString &name); // throws TableError(UnknownField)
  FieldRef Field(int index) { return FieldRef(this, index); }
  QVariant Value(const QString &name) const;
  QVariant Value(int index) const;
  // Converts to the field's type: texts longer than the width are cut to the width, money is rounded to
  // four decimals, logical accepts bool / 0/1 / "True"/"False", empty text becomes NULL. Only in edit or
  // insert state; autoincrement and calculated fields are read-only; a short outside -32768..32767 fails.
  void SetValue(const QString &name, const QVariant &value);
  void SetValue(int index, const QVariant &value);
  // The current row (calculated fields filled); an empty record when there is none.
  const TableRecord &CurrentRecord() const { return buffer_; }
  // Reads any row of the view by position (calculated fields filled), without moving. Used by the item
  // model; small and cached.
  TableRecord RecordAt(int position) const;
  // All rows of the view (for small tables such as the category tree).
  QList<TableRecord> ReadAll() const;
  // Rows of the whole table (the view's filter does not apply) that pass `filter`, in `order` (then row
  // identity), read without moving the table.
  QList<TableRecord> Query(const TableFilter &filter, const QStringList &order = {}) const;
  // Row identities of the view, in order.
  const QVector<qint64> &ViewRowIds() const { return ids_; }

  // ---- hooks --------------------------------------------------------------------------------------
  // The hooks carry the rules and belong to the module that owns the table (one setter per hook);
  // windows, models and other observers connect to the signals below instead.
  // Raise Abort (or TableError) in a Before hook to stop the operation.
  std::function<void(Table &)> BeforeInsert, AfterInsert, BeforeEdit, AfterEdit, BeforePost, AfterPost,
      BeforeCancel, AfterCancel, BeforeDelete, AfterDelete, AfterScroll, AfterOpen, BeforeClose;
  // Fills the calculated fields of a record (the current row, or a row the item model reads).
  std::function<void(TableRecord &)> OnCalcFields;
  // Called when Post, Edit or Delete fails with a TableError; the default action is Fail.
  std::function<ErrorAction(Table &, const TableError &)> OnPostError, OnEditError, OnDeleteError;

  // Suspends the change signals (the views stop following) until the matching EnableControls, which
  // then sends one reset. Hooks keep running.
  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const { return disableCount_ > 0; }

  // ---- transactions and locks ---------------------------------------------------------------------
  // Groups many posts into one commit (bulk imports, benchmarks). Posts outside commit one by one.
  void StartTransaction();
  void Commit();
  void Rollback();
  bool InTransaction() const;
  // Every post is committed when it returns; kept for the rules that flush after posting.
  void FlushBuffers() {}
  // True when another program holds a write lock on the table file (so the current row cannot be
  // changed now).
  bool IsCurrentRecordLocked();
  // Releases what this table holds on its file: finishes open statements and rolls back a transaction
  // this table left open. Returns true when nothing is held afterwards.
  bool ReleaseLocks();

  sqlite3 *Handle() const { return db_; }

signals:
  // The whole view changed (open, close, filter, order, refresh).
  void ViewReset();
  // Row `position` was added to / removed from / changed in the view (after post and delete). The
  // "about to" signals come before the view changes (item models begin their change there).
  void RowAboutToBeInserted(int position);
  void RowAboutToBeRemoved(int position);
  void RowAboutToBeMoved(int from, int to);
  void RowInserted(int position);
  void RowRemoved(int position);
  void RowChanged(int position);
  void RowMoved(int from, int to);
  // The current row or the state changed (scroll, insert, edit, cancel).
  void CurrentChanged();
  // A row was stored (after the AfterPost hook) or deleted (after AfterDelete). Sent also while the
  // controls are disabled: observers that count changes (the catalogue's modified state) hear every one.
  void Posted(qint64 rowId, bool inserted);
  void Deleted(qint64 rowId);

private:
  friend class FieldRef;
  struct Statements;
  void RequireActive() const;
  void LoadIds();
  void LoadBuffer();
  void ReadRow(qint64 rowId, TableRecord &rec) const;
  void Calc(TableRecord &rec) const;
  void InitNewBuffer();
  void DoScroll();
  void Exec(const QString &sql, const QVariantList &params = {}) const;
  QString ViewWhere(QVariantList &params) const;
  QString OrderSql() const;
  int PositionFor(qint64 rowId) const; // where a posted row belongs in the view (binary search)
  bool RowInView(qint64 rowId) const;
  int CompareRows(const TableRecord &a, const TableRecord &b) const;
  TableError ErrorFromSqlite(int rc) const;
  void ReadSchemaFromFile();
  void CheckColumns();
  static QByteArray ImmutableUri(const QString &path);
  void EmitReset();
  void EmitCurrent();

  QString name_;
  QString fileName_;
  TableSchema schema_;
  bool schemaFromFile_ = false;
  sqlite3 *db_ = nullptr;
  int busyTimeout_ = 5000;
  bool readOnly_ = false;
  bool immutable_ = false;
  QString viewSql_;           // the SQL and values the view was last read with
  QVariantList viewParams_;
  std::unique_ptr<Statements> stmts_;
  TableFilter filter_;
  bool filtered_ = false;
  QStringList order_;
  QVector<qint64> ids_;
  int pos_ = -1;
  bool bof_ = true, eof_ = true;
  DataSetState state_ = DataSetState::Inactive;
  TableRecord buffer_;
  QVector<bool> modified_;
  int savedPos_ = -1; // the position before Insert, for Cancel
  int disableCount_ = 0;
  bool pendingReset_ = false;
  bool ownTransaction_ = false;
  mutable QHash<qint64, TableRecord> cache_;
};

} // namespace kelvo
