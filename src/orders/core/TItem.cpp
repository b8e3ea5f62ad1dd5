/*
 * Gives each item read, buffered-write and store access to one row of a table shared with its
 * collection through a TTableBinding. Reads look first at the pending edits, then at the shared
 * table's current record or view, and only then open a separate table by row id; each route checks
 * the key column against the item's key. Writes only validate a value and append it to m_pending;
 * Update posts them in one go, through the shared table when its view shows the row and through a
 * separate table otherwise, then notifies the application. The generation captured at construction
 * ties the item to the binding's state when it was made.
 */
#include "TItem.h"

#include "TApp.h"
#include "TOrderDatabase.h"
#include "Table.h"
#include "TableValues.h"

#include <QCoreApplication>
#include <sqlite3.h>

using kelvo::DataSetState;
using kelvo::Table;
using kelvo::TableError;
using kelvo::TableErrorCode;
using kelvo::TableRecord;

namespace {

TableError deleted() { return TableError(TableErrorCode::General, QCoreApplication::translate("TItem", "Record/Key deleted.")); }

} // namespace

TItem::TItem(std::shared_ptr<TTableBinding> binding, qint64 rowId, const QVariant &key)
    : m_binding(std::move(binding)), m_generation(m_binding->generation), m_rowId(rowId), m_key(key) {}

TItem::~TItem() = default;

bool TItem::IsConnected() const {
  // Comparing generations makes an item made before the binding's generation changed report itself
  // disconnected, even when its table is open again.
  return m_binding->app && m_binding->table && m_binding->table->Active() && m_generation == m_binding->generation;
}

void TItem::RequireConnected() const {
  if (!IsConnected()) throw TableError(TableErrorCode::NotOpen, QCoreApplication::translate("TItem", "Cannot connect to Project Data"));
}

TApp &TItem::App() const {
  RequireConnected();
  return *m_binding->app;
}

void TItem::checkKey(const Table &table) const {
  if (m_binding->keyField.isEmpty()) return;
  // A row id now used by another row is caught here: its key differs, and the access fails with
  // "Record/Key deleted.".
  if (table.CurrentRecord().Value(m_binding->keyField).toLongLong() != m_key.toLongLong()) throw deleted();
}

template <class Action> void TItem::withRow(Action action, bool wrote) const {
  Table &own = *m_binding->table;
  // The shared cursor is moved only while the table is browsing, so an edit in progress on another
  // row is not disturbed.
  if (own.State() != DataSetState::Browse)
    throw TableError(TableErrorCode::WrongState, QCoreApplication::translate("TItem", "Another row of this table is being edited."));
  if (own.ViewRowIds().contains(m_rowId)) {
    own.GotoRowId(m_rowId);
    checkKey(own);
    action(own);
    return;
  }
  // The collection's view does not show the row (another filter): reach it through a table of its own.
  std::unique_ptr<Table> other = App().Database()->OpenTable(m_binding->tableName);
  if (!other->GotoRowId(m_rowId)) throw deleted();
  checkKey(*other);
  action(*other);
  // Only writes refresh the shared view, so it shows the changed or removed row.
  if (wrote) own.Refresh();
}

QVariant TItem::Read(const QString &field) const {
  RequireConnected();
  Table &own = *m_binding->table;
  const kelvo::FieldDef *def = own.Schema().Field(field);
  if (!def)
    throw TableError(TableErrorCode::UnknownField,
                     QCoreApplication::translate("kelvo::Table", "Field '%1' not found").arg(field));
  // Searched from the end, so the newest pending write of a field wins; names are compared without
  // case and converted as the column would store them.
  for (qsizetype i = m_pending.size() - 1; i >= 0; --i)
    if (m_pending[i].first.compare(field, Qt::CaseInsensitive) == 0)
      return kelvo::tablevalues::ToField(*def, m_pending[i].second, false);
  // A new row has nothing stored yet, so unwritten fields read as the column default, or null.
  if (IsNew()) return def->defaultValue.isValid() ? kelvo::tablevalues::ToField(*def, def->defaultValue, false) : QVariant();

  auto fromRecord = [&](const TableRecord &rec) {
    if (!m_binding->keyField.isEmpty() && rec.Value(m_binding->keyField).toLongLong() != m_key.toLongLong())
      throw deleted();
    return rec.Value(def->name);
  };
  // The current record and then the shared view are tried before another table is opened; neither
  // route moves the shared cursor.
  if (own.RowId() == m_rowId) return fromRecord(own.CurrentRecord());
  const qsizetype position = own.ViewRowIds().indexOf(m_rowId);
  if (position >= 0) return fromRecord(own.RecordAt(int(position)));
  std::unique_ptr<Table> other = App().Database()->OpenTable(m_binding->tableName);
  if (!other->GotoRowId(m_rowId)) throw deleted();
  return fromRecord(other->CurrentRecord());
}

quint32 TItem::ReadNumber(const QString &field) const {
  const qint64 v = Read(field).toLongLong();
  // Values out of the unsigned 32-bit range read as 0 instead of wrapping: -5 and 5000000000 both
  // give 0, and so does a null column.
  return v < 0 || v > 0xFFFFFFFFLL ? 0 : quint32(v);
}

void TItem::Write(const QString &field, const QVariant &value) {
  RequireConnected();
  const kelvo::FieldDef *def = m_binding->table->Schema().Field(field);
  if (!def)
    throw TableError(TableErrorCode::UnknownField,
                     QCoreApplication::translate("kelvo::Table", "Field '%1' not found").arg(field));
  // Checked now, so a value the column cannot take is refused where it is written.
  kelvo::tablevalues::ToField(*def, value, true);
  // Stored under the schema's spelling of the name, which SetValue later uses.
  m_pending.append({def->name, value});
}

void TItem::Update() {
  RequireConnected();
  // A stored item with nothing written has nothing to post; a new item may be stored without
  // writes.
  if (m_pending.isEmpty() && !IsNew())
    throw TableError(TableErrorCode::WrongState, QCoreApplication::translate("TItem", "Cannot update Project in wrong state"));
  Table &own = *m_binding->table;
  auto store = [this](Table &t) {
    try {
      for (const auto &[field, value] : m_pending) t.SetValue(field, value);
      t.Post();
    } catch (...) {
      if (t.State() != DataSetState::Browse) t.Cancel();
      throw;
    }
  };
  if (IsNew()) {
    if (own.State() != DataSetState::Browse)
      throw TableError(TableErrorCode::WrongState, QCoreApplication::translate("TItem", "Another row of this table is being edited."));
    own.Append();
    store(own);
    // The new row's identity is SQLite's last inserted rowid on the table's connection, read
    // straight after the post.
    m_rowId = sqlite3_last_insert_rowid(own.Handle());
    const int autoInc = own.Schema().AutoIncIndex();
    if (!m_binding->keyField.isEmpty()) {
      // A key that is the autoincrement column equals the rowid and is taken directly; any other
      // key is read back from the stored row, which Read can now find by its rowid.
      if (autoInc >= 0 && own.Schema().fields[autoInc].name.compare(m_binding->keyField, Qt::CaseInsensitive) == 0)
        m_key = m_rowId;
      else
        m_key = Read(m_binding->keyField);
    }
  } else {
    withRow([&](Table &t) {
      t.Edit();
      store(t);
    }, true);
  }
  m_pending.clear();
  m_binding->app->NotifyTableChanged(m_binding->tableName, &own);
}

void TItem::DeleteRow() {
  RequireConnected();
  // A never-stored item has no row: deleting only drops its buffered writes, and BeforeDelete is
  // not called.
  if (IsNew()) {
    m_pending.clear();
    return;
  }
  // Runs before the row is removed, so an exception from BeforeDelete leaves the row in place.
  BeforeDelete();
  withRow([](Table &t) { t.Delete(); }, true);
  m_pending.clear();
  m_binding->app->NotifyTableChanged(m_binding->tableName, m_binding->table);
}
