#pragma once
// Base of the collections of the order model: one table object over one order table, with the rows its
// filter lets through. Windows bind grids to DataSet() (kelvo::TableModel) and follow DataChanged().
//
// The table object lives as long as the collection. The application object closes it when the account is
// closed and the four collections it keeps open it again on the next account, so a grid bound to one of
// them keeps working across accounts; items made before a close refuse to work afterwards.
#include "TTableBinding.h"
#include "TableFilter.h"

#include <QObject>
#include <QString>
#include <memory>

namespace kelvo {
class Table;
}
class TApp;

class TCollection : public QObject {
  Q_OBJECT
public:
  ~TCollection() override;

  // Rows the collection shows (0 while its table is closed).
  int Count() const;
  bool IsOpen() const;
  // The table object (grids bind to it); closed while no account is open.
  kelvo::Table *DataSet() const { return m_table.get(); }
  QString TableName() const { return m_binding->tableName; }

  // The merchant's filter on top of the collection's own condition (an order's lines: its number).
  // An empty filter shows every row again.
  void SetFilter(const kelvo::TableFilter &filter);
  kelvo::TableFilter Filter() const { return m_filter; }
  // Reads the rows again (rows written elsewhere show).
  virtual void Refresh();
  // Deletes every row the collection shows.
  void Clear();

  // Position of the row an item of this collection stands for; -1 when the view does not show it.
  int PositionOf(qint64 rowId) const;

signals:
  // Rows were added, removed or changed, or the whole view changed (open, close, filter, refresh).
  void DataChanged();

protected:
  // `keyField`: the identifier column items check their row by (see TTableBinding).
  TCollection(TApp &app, const QString &tableName, const QString &keyField);

  // The collection's own condition (none by default), and-ed with the merchant's filter.
  void SetBaseFilter(const kelvo::TableFilter &filter);
  // Row identity of the (i + 1)-th row shown; throws "The item requested is out of bounds in the index".
  qint64 RowIdAt(int i) const;
  // Row identity of the row whose key column equals `key` anywhere in the table (the filter does not
  // apply); 0 when there is none.
  qint64 FindKey(const QVariant &key) const;
  // The key column's value in a row the view shows (null for a row it does not show).
  QVariant KeyOfRow(qint64 rowId) const;
  std::shared_ptr<TTableBinding> Binding() const { return m_binding; }
  TApp *App() const { return m_binding->app; }
  // The view lists the rows in reverse order of the table's own order (a group's members by name,
  // descending).
  void SetDescending(bool descending) { m_descending = descending; }
  bool Descending() const { return m_descending; }
  void RequireOpen() const;

private:
  friend class TApp;
  // Opens the table on the application's current account; closes it (and retires every item) first.
  void Open();
  void Close();
  void applyFilter();

  std::shared_ptr<TTableBinding> m_binding;
  std::unique_ptr<kelvo::Table> m_table;
  kelvo::TableFilter m_base, m_filter;
  bool m_descending = false;
};
