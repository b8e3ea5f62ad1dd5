/*
 * The "Additional Pages" page shows the additional-pages table in a grid with up and down arrows,
 * Add/Edit/Delete buttons and an HTML preview of the current row's page file. Changes go straight
 * to the table and are posted at once, so StoreTo does nothing and LoadFrom only reselects the
 * table's current row. Each action moves or changes the table's current record, then calls
 * SelectCurrentRow and RefreshPreview to bring the grid and preview into line with it, and emits
 * Modified. Add and Edit run the link dialog from the services, which works on the table's current
 * record while it is being inserted or edited.
 */
#include "TAdditionalPagesPage.h"

#include "TAdditionalPageFiles.h"
#include "TAdminServices.h"
#include "TCatalogueSession.h"
#include "TMessageDlg.h"
#include "TableModel.h"
#include "TdmTables.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace kelvo::admin;

TAdditionalPagesPage::TAdditionalPagesPage(TAdminContext &context, QWidget *parent)
    : TAdminPage(pgAdditionalPages, context, parent) {
  auto *row = new QHBoxLayout;
  // The model is editable so the check columns can be toggled in the grid. With edit triggers off,
  // name and URL change only through the dialog.
  model = new kelvo::TableModel(context.tables.tblAdditionalPages, {"PageName", "URL", "ButtonItem", "PageEnable"}, this);
  model->SetEditable(true);
  grdPages = new QTableView(this);
  grdPages->setObjectName("grdPages");
  grdPages->setModel(model);
  grdPages->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdPages->setSelectionMode(QAbstractItemView::SingleSelection);
  grdPages->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdPages->verticalHeader()->hide();
  grdPages->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  row->addWidget(grdPages, 1);
  auto *arrows = new QVBoxLayout;
  btnUp = new QToolButton(this);
  btnUp->setObjectName("btnUp");
  btnUp->setArrowType(Qt::UpArrow);
  btnDown = new QToolButton(this);
  btnDown->setObjectName("btnDown");
  btnDown->setArrowType(Qt::DownArrow);
  arrows->addWidget(btnUp);
  arrows->addWidget(btnDown);
  arrows->addStretch(1);
  row->addLayout(arrows);
  Body()->addLayout(row, 1);
  const QList<QPushButton *> buttons = AddButtonRow({"btnAdd", "btnEdit", "btnDelete"});
  btnAdd = buttons[0];
  btnEdit = buttons[1];
  btnDelete = buttons[2];
  vwPreview = new QTextBrowser(this);
  vwPreview->setObjectName("vwPreview");
  vwPreview->setOpenLinks(false);
  lblNoPreview = new QLabel(this);
  lblNoPreview->setObjectName("lblNoPreview");
  lblNoPreview->setAlignment(Qt::AlignCenter);
  lblNoPreview->setFrameShape(QFrame::StyledPanel);
  Body()->addWidget(vwPreview, 1);
  Body()->addWidget(lblNoPreview, 1);
  // Add and Edit need the link dialog, but Delete and the arrows stay enabled without it.
  const bool dialog = context.services.HasLinkDialog();
  btnAdd->setEnabled(dialog);
  btnEdit->setEnabled(dialog);
  connect(btnAdd, &QPushButton::clicked, this, &TAdditionalPagesPage::AddPage);
  connect(btnEdit, &QPushButton::clicked, this, &TAdditionalPagesPage::EditPage);
  connect(btnDelete, &QPushButton::clicked, this, &TAdditionalPagesPage::DeletePage);
  connect(btnUp, &QToolButton::clicked, this, [this] { Move(0); });
  connect(btnDown, &QToolButton::clicked, this, [this] { Move(1); });
  // Double-clicking an empty table adds a page, and double-clicking a filled one edits the current
  // page.
  connect(grdPages, &QTableView::doubleClicked, this, [this] { RunDialog(Context().tables.tblAdditionalPages->IsEmpty()); });
  connect(grdPages->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
    kelvo::Table &t = *Context().tables.tblAdditionalPages;
    // The table cursor follows the grid only in browse mode, so a pending insert or edit is not
    // moved. ViewRowIds maps the grid row to its row id.
    if (current.isValid() && t.Active() && t.State() == kelvo::DataSetState::Browse)
      t.GotoRowId(t.ViewRowIds().value(current.row()));
    RefreshPreview();
  });
  // The check columns are clicked in place and posted at once.
  connect(model, &QAbstractItemModel::dataChanged, this, [this] { emit Modified(); });
  RetranslateUi();
}

void TAdditionalPagesPage::RetranslateUi() {
  model->SetHeader("PageName", tr("Name"));
  model->SetHeader("URL", tr("URL"));
  model->SetHeader("ButtonItem", tr("As Button"));
  model->SetHeader("PageEnable", tr("Include"));
  btnAdd->setText(tr("Add"));
  btnEdit->setText(tr("Edit"));
  btnDelete->setText(tr("Delete"));
  btnUp->setToolTip(tr("Move up"));
  btnDown->setToolTip(tr("Move down"));
  lblNoPreview->setText(tr("The URL points to a file that can not be viewed"));
}

void TAdditionalPagesPage::LoadFrom(const TTallyshop_2 &) {
  SelectCurrentRow();
  RefreshPreview();
}

void TAdditionalPagesPage::SelectCurrentRow() {
  kelvo::Table &t = *Context().tables.tblAdditionalPages;
  if (!t.Active() || t.IsEmpty()) return;
  // A negative record number selects the first grid row.
  grdPages->setCurrentIndex(model->index(qMax(0, t.RecNo()), 0));
}

void TAdditionalPagesPage::RefreshPreview() {
  kelvo::Table &t = *Context().tables.tblAdditionalPages;
  // The preview is shown only for a current row in browse mode. PreviewPageFile resolves the URL
  // against the catalogue folder, and an empty result shows the "can not be viewed" label instead.
  const QString file = t.Active() && !t.IsEmpty() && t.State() == kelvo::DataSetState::Browse
                           ? PreviewPageFile(Context().session.CatalogueFolder(), t.Value("URL").toString())
                           : QString();
  QFile f(file);
  if (file.isEmpty() || !f.open(QIODevice::ReadOnly)) {
    vwPreview->hide();
    lblNoPreview->show();
    return;
  }
  // The base URL lets relative images and links in the page resolve against the page's own folder.
  vwPreview->document()->setBaseUrl(QUrl::fromLocalFile(file));
  vwPreview->setHtml(QString::fromUtf8(f.readAll()));
  vwPreview->show();
  lblNoPreview->hide();
}

void TAdditionalPagesPage::RunDialog(bool adding) {
  kelvo::Table &t = *Context().tables.tblAdditionalPages;
  if (!Context().services.HasLinkDialog()) return;
  try {
    if (!t.Active()) t.Open();
    if (adding) {
      t.Insert();
    } else {
      if (t.IsEmpty()) return;
      t.Edit();
    }
    // On OK the record is posted if it is still being inserted or edited. On cancel the insert or
    // edit is undone.
    if (Context().services.EditAdditionalPage(this, Context().session)) {
      if (t.State() != kelvo::DataSetState::Browse) t.Post();
    } else if (t.State() != kelvo::DataSetState::Browse) {
      t.Cancel();
    }
  } catch (const kelvo::TableError &e) {
    if (t.State() != kelvo::DataSetState::Browse) t.Cancel();
    TMessageDlg::ShowTableError(e, this);
  } catch (const kelvo::Abort &) {
    if (t.State() != kelvo::DataSetState::Browse) t.Cancel();
  }
  // The grid and preview are resynchronised and Modified is emitted even when the dialog was
  // cancelled.
  SelectCurrentRow();
  RefreshPreview();
  emit Modified();
}

void TAdditionalPagesPage::AddPage() { RunDialog(true); }

void TAdditionalPagesPage::EditPage() { RunDialog(false); }

void TAdditionalPagesPage::DeletePage() {
  kelvo::Table &t = *Context().tables.tblAdditionalPages;
  if (!t.Active() || t.IsEmpty()) return;
  if (!TMessageDlg::Confirm(tr("Continue to delete this record?"), this)) return;
  // Only a page of the catalogue folder that nothing else uses is offered for deletion.
  const QString file = DeletablePageFile(Context().tables, Context().session.CatalogueFolder());
  if (!file.isEmpty() && TMessageDlg::Confirm(tr("Would you like to delete the file associated with this link as well?"), this))
    QFile::remove(file);
  try {
    t.Delete();
  } catch (const kelvo::TableError &e) {
    TMessageDlg::ShowTableError(e, this);
  }
  SelectCurrentRow();
  RefreshPreview();
  emit Modified();
}

void TAdditionalPagesPage::Move(int direction) {
  kelvo::Table &t = *Context().tables.tblAdditionalPages;
  if (!t.Active() || t.IsEmpty()) return;
  try {
    // Direction 0 moves the row up and 1 moves it down. When MoveRecord reports no move, neither
    // the selection nor Modified changes.
    if (!Context().tables.MoveRecord(direction, t)) return;
  } catch (const kelvo::TableError &e) {
    TMessageDlg::ShowTableError(e, this);
    return;
  }
  SelectCurrentRow();
  emit Modified();
}
