/*
 * Collects an editor's name and program path in a small modal form. Both boxes are read trimmed,
 * and every edit in either re-runs UpdateOk, so OK is usable only while both hold text. Browse
 * opens a file picker, and its pick goes through TakeChosenProgram, which may also fill the name.
 */
#include "TfrmSelectFilenameEditor2.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSelectFilenameEditor2::TfrmSelectFilenameEditor2(QWidget *parent) : QDialog(parent) {
  setObjectName("frmSelectFilenameEditor2");
  auto *layout = new QVBoxLayout(this);
  m_lblIntro = new QLabel(this);
  layout->addWidget(m_lblIntro);
  auto *grid = new QGridLayout;
  m_lblName = new QLabel(this);
  edtName = new QLineEdit(this);
  edtName->setObjectName("edtName");
  m_lblName->setBuddy(edtName);
  m_lblLocation = new QLabel(this);
  edtLocation = new QLineEdit(this);
  edtLocation->setObjectName("edtLocation");
  m_lblLocation->setBuddy(edtLocation);
  btnBrowse = new QPushButton(this);
  btnBrowse->setObjectName("btnBrowse");
  // The name box spans columns 1 and 2 so it lines up with the location box plus the Browse button
  // on the row below.
  grid->addWidget(m_lblName, 0, 0);
  grid->addWidget(edtName, 0, 1, 1, 2);
  grid->addWidget(m_lblLocation, 1, 0);
  grid->addWidget(edtLocation, 1, 1);
  grid->addWidget(btnBrowse, 1, 2);
  layout->addLayout(grid);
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

  connect(edtName, &QLineEdit::textChanged, this, &TfrmSelectFilenameEditor2::UpdateOk);
  connect(edtLocation, &QLineEdit::textChanged, this, &TfrmSelectFilenameEditor2::UpdateOk);
  connect(btnBrowse, &QPushButton::clicked, this, &TfrmSelectFilenameEditor2::BrowseForProgram);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(460, 150);
  RetranslateUi();
  // Run once here so OK starts disabled while both boxes are empty.
  UpdateOk();
}

// Trimmed, so a box holding only spaces counts as empty for UpdateOk and for the caller.
QString TfrmSelectFilenameEditor2::EditorName() const { return edtName->text().trimmed(); }

QString TfrmSelectFilenameEditor2::EditorLocation() const { return edtLocation->text().trimmed(); }

void TfrmSelectFilenameEditor2::UpdateOk() {
  btnOK->setEnabled(!EditorName().isEmpty() && !EditorLocation().isEmpty());
}

void TfrmSelectFilenameEditor2::TakeChosenProgram(const QString &path) {
  // An empty path means nothing was picked; both boxes stay as they are.
  if (path.isEmpty()) return;
  edtLocation->setText(path);
  // A name already typed is kept; otherwise, for example, "C:/Tools/WebEdit.exe" gives the name
  // "WebEdit".
  if (EditorName().isEmpty()) edtName->setText(QFileInfo(path).completeBaseName());
}

void TfrmSelectFilenameEditor2::BrowseForProgram() {
  QFileDialog dialog(this, tr("Editor Location"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(tr("All Files (*)"));
  // When a location is typed, the picker opens in that program's folder with its file preselected;
  // otherwise it opens in the dialog's default folder.
  const QFileInfo typed(EditorLocation());
  if (!EditorLocation().isEmpty()) {
    dialog.setDirectory(typed.absolutePath());
    dialog.selectFile(typed.fileName());
  }
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    TakeChosenProgram(dialog.selectedFiles().first());
}

void TfrmSelectFilenameEditor2::changeEvent(QEvent *event) {
  // Runs on a language change so every caption follows the new translation.
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmSelectFilenameEditor2::RetranslateUi() {
  setWindowTitle(tr("Editor Details"));
  m_lblIntro->setText(tr("Enter your editor's details"));
  m_lblName->setText(tr("Name of Editor"));
  m_lblLocation->setText(tr("Editor Location"));
  btnBrowse->setText(tr("&Browse"));
  btnOK->setText(tr("OK"));
  btnCancel->setText(tr("Cancel"));
}
