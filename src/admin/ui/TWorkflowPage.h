#pragma once
// "Workflow": what the hosting server does when an order arrives, as workflow rows of the "Customer" stage,
// each shown as its action's icon and a summary in coloured segments.
#include "TAdminPage.h"

#include <QStyledItemDelegate>

class QLabel;
class QTabBar;
class QTableView;
namespace kelvo {
class TableModel;
}

// Draws a workflow row: the action's icon, then the summary's segments ("###" between them) side by side,
// 5 pixels apart, the first bold and black, then red, black, red and the grid's font colour; in a selected row
// black becomes white and red becomes yellow.
class TWorkflowDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  static QIcon ActionIcon(int action);
};

class TWorkflowPage : public TAdminPage {
  Q_OBJECT
public:
  TWorkflowPage(TAdminContext &context, QWidget *parent = nullptr);
  void LoadFrom(const TTallyshop_2 &settings) override;
  void StoreTo(TTallyshop_2 &) const override {}
  void Shown() override;

  QTabBar *tabStages = nullptr;
  QTableView *grdWorkflow = nullptr;
  kelvo::TableModel *model = nullptr;
  QPushButton *btnAdd = nullptr, *btnEdit = nullptr, *btnDelete = nullptr;

  void AddWorkflowEntry();
  void EditWorkflowEntry();
  void DeleteWorkflowEntry();

protected:
  void RetranslateUi() override;

private:
  void RunDialog(bool adding);
  QLabel *lblNote = nullptr;
};
