/*
 * Builds the orders page. A state tree on the left filters the orders collection, the grouping
 * grid lists the orders through a table model, and the order view below the grid shows the order
 * under the grid's cursor. Cursor moves reach the view through a queued call, so several moves in
 * one pass of the event loop show an order only once, and the table's current row is not moved
 * while the change that moved the cursor is still running. An order dragged from the grid carries
 * its number to the tree, where a drop on a status node stores that status. The grid's header and
 * grouping are written to the user's settings shortly after each change and read back when the
 * page is built.
 */
#include "TOrdersPage.h"

#include "TMessageDlg.h"
#include "TOrderManagerSession.h"
#include "TOrders.h"
#include "TOrder.h"
#include "RegistryStore.h"
#include "TOrderReport.h"
#include "TableModel.h"
#include "TfrmOrder.h"
#include "TfrmOrderDownload.h"
#include "TGroupPanel.h"
#include "TGroupingGrid.h"

#include <QDate>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>

namespace {

const char *kOrderMime = "application/x-kelvo-order-number";

// The order grid: dragging a row carries its order's number.
class TOrderGrid : public TGroupingGrid {
public:
  using TGroupingGrid::TGroupingGrid;
  std::function<quint32()> currentNumber;

protected:
  void startDrag(Qt::DropActions) override {
    const quint32 number = currentNumber ? currentNumber() : 0;
    // currentNumber is CursorOrderNumber, which gives 0 on a group row or with no cursor.
    if (!number) return; // no order under the cursor (a group row, or no rows): no drag
    auto *mime = new QMimeData;
    mime->setData(kOrderMime, QByteArray::number(number));
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    // exec blocks until the drop ends, so DropOrderOnState has already run when it returns; the
    // grid itself removes no row.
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
    // Gives -1 away from any node. The All and New nodes hold -1 and -2, so only the status nodes
    // can take a drop.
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
    // Bytes that do not parse as a number give 0, which DropOrderOnState refuses; a refused drop
    // is ignored.
    if (dropped && dropped(e->mimeData()->data(kOrderMime).toUInt(), state)) e->acceptProposedAction();
    else e->ignore();
  }
};

// The grid's texts: the status as "Incomplete"/"Complete", the total as money.
class TOrderGridModel : public kelvo::TableModel {
public:
  using kelvo::TableModel::TableModel;
  // Only the display text and alignment of the status and total columns change; FieldValueRole
  // still gives the stored value, which the grid sorts and groups by.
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
  // The tree only passes the drop on; the check and the status change happen in DropOrderOnState.
  tree->dropped = [this](quint32 number, int state) { return DropOrderOnState(number, state); };
  tvwOrderGroup = tree;
  tvwOrderGroup->setObjectName("tvwOrderGroup");
  tvwOrderGroup->setHeaderHidden(true);
  tvwOrderGroup->setRootIsDecorated(false);
  tvwOrderGroup->setAcceptDrops(true);
  tvwOrderGroup->setDragDropMode(QAbstractItemView::DropOnly);
  auto *right = new QSplitter(Qt::Vertical, split);
  auto *gridArea = new QWidget(right);
  auto *gridLayout = new QVBoxLayout(gridArea);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  gridLayout->setSpacing(2);
  auto *grid = new TOrderGrid(gridArea);
  grid->currentNumber = [this] { return CursorOrderNumber(); };
  dxdbOrders = grid;
  dxdbOrders->setObjectName("dxdbOrders");
  dxdbOrders->setSelectionBehavior(QAbstractItemView::SelectRows);
  dxdbOrders->setSelectionMode(QAbstractItemView::SingleSelection);
  dxdbOrders->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dxdbOrders->setDragEnabled(true);
  dxdbOrders->setDragDropMode(QAbstractItemView::DragOnly);
  dxdbOrders->installEventFilter(this);
  gridLayout->addWidget(dxdbOrders->GroupPanel());
  gridLayout->addWidget(dxdbOrders, 1);
  // The field list fixes the model's column numbers, 0 to 6 in this order; the code elsewhere
  // finds them through ColumnOf, not by number.
  m_model = new TOrderGridModel(orders->DataSet(),
                                  {"OrderNumber", "DateAndTime", "OrderStatus", "CustomerName", "CustomerEmail",
                                   "PhoneNumber", "Total"},
                                  this);
  // Sorted and grouped by the stored values (dates as dates, totals as numbers); a row kept by its identity.
  dxdbOrders->SetSourceModel(m_model, kelvo::TableModel::FieldValueRole, kelvo::TableModel::RowIdRole);
  // The view follows once the work that moved the cursor is over (a post or delete of the orders' table may be
  // what moved it): the table's current row is never moved under a running change.
  connect(dxdbOrders, &TGroupingGrid::CursorChanged, this, [this] {
    // Further moves before the queued call runs add no second call.
    if (m_showPending) return;
    m_showPending = true;
    // The flag is checked again because DeleteOrder, PrintOrder or a direct ShowCurrentOrder may
    // have shown the order and cleared it first.
    QMetaObject::invokeMethod(this, [this] { if (m_showPending) ShowCurrentOrder(); }, Qt::QueuedConnection);
  });
  connect(dxdbOrders, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
    // A double-click on a group row does nothing here and is left to the tree view.
    if (!dxdbOrders->IsGroupRow(index)) OpenOrderWindow();
  });
  m_saveLayout = new QTimer(this);
  m_saveLayout->setSingleShot(true);
  m_saveLayout->setInterval(400); // a drag of a column border writes once, when it rests
  connect(m_saveLayout, &QTimer::timeout, this, &TOrdersPage::SaveGridLayout);
  // Changes made by RestoreGridLayout are not written back, because it raises m_restoringLayout
  // while it runs.
  const auto layoutChanged = [this] {
    if (!m_restoringLayout) m_saveLayout->start();
  };
  QHeaderView *header = dxdbOrders->header();
  header->setSectionsMovable(true);
  connect(header, &QHeaderView::sectionMoved, this, layoutChanged);
  connect(header, &QHeaderView::sectionResized, this, layoutChanged);
  connect(header, &QHeaderView::sortIndicatorChanged, this, layoutChanged);
  connect(dxdbOrders, &TGroupingGrid::GroupColumnsChanged, this, layoutChanged);
  // Any CursorChanged the restore sends only queues ShowCurrentOrder, which runs after frmOrder
  // below exists.
  RestoreGridLayout();
  frmOrder = new TfrmOrder(session, right);
  connect(frmOrder, &TfrmOrder::OrderDeleted, this, &TOrdersPage::UpdateCommands);
  // Index 1 is the right-hand splitter, so extra width goes to the grid and the order view rather
  // than the tree.
  split->setStretchFactor(1, 1);
  BodyLayout()->addWidget(split);

  connect(tvwOrderGroup, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
    if (item) applyState(item->data(0, Qt::UserRole).toInt());
  });
  connect(btnPrint, &QPushButton::clicked, this, &TOrdersPage::PrintOrder);
  connect(btnDelete, &QPushButton::clicked, this, &TOrdersPage::DeleteOrder);
  connect(orders.get(), &TCollection::DataChanged, this, &TOrdersPage::UpdateCommands);
  RetranslateUi();
  // InitPage fills the state tree and the column headers and applies All Orders.
  InitPage();
}

TOrdersPage::~TOrdersPage() {
  // Writes a change made less than 400 ms before the page goes, which the timer would otherwise
  // never save.
  if (m_saveLayout->isActive()) SaveGridLayout();
}

const QString TOrdersPage::GridLayoutKey = QStringLiteral("\\Software\\Kelvo\\Tallyorder\\grids");
const QString TOrdersPage::GridLayoutValue = QStringLiteral("Orders");
const QString TOrdersPage::GridGroupingValue = QStringLiteral("OrdersGroupedBy");

void TOrdersPage::SaveGridLayout() {
  // Stopped first, so a direct call is not followed by a second write when the timer fires.
  m_saveLayout->stop();
  WriteRegistryValue(TRegistryRoot::CurrentUser, GridLayoutKey, GridLayoutValue, TRegistryValueType::Text,
                     QString::fromLatin1(dxdbOrders->header()->saveState().toBase64()));
  QStringList grouped;
  // Grouping is kept by field name, so a saved value still names the right fields whatever column
  // numbers they get.
  for (int column : dxdbOrders->GroupColumns()) grouped << m_model->Fields().value(column);
  WriteRegistryValue(TRegistryRoot::CurrentUser, GridLayoutKey, GridGroupingValue, TRegistryValueType::Text,
                     grouped.join(QLatin1Char(',')));
}

void TOrdersPage::RestoreGridLayout() {
  const auto read = [](const QString &value) {
    return ReadRegistryValue(TRegistryRoot::CurrentUser, GridLayoutKey, value, TRegistryValueType::Text, QString())
        .toString();
  };
  // Suppresses layoutChanged, and with it the save timer, for the whole restore, including the
  // grouping below.
  m_restoringLayout = true;
  QHeaderView *header = dxdbOrders->header();
  const QString state = read(GridLayoutValue);
  // A layout that does not fit the grid (damaged, or of other columns) is left aside: the grid keeps its own.
  if (!state.isEmpty() && header->restoreState(QByteArray::fromBase64(state.toLatin1()))) {
    // A layout kept before the grid could sort shows no indicator: it means the table's own order.
    const bool sorted = header->isSortIndicatorShown() && header->sortIndicatorSection() >= 0 &&
                        header->sortIndicatorSection() < header->count();
    // After a restore that fits, the header is made movable and clickable again with a clearable
    // indicator, and SortBy applies the saved section and order to the grid's sorting.
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicatorClearable(true);
    // With no indicator, or one outside the columns, this is SortBy(-1, ...): the table's own
    // order.
    dxdbOrders->SortBy(sorted ? header->sortIndicatorSection() : -1, header->sortIndicatorOrder());
  }
  QList<int> grouped; // unknown field names are passed over
  // For example, "Total, Nope,OrderStatus" groups by Total and then OrderStatus; names are trimmed
  // and empty parts are skipped.
  for (const QString &field : read(GridGroupingValue).split(QLatin1Char(','), Qt::SkipEmptyParts))
    if (m_model->ColumnOf(field.trimmed()) >= 0) grouped << m_model->ColumnOf(field.trimmed());
  // Applied even when the header state was missing or refused; an empty value gives an empty list
  // and so no grouping.
  dxdbOrders->SetGroupColumns(grouped);
  m_restoringLayout = false;
}

void TOrdersPage::InitPage() {
  tvwOrderGroup->clear();
  // The tree is cleared first, so every call rebuilds the four nodes with the current
  // translations; each node's number, taken from State, is kept in Qt::UserRole.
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
  // Applying All Orders clears any filter left from before.
  applyState(AllOrders);
}

std::shared_ptr<TOrder> TOrdersPage::CursorOrder() {
  auto orders = Session().App().Orders();
  const QVariant rowId = dxdbOrders->CurrentKey();
  // A closed collection, a group row or no cursor gives null.
  if (!orders->IsOpen() || !rowId.isValid()) return nullptr;
  kelvo::Table *table = orders->DataSet();
  // The collection's current row follows the cursor, unless a row is being stored just now.
  if (table->RowId() != rowId.toLongLong() && table->State() == kelvo::DataSetState::Browse)
    table->GotoRowId(rowId.toLongLong());
  // Only when the table's current row really is the cursor's row is the collection's current order
  // returned.
  if (table->RowId() == rowId.toLongLong()) return orders->Current();
  // Otherwise, for example while a row is being stored, the order is found by the number shown in
  // the grid's row.
  const quint32 number = CursorOrderNumber();
  try {
    return number ? orders->ItemByID(number) : nullptr;
  } catch (const kelvo::TableError &) {
    return nullptr; // gone meanwhile: the grid follows at once
  }
}

quint32 TOrdersPage::CursorOrderNumber() const {
  const QModelIndex row = dxdbOrders->SourceIndex(dxdbOrders->currentIndex());
  if (!row.isValid()) return 0;
  // The order number is read from the same source row at the OrderNumber column, as the stored
  // value rather than the display text.
  return m_model->index(row.row(), m_model->ColumnOf("OrderNumber")).data(kelvo::TableModel::FieldValueRole).toUInt();
}

void TOrdersPage::applyState(int state) {
  auto orders = Session().App().Orders();
  // With no account open there is nothing to filter; the view is emptied and the buttons updated.
  if (!orders->IsOpen()) {
    frmOrder->SetOrder(nullptr);
    UpdateCommands();
    return;
  }
  switch (state) {
  case NewOrders:
    // New means placed since midnight today, in local time.
    orders->SetFilter(kelvo::TableFilter::Condition("DateAndTime", kelvo::FilterOp::GreaterOrEqual,
                                                    QDateTime(QDate::currentDate(), QTime(0, 0))));
    break;
  case Unprocessed:
  // The node numbers 0 and 1 are compared with OrderStatus directly, so Processed shows rows with
  // OrderStatus == 1.
  case Processed: orders->SetFilter(kelvo::TableFilter::Equals("OrderStatus", state)); break;
  // All Orders, and any number that is not a state, removes the filter.
  default: orders->SetFilter(kelvo::TableFilter());
  }
  // The grid keeps its cursor on the same order when the new view shows it (see TGroupingGrid).
  ShowCurrentOrder();
}

void TOrdersPage::SelectState(int state) {
  // setCurrentItem sends currentItemChanged, which runs applyState; a number that matches no node
  // changes nothing.
  for (int i = 0; i < tvwOrderGroup->topLevelItemCount(); ++i)
    if (tvwOrderGroup->topLevelItem(i)->data(0, Qt::UserRole).toInt() == state)
      tvwOrderGroup->setCurrentItem(tvwOrderGroup->topLevelItem(i));
}

void TOrdersPage::UpdateCommands() {
  // Count reads the filtered collection, so an empty view disables Print and Delete.
  const bool any = Session().App().Orders()->Count() > 0;
  btnPrint->setEnabled(any);
  btnDelete->setEnabled(any);
}

void TOrdersPage::ShowCurrentOrder() {
  // Cleared first, so a queued show that is already waiting does nothing more.
  m_showPending = false;
  frmOrder->SetOrder(CursorOrder());
  UpdateCommands();
}

void TOrdersPage::StartDownload() {
  TfrmOrderDownload dialog(Session().App().Orders(), this);
  dialog.exec();
  // The download can add or change orders, including the one shown.
  ShowCurrentOrder();
}

void TOrdersPage::DeleteOrder() {
  if (m_showPending) ShowCurrentOrder(); // the order under the cursor, not one shown before
  frmOrder->DeleteOrder();
  // Shows whatever order the cursor is on after the delete.
  ShowCurrentOrder();
}

void TOrdersPage::PrintOrder() {
  if (m_showPending) ShowCurrentOrder();
  frmOrder->PrintOrder();
}

void TOrdersPage::OpenOrderWindow() {
  auto order = CursorOrder();
  if (!order) return;
  auto *form = new TfrmOrderForm(Session(), window());
  form->ShowOrder(order);
  form->show();
}

bool TOrdersPage::DropOrderOnState(quint32 number, int state) {
  // For example, a drop on All Orders (-1) or a number that did not parse (0) is refused without a
  // message.
  if (state < 0 || number == 0) return false;
  try {
    auto order = Session().App().Orders()->ItemByID(number);
    // The node's number is stored as the order's status, the same value applyState filters on.
    order->SetStatus(quint32(state));
    order->Update();
  } catch (const kelvo::TableError &e) {
    // A failed store is reported and the drop refused, so the tree ignores it.
    TMessageDlg::Error(e.Message(), this);
    return false;
  }
  // The changed order may be the one shown, or it may leave the filtered view.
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
      const QModelIndex current = dxdbOrders->currentIndex();
      // Enter on a group row opens or closes it, using column 0 because the cursor may be on any
      // column of the row.
      if (dxdbOrders->IsGroupRow(current)) dxdbOrders->setExpanded(current.siblingAtColumn(0), !dxdbOrders->isExpanded(current.siblingAtColumn(0)));
      else OpenOrderWindow();
      return true;
    }
  }
  // Keys other than Delete and Enter reach the grid as usual; those two are consumed here.
  return TOrderManagerPage::eventFilter(watched, event);
}

void TOrdersPage::RetranslateUi() {
  // Only the buttons are set here; the tree's node texts and the column headers are set by
  // InitPage.
  btnDownload->setText(tr("Download Orders"));
  btnPrint->setText(tr("Print"));
  btnDelete->setText(tr("Delete"));
}
