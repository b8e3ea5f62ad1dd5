/*
 * Mail log page: three tabs, Sent Items, Outbox and Failed Items, each a read-only
 * single-selection table filled by TMailLog::Read from the open account's database directory. A
 * TMailLogWatcher on that directory calls Reload when the log changes. Each row carries the
 * message's file name in Qt::UserRole, which OpenMessage and DeleteMessage join with the active
 * list's folder. Without an open session the directory is empty, and every list stays empty.
 */
#include "TEmailLogPage.h"

#include "TApp.h"
#include "TMailError.h"
#include "TMailSender.h"
#include "TMessageDlg.h"
#include "TOrderManagerSession.h"

#include <QDesktopServices>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>

namespace {
// Tabs and m_grids are built in this order; Grid indexes m_grids by int(list), and ActiveList maps
// a tab index back through this array.
constexpr TMailLog::TList kLists[] = {TMailLog::TList::Sent, TMailLog::TList::Outbox, TMailLog::TList::Failed};
}

TEmailLogPage::TEmailLogPage(TOrderManagerSession &session, QWidget *parent) : TOrderManagerPage(session, parent) {
  setObjectName("EmailLogPage");
  btnResume = AddButton("btnResume");
  btnShowMessage = AddButton("btnShowMessage");
  btnDeleteMessage = AddButton("btnDeleteMessage");
  pgLists = new QTabWidget(Body());
  pgLists->setObjectName("pgLists");
  pgLists->setTabPosition(QTabWidget::South);
  for (TMailLog::TList list : kLists) {
    // Failed Items has a fourth column for the failure reason; RetranslateUi tells the grids apart
    // by this column count.
    auto *grid = new QTableWidget(0, list == TMailLog::TList::Failed ? 4 : 3, pgLists);
    grid->setObjectName(list == TMailLog::TList::Sent ? "grdSent" : list == TMailLog::TList::Outbox ? "grdOutbox" : "grdFailed");
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->horizontalHeader()->setSectionsMovable(true);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    grid->installEventFilter(this);
    connect(grid, &QTableWidget::cellDoubleClicked, this, &TEmailLogPage::OpenMessage);
    // There is no menu on an empty list; Open is the default action, matching a double-click.
    connect(grid, &QTableWidget::customContextMenuRequested, this, [this, grid](const QPoint &pos) {
      if (grid->rowCount() == 0) return;
      QMenu menu(this);
      menu.setDefaultAction(menu.addAction(tr("&Open"), this, &TEmailLogPage::OpenMessage));
      menu.addSeparator();
      menu.addAction(tr("&Delete"), this, &TEmailLogPage::DeleteMessage);
      menu.exec(grid->viewport()->mapToGlobal(pos));
    });
    m_grids << grid;
    pgLists->addTab(grid, QString());
  }
  BodyLayout()->addWidget(pgLists);
  // The watcher calls Reload whenever the mail folders of the directory set in InitPage change.
  connect(&m_watcher, &TMailLogWatcher::Changed, this, &TEmailLogPage::Reload);
  connect(btnResume, &QPushButton::clicked, this, &TEmailLogPage::ResumeTransmission);
  connect(btnShowMessage, &QPushButton::clicked, this, &TEmailLogPage::OpenMessage);
  connect(btnDeleteMessage, &QPushButton::clicked, this, &TEmailLogPage::DeleteMessage);
  RetranslateUi();
  InitPage();
}

QString TEmailLogPage::databaseDirectory() const {
  return Session().IsOpen() ? Session().App().DatabaseDirectory() : QString();
}

void TEmailLogPage::InitPage() {
  // The watcher is re-pointed before reloading; with no open session the directory is empty.
  m_watcher.SetDatabaseDirectory(databaseDirectory());
  Reload();
}

QTableWidget *TEmailLogPage::Grid(TMailLog::TList list) const { return m_grids.value(int(list)); }

// The index is clamped to 0..2, so a tab index of -1 (no current tab) reads as Sent Items.
TMailLog::TList TEmailLogPage::ActiveList() const { return kLists[qBound(0, pgLists->currentIndex(), 2)]; }

void TEmailLogPage::Reload() {
  const QString db = databaseDirectory();
  for (TMailLog::TList list : kLists) {
    QTableWidget *grid = Grid(list);
    // Rows are cleared first, so a list never keeps the rows of an account that has since closed.
    grid->setRowCount(0);
    if (db.isEmpty()) continue; // no account: the lists are empty
    const auto entries = TMailLog::Read(list, db);
    grid->setRowCount(int(entries.size()));
    for (int row = 0; row < entries.size(); ++row) {
      const auto &e = entries[row];
      QStringList values{e.subject, e.to, e.from};
      if (list == TMailLog::TList::Failed) values << e.reason;
      for (int col = 0; col < values.size(); ++col) {
        auto *item = new QTableWidgetItem(values[col]);
        // Every cell carries the message's file name, though OpenMessage and DeleteMessage read it
        // from column 0.
        item->setData(Qt::UserRole, e.file);
        grid->setItem(row, col, item);
      }
    }
    // Selecting the first row lets Show and Delete act without a click.
    if (grid->rowCount() > 0) grid->selectRow(0);
  }
}

void TEmailLogPage::OpenMessage() {
  const QString db = databaseDirectory();
  QTableWidget *grid = Grid(ActiveList());
  if (db.isEmpty() || grid->currentRow() < 0) return;
  const QString file = grid->item(grid->currentRow(), 0)->data(Qt::UserRole).toString();
  // The file opens with the desktop's handler for its type, from the active list's folder.
  QDesktopServices::openUrl(QUrl::fromLocalFile(TMailLog::Folder(ActiveList(), db) + file));
}

void TEmailLogPage::DeleteMessage() {
  const QString db = databaseDirectory();
  QTableWidget *grid = Grid(ActiveList());
  if (db.isEmpty() || grid->currentRow() < 0) return;
  const QString file = grid->item(grid->currentRow(), 0)->data(Qt::UserRole).toString();
  // The lists are reloaded only when TMailLog::Delete reports success.
  if (TMailLog::Delete(ActiveList(), db, file)) Reload();
}

void TEmailLogPage::ResumeTransmission() {
  try {
    TSmtpServerHandOver().Connect();
  } catch (const TMailError &e) {
    // Errors from starting the connection are shown instead of propagating out of the button's
    // slot.
    TMessageDlg::Error(e.text(), this);
  }
}

bool TEmailLogPage::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && m_grids.contains(static_cast<QTableWidget *>(watched))) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Delete and Return/Enter mirror the menu's Delete and Open; the comma operator returns true
    // so the grid does not also handle the key.
    if (key == Qt::Key_Delete) return DeleteMessage(), true;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return OpenMessage(), true;
  }
  return TOrderManagerPage::eventFilter(watched, event);
}

void TEmailLogPage::RetranslateUi() {
  btnResume->setText(tr("Resume Email Transmission"));
  btnShowMessage->setText(tr("Show Message"));
  btnDeleteMessage->setText(tr("Delete Message"));
  pgLists->setTabText(0, tr("Sent Items"));
  pgLists->setTabText(1, tr("Outbox"));
  pgLists->setTabText(2, tr("Failed Items"));
  for (QTableWidget *grid : m_grids) {
    QStringList captions{tr("Subject"), tr("To"), tr("From")};
    if (grid->columnCount() == 4) captions << tr("Reason");
    grid->setHorizontalHeaderLabels(captions);
  }
}
