/*
 * Shows the application's e-mail templates in a single-selection table bound to the templates'
 * data set, with an HTML preview of the current one below. Selecting a row moves the data set's
 * record number. Edit, delete and send then work on the templates' Current() entry, so the row
 * selection and the data set's position must stay in step. Add, edit and delete end with a
 * refreshed preview, and key presses on the table are handled in the page's event filter.
 */
#include "TTemplatesPage.h"

#include "TApp.h"
#include "TDHTMLEdit.h"
#include "TEmailMessage.h"
#include "TEmailTemplate.h"
#include "TEmailTemplates.h"
#include "TMessageDlg.h"
#include "TOrderManagerSession.h"
#include "TableModel.h"
#include "TfrmEmail.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

using kelvo::pageeditor::TDHTMLEdit;

TTemplatesPage::TTemplatesPage(TOrderManagerSession &session, QWidget *parent) : TOrderManagerPage(session, parent) {
  setObjectName("TemplatesPage");
  btnAddTemplate = AddButton("btnAddTemplate");
  btnEditTemplate = AddButton("btnEditTemplate");
  btnDeleteTemplate = AddButton("btnDeleteTemplate");
  btnSendEmail = AddButton("btnSendEmail");
  auto *split = new QSplitter(Qt::Vertical, Body());
  grdTemplates = new QTableView(split);
  grdTemplates->setObjectName("grdTemplates");
  grdTemplates->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdTemplates->setSelectionMode(QAbstractItemView::SingleSelection);
  grdTemplates->verticalHeader()->hide();
  grdTemplates->horizontalHeader()->setStretchLastSection(true);
  grdTemplates->setContextMenuPolicy(Qt::CustomContextMenu);
  // The filter lets Delete and Enter on the table run deleting and sending (see eventFilter).
  grdTemplates->installEventFilter(this);
  // Only the two listed fields become columns, in that order: column 0 is the name, which the
  // double-click handler below relies on.
  m_model = new kelvo::TableModel(session.App().EmailTemplates()->DataSet(), {"TemplateName", "TemplateSubject"}, this);
  grdTemplates->setModel(m_model);
  auto *bottom = new QWidget(split);
  auto *bl = new QVBoxLayout(bottom);
  bl->setContentsMargins(0, 0, 0, 0);
  lblPreview = new QLabel(bottom);
  bl->addWidget(lblPreview);
  webPreview = new TDHTMLEdit(false, bottom);
  webPreview->setObjectName("webPreview");
  bl->addWidget(webPreview, 1);
  BodyLayout()->addWidget(split);

  // Keeps the data set's record on the selected row, so Current() in the actions refers to the row
  // the user sees. An invalid index leaves the record where it is but still refreshes the preview.
  connect(grdTemplates->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &index) {
    if (index.isValid()) Session().App().EmailTemplates()->DataSet()->SetRecNo(index.row());
    ShowPreview();
  });
  // Column 0 holds the name, which is edited in place because the model is made editable in
  // InitPage. A double-click there is therefore left to the table's editor, and only the subject
  // column opens the template window.
  connect(grdTemplates, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
    if (index.column() != 0) EditTemplate();
  });
  connect(grdTemplates, &QTableView::customContextMenuRequested, this, [this](const QPoint &pos) {
    // With no templates there is nothing to act on, so no menu appears.
    if (Session().App().EmailTemplates()->Count() == 0) return;
    QMenu menu(this);
    // Send Email is the menu's default action, matching Enter on the table.
    menu.setDefaultAction(menu.addAction(tr("Send Email"), this, &TTemplatesPage::SendFromTemplate));
    menu.addAction(tr("Edit Template"), this, &TTemplatesPage::EditTemplate);
    menu.addAction(tr("Delete Template"), this, &TTemplatesPage::DeleteTemplate);
    menu.exec(grdTemplates->viewport()->mapToGlobal(pos));
  });
  connect(btnAddTemplate, &QPushButton::clicked, this, &TTemplatesPage::AddTemplate);
  connect(btnEditTemplate, &QPushButton::clicked, this, &TTemplatesPage::EditTemplate);
  connect(btnDeleteTemplate, &QPushButton::clicked, this, &TTemplatesPage::DeleteTemplate);
  connect(btnSendEmail, &QPushButton::clicked, this, &TTemplatesPage::SendFromTemplate);
  // RetranslateUi fills the captions. InitPage then sets the headers and selects the first row,
  // which moves the data set through the selection handler above.
  RetranslateUi();
  InitPage();
}

void TTemplatesPage::InitPage() {
  m_model->SetHeader("TemplateName", tr("Email Templates"));
  m_model->SetHeader("TemplateSubject", tr("Subject"));
  m_model->SetEditable(true);
  if (Session().App().EmailTemplates()->Count() > 0) grdTemplates->selectRow(0);
  ShowPreview();
}

void TTemplatesPage::ShowPreview() {
  const auto templates = Session().App().EmailTemplates();
  // A closed template set gives no current item, so the preview is then loaded with an empty body.
  const auto current = templates->IsOpen() ? templates->Current() : nullptr;
  webPreview->LoadHtml(current ? current->MessageBody() : QString(), QString());
}

bool TTemplatesPage::AddTemplate() {
  // Without an open session nothing is added and false is returned, as for a cancel.
  if (!Session().IsOpen()) return false;
  QString name;
  // The prompt repeats until it gets a non-blank name or Cancel. For example, entering three
  // spaces shows the error and asks again, while Cancel returns false.
  while (true) {
    bool ok = false;
    name = QInputDialog::getText(this, tr("Email Template Name"), tr("Enter the name of the new template"),
                                 QLineEdit::Normal, QString(), &ok);
    if (!ok) return false;
    if (!name.trimmed().isEmpty()) break;
    TMessageDlg::Error(tr("You must enter a template name!"), this);
  }
  try {
    auto t = Session().App().EmailTemplates()->Add();
    t->SetName(name.trimmed());
    // A new template starts with an empty body wrapped by TEmailMessage::WrapBody, the same form
    // that the editor window's GetBody returns.
    t->SetMessageBody(TEmailMessage::WrapBody(QString()));
    t->Update();
    // The data set is moved to the new record and the table selects its record number, so
    // EditTemplate below edits the new template. A TableError anywhere in this block returns
    // before the editor opens.
    Session().App().EmailTemplates()->GoTo(t);
    grdTemplates->selectRow(Session().App().EmailTemplates()->DataSet()->RecNo());
  } catch (const kelvo::TableError &e) {
    TMessageDlg::Error(e.Message(), this);
    return false;
  }
  EditTemplate();
  return true;
}

void TTemplatesPage::EditTemplate() {
  const auto t = Session().App().EmailTemplates()->Current();
  if (!t) return;
  // The template window is the message editor without recipients. The subject and body are written
  // back only when it returns Accepted.
  TfrmTemplate window(Session(), this);
  window.setWindowTitle(tr("Email Template") + " - " + t->Name());
  window.SetSubject(t->Subject());
  window.SetBody(t->MessageBody());
  if (window.exec() == QDialog::Accepted) {
    try {
      t->SetSubject(window.GetSubject());
      t->SetMessageBody(window.GetBody());
      t->Update();
    } catch (const kelvo::TableError &e) {
      TMessageDlg::Error(e.Message(), this);
    }
  }
  ShowPreview();
}

void TTemplatesPage::DeleteTemplate() {
  const auto t = Session().App().EmailTemplates()->Current();
  if (!t) return;
  // Nothing is deleted unless the user confirms.
  if (!TMessageDlg::Confirm(tr("Are you sure you wish to delete this template?"), this)) return;
  try {
    t->Delete();
  } catch (const kelvo::TableError &e) {
    TMessageDlg::Error(e.Message(), this);
  }
  // The preview is refreshed even after a failed delete and shows whatever record the data set now
  // points at.
  ShowPreview();
}

void TTemplatesPage::SendFromTemplate() {
  const auto t = Session().App().EmailTemplates()->Current();
  if (!t) return;
  // The message window starts with no recipients and the template's subject and body. Whether
  // anything is sent is decided in that window.
  TfrmEmail message(Session(), this);
  message.SetSubject(t->Subject());
  message.SetBody(t->MessageBody());
  message.exec();
}

bool TTemplatesPage::eventFilter(QObject *watched, QEvent *event) {
  if (watched == grdTemplates && event->type() == QEvent::KeyPress) { // an edited name takes its own keys
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Delete and Enter run their action and are consumed: the comma operator makes the call and
    // then yields true.
    if (key == Qt::Key_Delete) return DeleteTemplate(), true;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return SendFromTemplate(), true;
  }
  // Other events, and key presses on other objects, go to the base page's filter.
  return TOrderManagerPage::eventFilter(watched, event);
}

void TTemplatesPage::RetranslateUi() {
  // Sets only captions, so it can run again without rebuilding any widget.
  btnAddTemplate->setText(tr("Add Template"));
  btnEditTemplate->setText(tr("Edit Template"));
  btnDeleteTemplate->setText(tr("Delete Template"));
  btnSendEmail->setText(tr("Send Email"));
  lblPreview->setText(tr("Template Preview"));
}
