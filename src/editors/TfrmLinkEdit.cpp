#include "TfrmLinkEdit.h"

#include "TForbiddenKeys.h"
#include "TLinkHelpers.h"
#include "TMessageDlg.h"
#include "Table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kelvo::DataSetState;

TfrmLinkEdit::TfrmLinkEdit(kelvo::Table &pages, const QString &catalogueFolder, QWidget *parent)
    : QDialog(parent), m_table(pages), m_folder(catalogueFolder) {
  setObjectName("frmLinkEdit");
  auto *layout = new QVBoxLayout(this);
  auto *form = new QFormLayout;
  m_lblName = new QLabel(this);
  edtPageName = new QLineEdit(this);
  edtPageName->setObjectName("edtPageName");
  edtPageName->setMaxLength(100);
  m_lblName->setBuddy(edtPageName);
  form->addRow(m_lblName, edtPageName);
  m_lblURL = new QLabel(this);
  edtURL = new QLineEdit(this);
  edtURL->setObjectName("edtURL");
  edtURL->setMaxLength(255);
  m_lblURL->setBuddy(edtURL);
  form->addRow(m_lblURL, edtURL);
  auto *linkButtons = new QHBoxLayout;
  btnNewPage = new QPushButton(this);
  btnNewPage->setObjectName("btnNewPage");
  btnSelectFile = new QPushButton(this);
  btnSelectFile->setObjectName("btnSelectFile");
  btnInsertEmail = new QPushButton(this);
  btnInsertEmail->setObjectName("btnInsertEmail");
  btnEditPage = new QPushButton(this);
  btnEditPage->setObjectName("btnEditPage");
  btnViewPage = new QPushButton(this);
  btnViewPage->setObjectName("btnViewPage");
  // Tags count from 0 in the list's order, and each lambda captures its own copy, matching the
  // cases of RunLinkButton.
  int tag = 0;
  for (QPushButton *b : {btnNewPage, btnSelectFile, btnInsertEmail, btnEditPage, btnViewPage}) {
    // With auto-default off, a link button that gets the focus does not take over Enter, which
    // stays with OK.
    b->setAutoDefault(false);
    linkButtons->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, tag] { RunLinkButton(tag); });
    ++tag;
  }
  form->addRow(QString(), linkButtons);
  m_lblTarget = new QLabel(this);
  cbURLTarget = new QComboBox(this);
  cbURLTarget->setObjectName("cbURLTarget");
  // The item data 0, 1 and 2 is the number stored in URLTarget; LoadFromRow finds the entry
  // through this data.
  for (int i = 0; i < 3; ++i) cbURLTarget->addItem(QString(), i);
  m_lblTarget->setBuddy(cbURLTarget);
  form->addRow(m_lblTarget, cbURLTarget);
  chkButtonItem = new QCheckBox(this);
  chkButtonItem->setObjectName("chkButtonItem");
  form->addRow(QString(), chkButtonItem);
  chkPageEnable = new QCheckBox(this);
  chkPageEnable->setObjectName("chkPageEnable");
  form->addRow(QString(), chkPageEnable);
  layout->addLayout(form);
  layout->addStretch();

  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  btnOK = new QPushButton(this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = new QPushButton(this);
  btnCancel->setObjectName("btnCancel");
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);

  // textEdited fires only for typing, so the setText calls in LoadFromRow, RunLinkButton and
  // CompleteWebAddress do not write through these lambdas.
  connect(edtPageName, &QLineEdit::textEdited, this, [this](const QString &t) { SetField("PageName", t); });
  connect(edtURL, &QLineEdit::textEdited, this, [this](const QString &t) { SetField("URL", t); });
  connect(edtURL, &QLineEdit::editingFinished, this, &TfrmLinkEdit::CompleteWebAddress);
  // Index -1, which LoadFromRow sets for a null or unknown target, writes nothing.
  connect(cbURLTarget, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) SetField("URLTarget", cbURLTarget->itemData(index));
  });
  connect(chkButtonItem, &QCheckBox::toggled, this, [this](bool on) { SetField("ButtonItem", on); });
  connect(chkPageEnable, &QCheckBox::toggled, this, [this](bool on) { SetField("PageEnable", on); });
  // OK first runs the checks in CheckAndAccept and closes only if they pass.
  connect(btnOK, &QPushButton::clicked, this, &TfrmLinkEdit::CheckAndAccept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  resize(560, 260);
  RetranslateUi();
  LoadFromRow();
  // Every box of the window refuses the double quote, the slash and the backslash.
  new TForbiddenKeys(this);
}

void TfrmLinkEdit::LoadFromRow() {
  m_loading = true;
  edtPageName->setText(m_table.Value("PageName").toString());
  edtURL->setText(m_table.Value("URL").toString());
  const QVariant target = m_table.Value("URLTarget");
  // A null target shows no entry. Otherwise the entry whose data equals the stored number is
  // shown; an unknown number such as 5 gives findData -1, so no entry either.
  cbURLTarget->setCurrentIndex(target.isNull() ? -1 : cbURLTarget->findData(int(target.toLongLong())));
  chkButtonItem->setChecked(m_table.Value("ButtonItem").toBool());
  chkPageEnable->setChecked(m_table.Value("PageEnable").toBool());
  m_loading = false;
  // A new row holds what its boxes show: unticked boxes store "False" (the button flag must have a value).
  if (m_table.State() != DataSetState::Browse)
    for (const char *field : {"ButtonItem", "PageEnable"})
      if (m_table.Value(field).isNull()) m_table.SetValue(field, false);
}

// Ignored while loading. A browsing row is put into edit before the value is written.
void TfrmLinkEdit::SetField(const QString &field, const QVariant &value) {
  if (m_loading) return;
  if (m_table.State() == DataSetState::Browse) m_table.Edit();
  m_table.SetValue(field, value);
}

// Tags 0–2 produce a new link and store it. Tags 3 and 4 open the file at folder + stored URL (for
// example "shop/" + "about.htm") and return with the row unchanged, although the row has already
// been put into edit.
void TfrmLinkEdit::RunLinkButton(int tag) {
  if (m_table.State() == DataSetState::Browse) m_table.Edit();
  QString result;
  const QString url = m_table.Value("URL").toString();
  switch (tag) {
  case 0: result = TLinkHelpers::CreateHtmlPage(m_folder, QString(), QString(), true, this); break;
  case 1: result = TLinkHelpers::SelectLinkFile(m_folder, this); break;
  // The email helper receives the current URL.
  case 2: result = TLinkHelpers::AskEmailLink(url, this); break;
  case 3: TLinkHelpers::EditHtmlPage(m_folder + url, this); return;
  case 4: TLinkHelpers::ViewFile(m_folder + url, this); return;
  default: return;
  }
  // A helper that was cancelled or refused gives nothing back; the link typed so far stays.
  if (result.isEmpty()) return;
  m_table.SetValue("URL", result);
  // The row already holds the result, so the box is refreshed with the guard set.
  m_loading = true;
  edtURL->setText(result);
  m_loading = false;
}

void TfrmLinkEdit::CompleteWebAddress() {
  const QString stored = m_table.Value("URL").toString();
  if (!stored.startsWith(QLatin1String("www."))) return;
  SetField("URL", QStringLiteral("http://") + edtURL->text());
  m_loading = true;
  edtURL->setText(m_table.Value("URL").toString());
  m_loading = false;
}

void TfrmLinkEdit::CheckAndAccept() {
  CompleteWebAddress();
  if (edtPageName->text().isEmpty()) {
    TMessageDlg::Warning(tr("The required field %1 is empty").arg(tr("Name")), this);
    edtPageName->setFocus();
    return;
  }
  if (edtURL->text().isEmpty()) {
    TMessageDlg::Warning(tr("The required field %1 is empty").arg(tr("URL")), this);
    edtURL->setFocus();
    return;
  }
  accept();
}

void TfrmLinkEdit::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

// Retitles every fixed text; the combo keeps its item data, so only the captions change.
void TfrmLinkEdit::RetranslateUi() {
  setWindowTitle(tr("Additional Pages"));
  m_lblName->setText(tr("Name"));
  m_lblURL->setText(tr("URL"));
  btnNewPage->setText(tr("New HTML Page"));
  btnSelectFile->setText(tr("Select File"));
  btnInsertEmail->setText(tr("Insert Email"));
  btnEditPage->setText(tr("Edit HTML Page"));
  btnViewPage->setText(tr("View HTML Page"));
  m_lblTarget->setText(tr("Target Type"));
  // Captions in item-data order 0, 1, 2.
  const char *const targets[] = {QT_TR_NOOP("Inside Contents Frame"), QT_TR_NOOP("Full Page"),
                                 QT_TR_NOOP("New Web Browser")};
  for (int i = 0; i < 3; ++i) cbURLTarget->setItemText(i, tr(targets[i]));
  chkButtonItem->setText(tr("Create as Navigation Button"));
  chkPageEnable->setText(tr("Include this page in Web site"));
  btnOK->setText(tr("OK"));
  btnCancel->setText(tr("Cancel"));
}
