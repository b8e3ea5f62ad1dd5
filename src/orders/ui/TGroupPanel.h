#pragma once
// The panel above a TGroupingGrid that says which columns group its rows: a column header dragged onto it
// groups the rows by that column (dropped before or after the columns already there, which makes it an outer
// or inner level); each grouped column shows as a button that can be dragged to another place in the panel,
// dragged back onto the grid's header, or removed with its cross, which ends that grouping. Empty, it says how to use it.
#include <QFrame>

class QHBoxLayout;
class QLabel;
class TGroupingGrid;

class TGroupPanel : public QFrame {
  Q_OBJECT
public:
  explicit TGroupPanel(TGroupingGrid *grid);

  // The button of a grouped column (source column); null when that column is not grouped.
  QWidget *ColumnButton(int column) const;
  // Where a drop at `x` (panel coordinates) puts a column among the grouped ones.
  int DropPosition(int x) const;

protected:
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dragMoveEvent(QDragMoveEvent *event) override;
  void dropEvent(QDropEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  int draggedColumn(const QDropEvent *event) const;
  void rebuild();
  void startDrag(int column);

  TGroupingGrid *m_grid;
  QHBoxLayout *m_layout;
  QLabel *m_hint;
  QList<QWidget *> m_buttons;
  QPoint m_pressPos;
  int m_pressed = -1;
};
