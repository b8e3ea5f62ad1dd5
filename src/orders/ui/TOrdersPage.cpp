#include "TOrdersPage.h"

#include "TMessageDlg.h"
#include "TOrderManagerSession.h"
#include "TOrders.h"
#include "TOrder.h"
#include "TOrderReport.h"
#include "TableModel.h"
#include "TfrmOrder.h"
#include "TfrmOrderDownload.h"

#include <QDate>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>
#include <QSplitter>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const char *kOrderMime = "application/x-kelvo-order-number";

// The order grid: dragging a row carries its order's number.
class TOrderGrid : public QTableView {
public:
  using QTableView::QTableView;
  std::function<quint32()> currentNumber;

protected:
  void startDrag(Qt::DropActions) override {
    const quint32 number = currentNumber ? currentNumber() : 0;
    if (!number) return; // an empty collection: no drag
    auto *mime = new QMimeData;
    mime->setData(kOrderMime, QByteArray::number(number));
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
  }
};

// The state tree: takes a drop from the order grid over a node numbered 0 or more.
class TStateTree : public QTreeWidget {
public:
  using QTreeWidget::QTreeWidget;
  std::function<bool(quint32, int)> dropped;

protected:
  int stateAt(const QPoint &pos) const {
    const QTreeWidgetItem *item = itemAt(pos);
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
  }
  void dragEnterEvent(QDragEnterEvent *e) override {
    if (e->mimeData()->hasFormat(kOrderMime)) e->acceptProposedAction();
    else e->ignore();
  }
  void dragMoveEvent(QDragMoveEvent *e) override {
    if (e->mimeData()->hasFormat(kOrderMime) && stateAt(e->position().toPoint()) >= 0) e->acceptProposedAction();
    else e->ignore();
  }
  void dropEvent(QDropEvent *e) override {
    const int state = stateAt(e->position().toPoint());
    if (dropped && dropped(e->mimeData()->data(kOrderMime).toUInt(), state)) e->acceptProposedAction();
    else e->ignore();
  }
};

// The grid's texts: the status as "Incomplete"/"Complete", the total as money.
class TOrderGridModel : public kelvo::TableModel {
public:
  using kelvo::TableModel::TableModel;
  QVariant data(const QModelIndex &index, int role) const override {
    if (role == Qt::DisplayRole && index.column() == ColumnOf("OrderStatus"))
      return TOrder::StatusText(kelvo::TableModel::data(index, FieldValueRole).toUInt());
    if (role == Qt::DisplayRole && index.column() == ColumnOf("Total"))
      return TOrderReport::Money(kelvo::TableModel::data(index, FieldValueRole).toDouble());
    if (role == Qt::TextAlignmentRole && index.column() == ColumnOf("Total")) return int(Qt::AlignRight | Qt::AlignVCenter);
    return kelvo::TableModel::data(index, role);
  }
};

} // namespace

TOrdersPage::TOrdersPage(TOrderManagerSession &session, QWidget *parent) : TOrderManagerPage(session, parent) {
  setObjectName("OrdersPage");
  btnDownload = AddButton("btnDownload");
  btnPrint = AddButton("btnPrint");
  btnDelete = AddButton("btnDelete");
  auto orders = session.App().Orders();

  auto *split = new QSplitter(Qt::Horizontal, Body());
  auto *tree = new TStateTree(split);
  tree->dropped = [this](quint32 number, int state) { return DropOrderOnState(number, state); };
  tvwOrderGroup = tree;
  tvwOrderGroup->setObjectName("tvwOrderGroup");
  tvwOrderGroup->setHeaderHidden(true);
  tvwOrderGroup->setRootIsDecorated(false);
  tvwOrderGroup->setAcceptDrops(true);
  tvwOrderGroup->setDragDropMode(QAbstractItemView::DropOnly);
  auto *right = new QSplitter(Qt::Vertical, split);
  auto *grid = new TOrderGrid(right);
  grid->currentNumber = [this] {
    auto o = Session().App().Orders()->Current();
    return o ? o->ID() : 0u;
  };
  dxdbOrders = grid;
  dxdbOrders->setObjectName("dxdbOrders");
  dxdbOrders->setSelectionBehavior(QAbstractItemView::SelectRows);
  dxdbOrders->setSelectionMode(QAbstractItemView::SingleSelection);
  dxdbOrders->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dxdbOrders->setDragEnabled(true);
  dxdbOrders->setDragDropMode(QAbstractItemView::DragOnly);
  dxdbOrders->verticalHeader()->hide();
  dxdbOrders->horizontalHeader()->setStretchLastSection(true);
  dxdbOrders->installEventFilter(this);
  m_model = new TOrderGridModel(orders->DataSet(),
                                  {"OrderNumber", "DateAndTime", "OrderStatus", "CustomerName", "CustomerEmail",
                                   "PhoneNumber", "Total"},
                                  this);
  dxdbOrders->setModel(m_model);
  connect(dxdbOrders->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &index) {
    if (index.isValid()) Session().App().Orders()->DataSet()->SetRecNo(index.row());
    ShowCurrentOrder();
  });
  connect(dxdbOrders, &QTableView::doubleClicked, this, &TOrdersPage::OpenOrderWindow);
  frmOrder = new TfrmOrder(session, right);
  connect(frmOrder, &TfrmOrder::OrderDeleted, this, &TOrdersPage::UpdateCommands);
  split->setStretchFactor(1, 1);
  BodyLayout()->addWidget(split);

  connect(tvwOrderGroup, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
    if (item) applyState(item->data(0, Qt::UserRole).toInt());
  });
  connect(btnPrint, &QPushButton::clicked, this, &TOrdersPage::PrintOrder);
  connect(btnDelete, &QPushButton::clicked, this, &TOrdersPage::DeleteOrder);
  connect(orders.get(), &TCollection::DataChanged, this, &TOrdersPage::UpdateCommands);
  RetranslateUi();
  InitPage();
}

TOrdersPage::~TOrdersPage() = default;

void TOrdersPage::InitPage() {
  tvwOrderGroup->clear();
  for (auto [state, text] : {std::pair{AllOrders, tr("All Orders")}, {NewOrders, tr("New Orders")},
                             {Unprocessed, tr("Unprocessed Orders")}, {Processed, tr("Processed Orders")}}) {
    auto *item = new QTreeWidgetItem(tvwOrderGroup, {text});
    item->setData(0, Qt::UserRole, int(state));
  }
  m_model->SetHeader("OrderNumber", tr("Order ID"));
  m_model->SetHeader("DateAndTime", tr("Date"));
  m_model->SetHeader("OrderStatus", tr("Status"));
  m_model->SetHeader("CustomerName", tr("Customer Name"));
  m_model->SetHeader("CustomerEmail", tr("Customer Email"));
  m_model->SetHeader("PhoneNumber", tr("Phone"));
  m_model->SetHeader("Total", tr("Total"));
  tvwOrderGroup->setCurrentItem(tvwOrderGroup->topLevelItem(0));
  applyState(AllOrders);
}

void TOrdersPage::applyState(int state) {
  auto orders = Session().App().Orders();
  if (!orders->IsOpen()) {
    frmOrder->SetOrder(nullptr);
    UpdateCommands();
    return;
  }
  switch (state) {
  case NewOrders:
    orders->SetFilter(kelvo::TableFilter::Condition("DateAndTime", kelvo::FilterOp::GreaterOrEqual,
                                                    QDateTime(QDate::currentDate(), QTime(0, 0))));
    break;
  case Unprocessed:
  case Processed: orders->SetFilter(kelvo::TableFilter::Equals("OrderStatus", state)); break;
  default: orders->SetFilter(kelvo::TableFilter());
  }
  if (orders->Count() > 0) dxdbOrders->selectRow(orders->DataSet()->RecNo() < 0 ? 0 : orders->DataSet()->RecNo());
  ShowCurrentOrder();
}

void TOrdersPage::SelectState(int state) {
  for (int i = 0; i < tvwOrderGroup->topLevelItemCount(); ++i)
    if (tvwOrderGroup->topLevelItem(i)->data(0, Qt::UserRole).toInt() == state)
      tvwOrderGroup->setCurrentItem(tvwOrderGroup->topLevelItem(i));
}

void TOrdersPage::UpdateCommands() {
  const bool any = Session().App().Orders()->Count() > 0;
  btnPrint->setEnabled(any);
  btnDelete->setEnabled(any);
}

void TOrdersPage::ShowCurrentOrder() {
  auto orders = Session().App().Orders();
  frmOrder->SetOrder(orders->IsOpen() ? orders->Current() : nullptr);
  UpdateCommands();
}

void TOrdersPage::StartDownload() {
  TfrmOrderDownload dialog(Session().App().Orders(), this);
  dialog.exec();
  ShowCurrentOrder();
}

void TOrdersPage::DeleteOrder() {
  frmOrder->DeleteOrder();
  ShowCurrentOrder();
}

void TOrdersPage::PrintOrder() { frmOrder->PrintOrder(); }

void TOrdersPage::OpenOrderWindow() {
  auto orders = Session().App().Orders();
  if (!orders->IsOpen() || orders->Count() == 0) return;
  auto *form = new TfrmOrderForm(Session(), window());
  form->ShowOrder(orders->Current());
  form->show();
}

bool TOrdersPage::DropOrderOnState(quint32 number, int state) {
  if (state < 0 || number == 0) return false;
  try {
    auto order = Session().App().Orders()->ItemByID(number);
    order->SetStatus(quint32(state));
    order->Update();
  } catch (const kelvo::TableError &e) {
    TMessageDlg::Error(e.Message(), this);
    return false;
  }
  ShowCurrentOrder();
  return true;
}

bool TOrdersPage::eventFilter(QObject *watched, QEvent *event) {
  if (watched == dxdbOrders && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Delete) {
      DeleteOrder();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      OpenOrderWindow();
      return true;
    }
  }
  return TOrderManagerPage::eventFilter(watched, event);
}

void TOrdersPage::RetranslateUi() {
  btnDownload->setText(tr("Download Orders"));
  btnPrint->setText(tr("Print"));
  btnDelete->setText(tr("Delete"));
}
