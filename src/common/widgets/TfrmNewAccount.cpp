/*
 * Lays out the new-account form, proposes a destination folder on opening and removes it again on
 * destruction if it stayed unused. Focus-leave checks on the e-mail and password boxes run one
 * event-loop turn later. They are skipped while m_checking is set, which happens while a message
 * box is open or OK is working, and when the focus went to Cancel. OK gathers the fields into
 * TNewAccount::TFields and lets TNewAccount::Create check and write them. The problem it reports
 * decides the message, the box that gets the focus, and whether the dialog stays, accepts or
 * closes as cancelled.
 */
#include "TfrmNewAccount.h"

#include "EmailCheck.h"
#include "FileHelpers.h"
#include "TMessageDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

TfrmNewAccount::TfrmNewAccount(const QString &registrationId, quint16 language, QWidget *parent)
    : QDialog(parent), m_language(language) {
  setObjectName("frmNewAccount");
  auto *form = new QFormLayout;
  // Each row gets its own label, kept in m_labels in row order; RetranslateUi captions the labels
  // by that order.
  auto addRow = [&](QWidget *field) {
    auto *label = new QLabel(this);
    label->setBuddy(field);
    m_labels << label;
    form->addRow(label, field);
  };
  auto edit = [this](const char *name) {
    auto *e = new QLineEdit(this);
    e->setObjectName(name);
    return e;
  };
  edtFileName = edit("edtFileName");
  addRow(edtFileName);
  auto *folderRow = new QWidget(this);
  auto *folderLayout = new QHBoxLayout(folderRow);
  folderLayout->setContentsMargins(0, 0, 0, 0);
  edtFolder = edit("edtFolder");
  btnBrowse = new QPushButton(folderRow);
  btnBrowse->setObjectName("btnBrowse");
  btnNewFolder = new QPushButton(folderRow);
  btnNewFolder->setObjectName("btnNewFolder");
  folderLayout->addWidget(edtFolder, 1);
  folderLayout->addWidget(btnBrowse);
  folderLayout->addWidget(btnNewFolder);
  addRow(folderRow);
  // The folder row is a container widget, so the label's buddy is re-pointed to the folder edit
  // itself.
  m_labels.last()->setBuddy(edtFolder);
  edtRegistrationID = edit("edtRegistrationID");
  addRow(edtRegistrationID);
  edtBusinessName = edit("edtBusinessName");
  addRow(edtBusinessName);
  edtEmail = edit("edtEmail");
  addRow(edtEmail);
  edtPassword = edit("edtPassword");
  edtPassword->setEchoMode(QLineEdit::Password);
  addRow(edtPassword);
  edtConfirm = edit("edtConfirm");
  edtConfirm->setEchoMode(QLineEdit::Password);
  addRow(edtConfirm);

  btnBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  btnOK = btnBox->button(QDialogButtonBox::Ok);
  btnCancel = btnBox->button(QDialogButtonBox::Cancel);
  btnOK->setObjectName("btnOK");
  btnCancel->setObjectName("btnCancel");
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(btnBox);
  connect(btnBox, &QDialogButtonBox::accepted, this, &TfrmNewAccount::accept);
  connect(btnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(btnBrowse, &QPushButton::clicked, this, &TfrmNewAccount::BrowseForFolder);
  connect(btnNewFolder, &QPushButton::clicked, this, &TfrmNewAccount::CreateFolder);
  // The checks run once the focus has moved, so they know where it went.
  connect(edtEmail, &QLineEdit::editingFinished, this, [this] { QTimer::singleShot(0, this, &TfrmNewAccount::EmailExit); });
  connect(edtPassword, &QLineEdit::editingFinished, this,
          [this] { QTimer::singleShot(0, this, &TfrmNewAccount::PasswordExit); });
  connect(edtConfirm, &QLineEdit::editingFinished, this,
          [this] { QTimer::singleShot(0, this, &TfrmNewAccount::ConfirmExit); });

  // The proposed folder is remembered so the destructor can remove it again.
  m_proposed = TNewAccount::ProposeFolder();
  edtFolder->setText(QDir::toNativeSeparators(m_proposed));
  edtRegistrationID->setText(registrationId);
  setMinimumWidth(520);
  RetranslateUi();
}

// Removal needs a proposed folder, no account written by OK (m_accountFile is set only when Create
// succeeded) and an empty folder; rmdir removes no directory with contents.
TfrmNewAccount::~TfrmNewAccount() {
  // The folder proposed on opening goes again when nothing was made in it.
  if (!m_proposed.isEmpty() && m_accountFile.isEmpty() && QDir(m_proposed).isEmpty()) QDir().rmdir(m_proposed);
}

// The text is trimmed, given '/' separators and a trailing separator, so "C:\Shop" becomes
// "C:/Shop/" and CreateFolder can append a name directly.
QString TfrmNewAccount::Folder() const { return AddPathSeparator(QDir::fromNativeSeparators(edtFolder->text().trimmed())); }

QString TfrmNewAccount::FileName() const { return edtFileName->text().trimmed(); }

// A hidden dialog also counts as leaving to Cancel, so checks posted just before the dialog closed
// do nothing.
bool TfrmNewAccount::leavingToCancel() const {
  return QApplication::focusWidget() == btnCancel || !isVisible();
}

void TfrmNewAccount::EmailExit() {
  // An empty address is not checked here. m_checking is raised around the warning because showing
  // the box moves the focus, which would post further checks.
  if (m_checking || leavingToCancel() || edtEmail->text().trimmed().isEmpty()) return;
  QString warning;
  if (IsValidEmail(edtEmail->text().trimmed(), &warning)) return;
  m_checking = true;
  TMessageDlg::Warning(warning, this);
  m_checking = false;
  edtEmail->setFocus();
}

void TfrmNewAccount::clearPasswords(const QString &message) {
  // Both boxes are emptied whichever one failed, and the focus returns to the first, so the pair
  // must be typed again.
  m_checking = true;
  TMessageDlg::Error(message, this);
  m_checking = false;
  edtPassword->clear();
  edtConfirm->clear();
  edtPassword->setFocus();
}

void TfrmNewAccount::PasswordExit() {
  // Nothing happens while the focus is still in the box itself, as after pressing Return, which
  // also ends editing.
  if (m_checking || leavingToCancel() || QApplication::focusWidget() == edtPassword) return;
  if (!TNewAccount::IsValidPassword(edtPassword->text())) clearPasswords(TNewAccount::InvalidPasswordMessage());
}

void TfrmNewAccount::ConfirmExit() {
  // An empty password skips the comparison, so tabbing through the confirmation before a password
  // is typed raises no error.
  if (m_checking || leavingToCancel() || QApplication::focusWidget() == edtConfirm || edtPassword->text().isEmpty())
    return;
  if (edtPassword->text() != edtConfirm->text()) clearPasswords(TNewAccount::NotConfirmedMessage());
}

void TfrmNewAccount::BrowseForFolder() {
  // An empty result means the folder dialog was cancelled, and the box keeps its text.
  const QString folder = QFileDialog::getExistingDirectory(this, tr("Destination"), Folder());
  if (!folder.isEmpty()) edtFolder->setText(QDir::toNativeSeparators(folder));
}

void TfrmNewAccount::CreateFolder() {
  bool ok = false;
  const QString name = QInputDialog::getText(this, tr("Creating New Folder"), tr("Folder Name"), QLineEdit::Normal,
                                             tr("New Folder"), &ok)
                           .trimmed();
  if (!ok || name.isEmpty()) return;
  const QString folder = Folder() + name;
  // A name containing '/' is refused, so the new folder goes directly under the destination. With
  // destination "D:/Shop/" and name "Web", "D:/Shop/Web" is made and the box then shows it with a
  // trailing separator.
  if (name.contains('/') || !QDir().mkpath(folder)) {
    TMessageDlg::Warning(tr("Error creating directory '%1'").arg(QDir::toNativeSeparators(folder)), this);
    return;
  }
  edtFolder->setText(QDir::toNativeSeparators(AddPathSeparator(folder)));
}

void TfrmNewAccount::accept() {
  TNewAccount::TFields f;
  f.folder = Folder();
  f.fileName = FileName();
  f.registrationId = edtRegistrationID->text();
  f.businessName = edtBusinessName->text().trimmed();
  f.emailAddress = edtEmail->text().trimmed();
  f.password = edtPassword->text();
  f.confirmation = edtConfirm->text();
  f.language = m_language;
  QString message, file;
  // m_checking stays set while Create runs and while any message is shown, so the focus-leave
  // checks posted by clicking OK do nothing; every branch clears it again.
  m_checking = true;
  const TNewAccount::TProblem problem = TNewAccount::Create(f, &message, &file);
  switch (problem) {
  case TNewAccount::TProblem::None:
    m_checking = false;
    m_accountFile = file;
    QDialog::accept();
    return;
  case TNewAccount::TProblem::RegistrationId:
    TMessageDlg::Warning(message, this);
    edtRegistrationID->setFocus();
    break;
  case TNewAccount::TProblem::Password:
  case TNewAccount::TProblem::Confirmation:
    // clearPasswords raises and clears m_checking itself, so it is cleared before the call.
    m_checking = false;
    clearPasswords(message);
    return;
  case TNewAccount::TProblem::FileName:
  case TNewAccount::TProblem::Exists:
    TMessageDlg::Error(message, this);
    edtFileName->setFocus();
    break;
  case TNewAccount::TProblem::Archive:
  case TNewAccount::TProblem::Write:
    // Without the template nothing can be made: the dialog closes as cancelled.
    TMessageDlg::Error(message, this);
    m_checking = false;
    reject();
    return;
  }
  // The RegistrationId, FileName and Exists cases end here with the dialog still open and the
  // focus on the box to correct.
  m_checking = false;
}

void TfrmNewAccount::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmNewAccount::RetranslateUi() {
  setWindowTitle(tr("Kelvo Customer Management") + ": " + tr("Create New Account"));
  const QStringList captions = {tr("File Name"),      tr("Destination"),    tr("Registration ID"), tr("Business Name"),
                                tr("Email Address"), tr("Password"), tr("Confirm Password")};
  // Bounding by both sizes keeps a count mismatch from indexing past either list; with seven rows
  // each label gets the caption of its row.
  for (int i = 0; i < m_labels.size() && i < captions.size(); ++i) m_labels[i]->setText(captions[i]);
  btnBrowse->setText(tr("Browse..."));
  btnNewFolder->setText(tr("New Folder"));
  btnOK->setText(tr("OK"));
  btnCancel->setText(tr("Cancel"));
}
