#pragma once
// A grid over a flat item model that sorts by a click on a column header (ascending, descending, then the
// model's own order; the header shows the indicator) and groups its rows by columns dragged from the header
// onto its group panel (TGroupPanel): group rows with the value and the number of rows, expandable, several
// levels. A grouped column dragged from the panel back onto the grid's header is no longer grouped.
//
// The row under the cursor is kept by its key (a role of the source model giving a row's lasting identity):
// after sorting, grouping, a filter or any change of the rows the cursor is on the same row again, or, when
// that row is gone, on the row that followed it (else the one before it, else the first), with its groups
// expanded. CursorChanged() is sent after every move of the cursor, the user's and these.
#include <QTreeView>

class QMimeData;
class QSortFilterProxyModel;
class TGroupPanel;
class TGroupedRowsModel;

class TGroupingGrid : public QTreeView {
  Q_OBJECT
public:
  // The drag of a column (from the header to the panel, or from the panel back): which grid, from where, which
  // source column.
  static const char *const ColumnMimeType;
  enum class ColumnOrigin { Header, Panel };
  QMimeData *ColumnMimeData(int column, ColumnOrigin origin) const;
  // The column a drag carries when it comes from this grid's header or panel; -1 otherwise.
  int DraggedColumn(const QMimeData *mime, ColumnOrigin origin) const;

  explicit TGroupingGrid(QWidget *parent = nullptr);
  ~TGroupingGrid() override;

  // The rows shown. `valueRole` gives the values rows are sorted and grouped by; `keyRole` a row's identity.
  void SetSourceModel(QAbstractItemModel *model, int valueRole, int keyRole);
  QAbstractItemModel *SourceModel() const;
  TGroupedRowsModel *GroupedModel() const { return m_grouped; }
  // The panel above the grid; the window that holds the grid lays it out.
  TGroupPanel *GroupPanel() const { return m_panel; }

  QList<int> GroupColumns() const;
  void SetGroupColumns(const QList<int> &columns);
  // Sorts by a column (-1: the model's own order) and shows the indicator.
  void SortBy(int column, Qt::SortOrder order);

  bool IsGroupRow(const QModelIndex &index) const;
  // The source model's index of a row of the grid; invalid for a group row.
  QModelIndex SourceIndex(const QModelIndex &index) const;
  // The grid's index of a source row.
  QModelIndex IndexOfSourceRow(int sourceRow, int column = 0) const;
  // The key of the row under the cursor; invalid on a group row or with no cursor.
  QVariant CurrentKey() const;
  // Puts the cursor on the row of that key (its groups expanded, scrolled into view). False when no row has it.
  bool SelectKey(const QVariant &key);
  // Puts the cursor on the first row, opening the first group of every level.
  void SelectFirstRow();

signals:
  void GroupColumnsChanged();
  void CursorChanged();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  friend class TGroupPanel;
  bool isColumnFromPanel(const QDropEvent *event) const;
  bool handleColumnDrop(QEvent *event);
  void noteCursor();
  void rememberCursor();
  void restoreCursor();
  void markGroupRows(const QModelIndex &parent);
  QModelIndex findKey(const QVariant &key) const;
  // The row `step` (1 or -1) rows on in the grid's order, through all groups, open or not; invalid at an end.
  QModelIndex nextRow(QModelIndex index, int step) const;
  QModelIndex groupByPath(const QVariantList &path) const;
  QVariantList pathOf(QModelIndex group) const;
  void showIndex(const QModelIndex &index);

  QSortFilterProxyModel *m_sort = nullptr;
  TGroupedRowsModel *m_grouped = nullptr;
  TGroupPanel *m_panel = nullptr;
  int m_keyRole = Qt::UserRole;
  // Where the cursor is (noted at each move) and what is kept across a reset of the rows.
  QVariantList m_cursorKeys;
  QVariantList m_cursorGroup;
  QVariantList m_keepKeys;      // the row under the cursor, the next, the one before
  QVariantList m_keepGroup;     // the path of the group row under the cursor
  QList<QVariantList> m_expanded; // the paths of the open groups
  bool m_restoring = false;
};
