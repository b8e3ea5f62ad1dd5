#pragma once
// Page 0 of the main window: the orders by state (tree), the order grid and the selected order in full,
// with "Download Orders", "Print" and "Delete". "Print" and "Delete" are enabled exactly while the orders
// collection has a row. An order dragged from the grid onto "Unprocessed Orders" or "Processed Orders" takes
// that status.
#include "TOrderManagerPage.h"

#include <memory>

class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
class TOrder;
class TfrmOrder;
namespace kelvo {
class TableModel;
}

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

  QPushButton *btnDownload = nullptr;
  QPushButton *btnPrint = nullptr;
  QPushButton *btnDelete = nullptr;
  QTreeWidget *tvwOrderGroup = nullptr;
  QTableView *dxdbOrders = nullptr;
  TfrmOrder *frmOrder = nullptr;

protected:
  void RetranslateUi() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void applyState(int state);
  kelvo::TableModel *m_model = nullptr;
};
