#pragma once
// Page 0 of the main window: the orders by state (tree), the order grid and the selected order in full,
// with "Download Orders", "Print" and "Delete". "Print" and "Delete" are enabled exactly while the orders
// collection has a row. An order dragged from the grid onto "Unprocessed Orders" or "Processed Orders" takes
// that status.
//
// The grid sorts by a click on a column header and groups the orders by the columns dragged onto the panel
// above it. The order under the grid's cursor is the collection's current order and the one the order view
// shows; sorting, grouping and changes of the rows keep the cursor on the same order (see TGroupingGrid).
// On a group row no order is under the cursor: the view shows none, and Delete and Enter act on nothing.
#include "TOrderManagerPage.h"

#include <memory>

class QTreeWidget;
class TGroupingGrid;
class QTreeWidgetItem;
class TOrder;
class TfrmOrder;
namespace kelvo {
class TableModel;
}

class QTimer;

class TOrdersPage : public TOrderManagerPage {
  Q_OBJECT
public:
  // The numbers of the state nodes.
  enum State { AllOrders = -1, NewOrders = -2, Unprocessed = 0, Processed = 1 };

  explicit TOrdersPage(TOrderManagerSession &session, QWidget *parent = nullptr);
  ~TOrdersPage() override;

  void InitPage() override;
  // Enables "Print" and "Delete" when there is an order (runs whenever the orders change).
  void UpdateCommands();
  // Opens the download dialog, runs the download and shows its outcome.
  void StartDownload();
  void ShowCurrentOrder();
  void DeleteOrder();
  void PrintOrder();
  // The current order in a window of its own (modeless).
  void OpenOrderWindow();
  // Selects the state node of that number (filters the orders).
  void SelectState(int state);
  // A drop of the order `number` on the node of `state`: refused (false) unless the state is 0 or more.
  bool DropOrderOnState(quint32 number, int state);
  // The order under the grid's cursor (null on a group row or with no rows); the collection's current row
  // follows the cursor.
  std::shared_ptr<TOrder> CursorOrder();
  // Its number; 0 when there is none.
  quint32 CursorOrderNumber() const;

  QPushButton *btnDownload = nullptr;
  QPushButton *btnPrint = nullptr;
  QPushButton *btnDelete = nullptr;
  QTreeWidget *tvwOrderGroup = nullptr;
  TGroupingGrid *dxdbOrders = nullptr;
  TfrmOrder *frmOrder = nullptr;

  // The order grid's layout in the user's settings: the header (column order, widths, hidden columns, the
  // sort column and direction) and the grouped columns (field names, outermost first, separated by commas);
  // saved shortly after each change and when the page goes, restored when the page is made.
  static const QString GridLayoutKey;
  static const QString GridLayoutValue;
  static const QString GridGroupingValue;
  void SaveGridLayout();
  void RestoreGridLayout();

protected:
  void RetranslateUi() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void applyState(int state);
  kelvo::TableModel *m_model = nullptr;
  QTimer *m_saveLayout = nullptr;
  bool m_restoringLayout = false;
  bool m_showPending = false;
};
