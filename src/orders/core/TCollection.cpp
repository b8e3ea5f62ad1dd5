/*
 * Each collection makes one table object and points it at the current account's file on every
 * Open. Its own base condition and the merchant's filter are and-ed into one table filter. Items
 * reach the table through the shared binding. Close and the destructor bump the binding's
 * generation, which ends items made before. Positions map to row identities through the view's
 * row-id list, reversed when the collection is descending.
 */
#include "TCollection.h"

#include "TApp.h"
#include "TOrderDatabase.h"
#include "TOrderTables.h"
#include "Table.h"

#include <QCoreApplication>

using kelvo::Table;
using kelvo::TableError;
using kelvo::TableErrorCode;
using kelvo::TableFilter;

TCollection::TCollection(TApp &app, const QString &tableName, const QString &keyField)
    : m_binding(std::make_shared<TTableBinding>()) {
  const kelvo::TableSchema schema = TOrderTables::Schema(tableName);
  m_binding->app = &app;
  // The binding keeps the name from the schema, not the argument, and NotifyTableChanged compares
  // that name case-insensitively.
  m_binding->tableName = schema.tableName;
  m_binding->keyField = keyField;
  m_table = std::make_unique<Table>(schema);
  m_table->SetName("tbl" + schema.tableName);
  m_binding->table = m_table.get();
  for (auto signal : {&Table::ViewReset}) connect(m_table.get(), signal, this, &TCollection::DataChanged);
  // The row signals carry an index, which the lambda drops; DataChanged has no arguments.
  for (auto signal : {&Table::RowInserted, &Table::RowRemoved, &Table::RowChanged})
    connect(m_table.get(), signal, this, [this](int) { emit DataChanged(); });
  // Registering comes before opening, so Disconnect can close this collection even if the open
  // fails.
  app.Register(this);
  if (app.IsConnected()) Open();
}

TCollection::~TCollection() {
  // The binding is shared with items that may outlive the collection, so the table pointer is
  // cleared for them.
  m_binding->table = nullptr;
  ++m_binding->generation;
}

void TCollection::Open() {
  Close();
  TApp *app = m_binding->app;
  if (!app || !app->IsConnected()) return;
  m_table->SetFileName(TOrderTables::FileName(app->Database()->Folder(), m_binding->tableName));
  // The filter is set before Open, so the first read is already filtered.
  applyFilter();
  m_table->Open();
}

void TCollection::Close() {
  if (m_table->Active()) {
    // An unposted insert or edit is cancelled before the table closes.
    if (m_table->State() != kelvo::DataSetState::Browse) m_table->Cancel();
    m_table->Close();
  }
  // The generation is bumped even when the table was already closed.
  ++m_binding->generation;
}

bool TCollection::IsOpen() const { return m_table->Active(); }

int TCollection::Count() const { return m_table->Active() ? m_table->RecordCount() : 0; }

void TCollection::RequireOpen() const {
  if (!m_table->Active())
    throw TableError(TableErrorCode::NotOpen, QCoreApplication::translate("TItem", "Cannot connect to Project Data"));
}

void TCollection::applyFilter() {
  TableFilter f;
  // With base "CustomerID = 5" and a name filter, both conditions apply. If one is empty, only the
  // other applies. If both are empty, Filtered is false and every row shows.
  if (!m_base.IsEmpty() && !m_filter.IsEmpty()) f = m_base && m_filter;
  else if (!m_base.IsEmpty()) f = m_base;
  else f = m_filter;
  // An open table filters again in place; a closed one keeps the filter for the next Open.
  if (m_table->Active()) m_table->ApplyFilter(f, !f.IsEmpty());
  else {
    m_table->SetFilter(f);
    m_table->SetFiltered(!f.IsEmpty());
  }
}

void TCollection::SetFilter(const TableFilter &filter) {
  m_filter = filter;
  applyFilter();
}

void TCollection::SetBaseFilter(const TableFilter &filter) {
  m_base = filter;
  applyFilter();
}

void TCollection::Refresh() {
  // Skipped while a row is being edited, so the pending change is not lost.
  if (m_table->Active() && m_table->State() == kelvo::DataSetState::Browse) m_table->Refresh();
}

void TCollection::Clear() {
  if (!m_table->Active()) return;
  m_table->CheckBrowseMode();
  // Repeatedly deleting the first row removes only the rows the filter lets through; other rows
  // stay.
  while (!m_table->IsEmpty()) {
    m_table->First();
    m_table->Delete();
  }
  if (m_binding->app) m_binding->app->NotifyTableChanged(m_binding->tableName, m_table.get());
}

int TCollection::PositionOf(qint64 rowId) const {
  if (!m_table->Active()) return -1;
  const qsizetype i = m_table->ViewRowIds().indexOf(rowId);
  if (i < 0) return -1;
  // For example, with 5 rows shown and the row at view index 1, a descending collection reports
  // position 3.
  return m_descending ? int(m_table->RecordCount() - 1 - i) : int(i);
}

qint64 TCollection::RowIdAt(int i) const {
  RequireOpen();
  if (i < 0 || i >= m_table->RecordCount())
    throw TableError(TableErrorCode::General,
                     QCoreApplication::translate("TCollection", "The item requested is out of bounds in the index"));
  // The inverse of PositionOf: position 0 of a descending collection is the view's last row.
  return m_table->ViewRowIds()[m_descending ? m_table->RecordCount() - 1 - i : i];
}

QVariant TCollection::KeyOfRow(qint64 rowId) const {
  if (m_binding->keyField.isEmpty() || !m_table->Active()) return QVariant();
  // The current row is read directly. Otherwise the view is searched, so a row outside the filter
  // gives null.
  if (m_table->RowId() == rowId) return m_table->CurrentRecord().Value(m_binding->keyField);
  const qsizetype i = m_table->ViewRowIds().indexOf(rowId);
  return i < 0 ? QVariant() : m_table->RecordAt(int(i)).Value(m_binding->keyField);
}

qint64 TCollection::FindKey(const QVariant &key) const {
  RequireOpen();
  const QList<kelvo::TableRecord> rows = m_table->Query(TableFilter::Equals(m_binding->keyField, key));
  // 0 works as "none" because row identity 0 is never a shown row; Current treats it that way too.
  return rows.isEmpty() ? 0 : rows.first().RowId();
}
