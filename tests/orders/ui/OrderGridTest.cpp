// The order grid of the orders page, driven offscreen on a real account: sorting by a click on a column
// header, grouping by columns dragged onto the group panel (group rows, counts, levels, ungrouping), the
// cursor and the order view staying on the same order throughout, commands (Delete, a new status) acting
// on the order under the cursor inside a group (checked in the table file), and the grouping and sorting
// kept in the user's settings.
#include "OrderAccount.h"
#include "RegistryStore.h"
#include "TAccountLogin.h"
#include "TGroupPanel.h"
#include "TGroupedRowsModel.h"
#include "TGroupingGrid.h"
#include "TModalScript.h"
#include "TableModel.h"
#include "TOrders.h"
#include "TOrdersPage.h"
#include "TestEnvironment.h"
#include "OrderWindowLogin.h"
#include "TfrmOrder.h"
#include "TfrmOrderMain.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDrag>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <sqlite3.h>

using namespace kelvo::test;

namespace {

struct Sample {
  quint32 number;
  quint32 status;
  const char *name;
  double total;
  int day; // of January 2024
};
// Stored in this order; names, totals and dates each sort differently from it.
const Sample kOrders[] = {{7001, 0, "Mia Lee", 12.5, 2},
                          {7002, 1, "Ann Wu", 100.0, 5},
                          {7003, 0, "Zoe Tan", 5.0, 3},
                          {7004, 1, "Bob Ng", 40.0, 1},
                          {7005, 0, "Kai Ho", 60.0, 4}};

// The grid's columns.
enum Column { ColNumber = 0, ColDate = 1, ColStatus = 2, ColName = 3, ColTotal = 6 };

// Order number -> status, read from the account's order table file with SQLite itself.
QMap<quint32, int> ordersOnDisk(const OrderAccount &account) {
  QMap<quint32, int> rows;
  sqlite3 *db = nullptr;
  const QByteArray file = QFile::encodeName(account.tables() + "CustomerOrders.db");
  if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt *st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT OrderNumber, OrderStatus FROM CustomerOrders", -1, &st, nullptr) == SQLITE_OK)
    while (sqlite3_step(st) == SQLITE_ROW) rows.insert(quint32(sqlite3_column_int64(st, 0)), sqlite3_column_int(st, 1));
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

// Sends a drag of `mime` over `target` at `at` and drops it there, as the window system delivers a drop.
bool dropOn(QWidget *target, const QPoint &at, QMimeData *mime) {
  QDragEnterEvent enter(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDragMoveEvent move(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  if (!move.isAccepted()) return false;
  QDropEvent drop(QPointF(at), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

QPoint sectionCentre(QHeaderView *header, int section) {
  return {header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2};
}

} // namespace

class OrderGridTest : public QObject {
  Q_OBJECT

  std::unique_ptr<OrderAccount> account;
  std::unique_ptr<TApp> app;
  std::unique_ptr<TfrmOrderMain> window;

  TOrdersPage *page() const { return window->pageOrders; }
  TGroupingGrid *grid() const { return window->pageOrders->dxdbOrders; }

  void open() {
    app = std::make_unique<TApp>();
    window = std::make_unique<TfrmOrderMain>(*app);
    window->resize(1100, 700);
    window->show();
    QVERIFY(StartWithPassword(*window, account->accountFile, "secret7"));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  void reopen() {
    window.reset();
    app.reset();
    open();
  }

  // The texts of a column for the rows below `parent`.
  QStringList texts(int column, const QModelIndex &parent = {}) const {
    QStringList out;
    const QAbstractItemModel *m = grid()->model();
    for (int r = 0; r < m->rowCount(parent); ++r) out << m->index(r, column, parent).data().toString();
    return out;
  }
  // The order number under the cursor, and the one the order view shows ("" for none).
  QString cursorNumber() const { return QString::number(page()->CursorOrderNumber()); }
  QString shownNumber() const {
    return page()->frmOrder->lblNoOrder->isVisible() ? QString() : page()->frmOrder->lblOrderId->text();
  }
  void selectNumber(quint32 number) {
    const QModelIndexList hits = grid()->model()->match(grid()->model()->index(0, ColNumber), Qt::DisplayRole,
                                                        QString::number(number), 1,
                                                        Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(hits.size(), 1);
    grid()->SelectKey(hits[0].data(kelvo::TableModel::RowIdRole));
    QTRY_COMPARE(shownNumber(), QString::number(number));
  }
  void clickHeader(int section) {
    QHeaderView *header = grid()->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sectionCentre(header, section));
  }
  // Drops the column's header onto the group panel at `x` (panel coordinates; -1: after the columns there).
  bool groupBy(int column, int x = -1) {
    TGroupPanel *panel = grid()->GroupPanel();
    std::unique_ptr<QMimeData> mime(grid()->ColumnMimeData(column, TGroupingGrid::ColumnOrigin::Header));
    return dropOn(panel, QPoint(x < 0 ? panel->width() - 2 : x, panel->height() / 2), mime.get());
  }

private slots:
  void init() {
    DeleteRegistryValue(TRegistryRoot::CurrentUser, TOrdersPage::GridLayoutKey, TOrdersPage::GridLayoutValue);
    DeleteRegistryValue(TRegistryRoot::CurrentUser, TOrdersPage::GridLayoutKey, TOrdersPage::GridGroupingValue);
    TAccountLogin::ResetFailedAttemptsForTests();
    account = std::make_unique<OrderAccount>("1001", "grid");
    {
      ConnectedApp c(*account);
      for (const Sample &s : kOrders) {
        auto o = c.app->Orders()->Add();
        o->SetID(s.number);
        o->SetStatus(s.status);
        o->SetCustomerName(s.name);
        o->SetTotal(s.total);
        o->SetDate(QDateTime(QDate(2024, 1, s.day), QTime(9, 30)));
        o->Update();
      }
    }
    open();
  }
  void cleanup() {
    window.reset();
    app.reset();
    account.reset();
    DeleteRegistryValue(TRegistryRoot::CurrentUser, TOrdersPage::GridLayoutKey, TOrdersPage::GridLayoutValue);
    DeleteRegistryValue(TRegistryRoot::CurrentUser, TOrdersPage::GridLayoutKey, TOrdersPage::GridGroupingValue);
  }

  void aHeaderClickSortsAndTheSameOrderStaysShown() {
    QHeaderView *header = grid()->header();
    QCOMPARE(texts(ColNumber), (QStringList{"7001", "7002", "7003", "7004", "7005"}));
    QCOMPARE(header->sortIndicatorSection(), -1);
    selectNumber(7003);

    // Each header sorts by its stored value: names as text, totals as amounts (not "100.00" < "12.50"), dates
    // as dates; a second click reverses, a third gives the table's own order back.
    const struct {
      int column;
      QStringList ascending;
    } cases[] = {{ColName, {"7002", "7004", "7005", "7001", "7003"}},
                 {ColTotal, {"7003", "7001", "7004", "7005", "7002"}},
                 {ColDate, {"7004", "7001", "7003", "7005", "7002"}}};
    for (const auto &c : cases) {
      clickHeader(c.column);
      QCOMPARE(header->sortIndicatorSection(), c.column);
      QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
      QVERIFY(header->isSortIndicatorShown());
      QCOMPARE(texts(ColNumber), c.ascending);
      // The cursor and the order view stay on the same order, wherever the sort put it.
      QCOMPARE(cursorNumber(), QString("7003"));
      QTRY_COMPARE(shownNumber(), QString("7003"));
      QCOMPARE(grid()->currentIndex().row(), c.ascending.indexOf("7003"));
      QVERIFY(grid()->selectionModel()->isRowSelected(grid()->currentIndex().row(), {}));
      clickHeader(c.column);
      QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
      QStringList descending = c.ascending;
      std::reverse(descending.begin(), descending.end());
      QCOMPARE(texts(ColNumber), descending);
      QCOMPARE(cursorNumber(), QString("7003"));
      clickHeader(c.column);
      QCOMPARE(header->sortIndicatorSection(), -1);
      QCOMPARE(texts(ColNumber), (QStringList{"7001", "7002", "7003", "7004", "7005"}));
    }

    // Delete in a sorted grid deletes the order under the cursor, not the one at its row in the table, and the
    // cursor goes to the order that followed it in the grid.
    clickHeader(ColTotal);
    clickHeader(ColTotal); // descending: 7002 7005 7004 7001 7003
    selectNumber(7005);
    TModalScript yes;
    yes.Reply(QMessageBox::Yes);
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Delete);
    QVERIFY(yes.Done());
    QCOMPARE(yes.Messages(), QStringList{"Are you sure you wish to delete this order?"});
    QCOMPARE(ordersOnDisk(*account).keys(), (QList<quint32>{7001, 7002, 7003, 7004}));
    QCOMPARE(texts(ColNumber), (QStringList{"7002", "7004", "7001", "7003"}));
    QCOMPARE(cursorNumber(), QString("7004"));
    QTRY_COMPARE(shownNumber(), QString("7004"));
    QCOMPARE(app->Orders()->Current()->ID(), 7004u);
  }

  void groupingByStatusAndCommandsInsideAGroup() {
    TGroupPanel *panel = grid()->GroupPanel();
    QVERIFY(panel->isVisible());
    QVERIFY(panel->findChild<QLabel *>("lblGroupHint")->isVisible());
    selectNumber(7005);
    // A drag that is no column of this grid is refused.
    QMimeData other;
    other.setData(TGroupingGrid::ColumnMimeType, "1 header 2");
    QVERIFY(!dropOn(panel, QPoint(10, 10), &other));

    QVERIFY(groupBy(ColStatus));
    QCOMPARE(grid()->GroupColumns(), QList<int>{ColStatus});
    QVERIFY(panel->ColumnButton(ColStatus));
    QVERIFY(!panel->findChild<QLabel *>("lblGroupHint")->isVisible());
    // Two group rows, their value and count; the orders inside them in the table's order.
    QAbstractItemModel *m = grid()->model();
    QCOMPARE(m->rowCount(), 2);
    const QModelIndex incomplete = m->index(0, 0), complete = m->index(1, 0);
    QVERIFY(grid()->IsGroupRow(incomplete) && grid()->IsGroupRow(complete));
    QCOMPARE(incomplete.data().toString(), QString("Status: Incomplete (3)"));
    QCOMPARE(complete.data().toString(), QString("Status: Complete (2)"));
    QCOMPARE(texts(ColNumber, incomplete), (QStringList{"7001", "7003", "7005"}));
    QCOMPARE(texts(ColNumber, complete), (QStringList{"7002", "7004"}));
    QVERIFY(grid()->isFirstColumnSpanned(0, {}));
    // The selected order stays under the cursor, its group opened; the other group stays closed.
    QCOMPARE(cursorNumber(), QString("7005"));
    QVERIFY(grid()->isExpanded(incomplete));
    QVERIFY(!grid()->isExpanded(complete));
    QTRY_COMPARE(shownNumber(), QString("7005"));

    // A group row: no order under the cursor, none shown; Delete asks nothing and deletes nothing; Enter
    // opens and closes the group.
    grid()->setCurrentIndex(complete);
    QTRY_COMPARE(shownNumber(), QString());
    QCOMPARE(page()->CursorOrderNumber(), 0u);
    grid()->setFocus();
    TModalScript none;
    QTest::keyClick(grid(), Qt::Key_Delete);
    QVERIFY(none.Messages().isEmpty());
    QCOMPARE(ordersOnDisk(*account).size(), 5);
    QTest::keyClick(grid(), Qt::Key_Return);
    QVERIFY(grid()->isExpanded(complete));
    QTest::keyClick(grid(), Qt::Key_Return);
    QVERIFY(!grid()->isExpanded(complete));

    // Delete an order inside a group: that order goes from the table file, the group counts one less, the
    // cursor moves to the next order of the group.
    grid()->setCurrentIndex(m->index(1, ColName, incomplete)); // 7003
    QTRY_COMPARE(shownNumber(), QString("7003"));
    TModalScript yes;
    yes.Reply(QMessageBox::Yes);
    QTest::keyClick(grid(), Qt::Key_Delete);
    QVERIFY(yes.Done());
    QCOMPARE(ordersOnDisk(*account).keys(), (QList<quint32>{7001, 7002, 7004, 7005}));
    QCOMPARE(m->index(0, 0).data().toString(), QString("Status: Incomplete (2)"));
    QCOMPARE(texts(ColNumber, m->index(0, 0)), (QStringList{"7001", "7005"}));
    QCOMPARE(cursorNumber(), QString("7005"));
    QTRY_COMPARE(shownNumber(), QString("7005"));

    // A new status for the order under the cursor (dropped on "Processed Orders"): stored for that order, which
    // moves to the other group with the cursor on it.
    selectNumber(7001);
    QVERIFY(page()->DropOrderOnState(page()->CursorOrderNumber(), TOrdersPage::Processed));
    const QMap<quint32, int> stored = ordersOnDisk(*account);
    QCOMPARE(stored.value(7001), 1);
    QCOMPARE(stored.value(7005), 0);
    QCOMPARE(m->index(0, 0).data().toString(), QString("Status: Incomplete (1)"));
    QCOMPARE(m->index(1, 0).data().toString(), QString("Status: Complete (3)"));
    QCOMPARE(texts(ColNumber, m->index(1, 0)), (QStringList{"7001", "7002", "7004"}));
    QCOMPARE(cursorNumber(), QString("7001"));
    QTRY_COMPARE(shownNumber(), QString("7001"));

    // Sorting sorts inside the groups; sorting by the grouped column orders the groups.
    clickHeader(ColTotal);
    clickHeader(ColTotal);
    QCOMPARE(texts(ColNumber, m->index(1, 0)), (QStringList{"7002", "7004", "7001"}));
    clickHeader(ColStatus);
    clickHeader(ColStatus);
    QCOMPARE(m->index(0, 0).data().toString(), QString("Status: Complete (3)"));
    QCOMPARE(cursorNumber(), QString("7001"));

    // The panel's button dragged back onto the header ends the grouping; the cursor stays.
    std::unique_ptr<QMimeData> back(grid()->ColumnMimeData(ColStatus, TGroupingGrid::ColumnOrigin::Panel));
    QVERIFY(dropOn(grid()->header()->viewport(), sectionCentre(grid()->header(), ColName), back.get()));
    QVERIFY(grid()->GroupColumns().isEmpty());
    QCOMPARE(m->rowCount(), 4);
    QVERIFY(!grid()->IsGroupRow(m->index(0, 0)));
    QCOMPARE(cursorNumber(), QString("7001"));
    QTRY_COMPARE(shownNumber(), QString("7001"));
    // An order dragged over the header is no column: refused.
    QMimeData order;
    order.setData("application/x-kelvo-order-number", "7001");
    QVERIFY(!dropOn(grid()->header()->viewport(), QPoint(5, 5), &order));
  }

  void severalLevelsAndTheirButtons() {
    QVERIFY(groupBy(ColStatus));
    QVERIFY(groupBy(ColName)); // after Status: the inner level
    QCOMPARE(grid()->GroupColumns(), (QList<int>{ColStatus, ColName}));
    QAbstractItemModel *m = grid()->model();
    const QModelIndex incomplete = m->index(0, 0);
    QCOMPARE(texts(0, incomplete), (QStringList{"Customer Name: Kai Ho (1)", "Customer Name: Mia Lee (1)",
                                                "Customer Name: Zoe Tan (1)"}));
    QVERIFY(grid()->isFirstColumnSpanned(0, incomplete));
    const QModelIndex kai = m->index(0, 0, incomplete);
    QCOMPARE(m->rowCount(kai), 1);
    QCOMPARE(m->index(0, ColNumber, kai).data().toString(), QString("7005"));
    QCOMPARE(kai.data(TGroupedRowsModel::GroupCountRole).toInt(), 1);

    // The name's button dropped before the status's: names outside, statuses inside.
    TGroupPanel *panel = grid()->GroupPanel();
    QWidget *status = panel->ColumnButton(ColStatus);
    QVERIFY(status);
    std::unique_ptr<QMimeData> mime(grid()->ColumnMimeData(ColName, TGroupingGrid::ColumnOrigin::Panel));
    QVERIFY(dropOn(panel, QPoint(status->geometry().left() + 1, panel->height() / 2), mime.get()));
    QCOMPARE(grid()->GroupColumns(), (QList<int>{ColName, ColStatus}));
    QCOMPARE(m->rowCount(), 5);
    QCOMPARE(m->index(0, 0).data().toString(), QString("Customer Name: Ann Wu (1)"));
    QCOMPARE(m->index(0, 0, m->index(0, 0)).data().toString(), QString("Status: Complete (1)"));

    // The cross of a button removes that level only.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *remove = panel->ColumnButton(ColName)->findChild<QToolButton *>("btnRemove");
    QVERIFY(remove);
    remove->click();
    QCOMPARE(grid()->GroupColumns(), QList<int>{ColStatus});
    QCOMPARE(m->rowCount(), 2);
  }

  void aHeaderLeftUpwardsIsAColumnDragNotAMove() {
    // The mouse presses a header and leaves the header upwards: the column's drag starts (offscreen it ends at
    // once, over nothing); the header neither moves nor sorts the column and nothing is grouped.
    QHeaderView *header = grid()->header();
    const QPoint start = sectionCentre(header, ColStatus);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, start);
    for (const QPoint &step : {QPoint(12, -4), QPoint(12, -2 * header->height())}) {
      const QPoint p = start + step;
      QMouseEvent move(QEvent::MouseMove, p, header->viewport()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
      QApplication::sendEvent(header->viewport(), &move);
    }
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, start + QPoint(12, 0));
    QCOMPARE(header->visualIndex(ColStatus), int(ColStatus));
    QCOMPARE(header->sortIndicatorSection(), -1);
    QVERIFY(grid()->GroupColumns().isEmpty());
    // The column the header's drag carries, dropped on the panel, groups by it.
    std::unique_ptr<QMimeData> carried(grid()->ColumnMimeData(ColStatus, TGroupingGrid::ColumnOrigin::Header));
    TGroupPanel *panel = grid()->GroupPanel();
    QVERIFY(dropOn(panel, QPoint(panel->width() / 2, panel->height() / 2), carried.get()));
    QCOMPARE(grid()->GroupColumns(), QList<int>{ColStatus});
    // A move along the header moves the column as before.
    const QPoint from = sectionCentre(header, ColName);
    QPoint to = from;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, from);
    for (int dx = 10; dx <= 2 * header->sectionSize(ColName); dx += 10) {
      to = from + QPoint(dx, 0);
      QMouseEvent move(QEvent::MouseMove, to, header->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
      QApplication::sendEvent(header->viewport(), &move);
    }
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, to);
    QVERIFY(header->visualIndex(ColName) > int(ColName));
    QCOMPARE(grid()->GroupColumns(), QList<int>{ColStatus});
  }

  void groupingAndSortingAreKept() {
    QVERIFY(groupBy(ColStatus));
    clickHeader(ColName);
    clickHeader(ColName);
    grid()->header()->moveSection(grid()->header()->visualIndex(ColName), 0);
    QTRY_VERIFY(!ReadRegistryValue(TRegistryRoot::CurrentUser, TOrdersPage::GridLayoutKey,
                                   TOrdersPage::GridGroupingValue, TRegistryValueType::Text, QString())
                     .toString()
                     .isEmpty());
    selectNumber(7004);
    reopen();
    QCOMPARE(grid()->GroupColumns(), QList<int>{ColStatus});
    QCOMPARE(grid()->header()->sortIndicatorSection(), int(ColName));
    QCOMPARE(grid()->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(grid()->header()->visualIndex(ColName), 0);
    QCOMPARE(texts(ColNumber, grid()->model()->index(0, 0)), (QStringList{"7003", "7001", "7005"}));
    QVERIFY(grid()->GroupPanel()->ColumnButton(ColStatus));
    // Ungrouped and unsorted, kept so too; an unknown field name in the settings is passed over.
    grid()->SetGroupColumns({});
    clickHeader(ColName);
    QCOMPARE(grid()->header()->sortIndicatorSection(), -1);
    reopen();
    QVERIFY(grid()->GroupColumns().isEmpty());
    QCOMPARE(texts(ColNumber), (QStringList{"7001", "7002", "7003", "7004", "7005"}));
    QVERIFY(WriteRegistryValue(TRegistryRoot::CurrentUser, TOrdersPage::GridLayoutKey,
                               TOrdersPage::GridGroupingValue, TRegistryValueType::Text, QString("Nothing,OrderStatus")));
    reopen();
    QCOMPARE(grid()->GroupColumns(), QList<int>{ColStatus});
  }

  void aStateFilterKeepsTheCursorWhereItCan() {
    QVERIFY(groupBy(ColStatus));
    selectNumber(7005);
    page()->SelectState(TOrdersPage::Unprocessed);
    QCOMPARE(grid()->model()->rowCount(), 1);
    QCOMPARE(cursorNumber(), QString("7005"));
    QTRY_COMPARE(shownNumber(), QString("7005"));
    page()->SelectState(TOrdersPage::Processed); // 7005 is not there: the first order of the first group
    QCOMPARE(cursorNumber(), QString("7002"));
    QTRY_COMPARE(shownNumber(), QString("7002"));
    page()->SelectState(TOrdersPage::NewOrders); // none placed today
    QCOMPARE(grid()->model()->rowCount(), 0);
    QTRY_COMPARE(shownNumber(), QString());
    QVERIFY(!page()->btnDelete->isEnabled());
  }
};

KELVO_QTEST_MAIN(OrderGridTest)
#include "OrderGridTest.moc"
