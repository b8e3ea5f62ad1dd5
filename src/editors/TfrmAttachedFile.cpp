/*
 * A dialog that edits the FileTitle, FileType and Filename fields of the current row of the
 * attachments table. Each user edit is written straight to the row through SetField, which
 * switches the table from browse to edit state; LoadFromRow copies the row into the boxes with
 * m_loading set so those writes are suppressed. OK checks that a title and a type are present and
 * closes the dialog without posting; the browse button fills the location from a file dialog.
 */
#include "TfrmAttachedFile.h"

#include "TMessageDlg.h"
#include "Table.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kelvo::DataSetState;

TfrmAttachedFile::TfrmAttachedFile(kelvo::Table &attachments, QWidget *parent) : QDialog(parent), m_table(attachments) {
  setObjectName("frmAttachedFile");
  auto *layout = new QVBoxLayout(this);
  m_lblHeading = new QLabel(this);
  m_lblHeading->setStyleSheet("font-weight: bold; font-size: 12pt;");
  layout->addWidget(m_lblHeading);
  auto *grid = new QGridLayout;
  m_lblTitle = new QLabel(this);
  edtTitle = new QLineEdit(this);
  edtTitle->setObjectName("edtTitle");
  edtTitle->setMaxLength(255);
  m_lblTitle->setBuddy(edtTitle);
  m_lblType = new QLabel(this);
  cbFileType = new QComboBox(this);
  cbFileType->setObjectName("cbFileType");
  // The item texts stay empty until RetranslateUi; the item data are the words stored in FileType.
  cbFileType->addItem(QString(), QStringLiteral("File"));
  cbFileType->addItem(QString(), QStringLiteral("URL"));
  m_lblType->setBuddy(cbFileType);
  m_lblLocation = new QLabel(this);
  edtLocation = new QLineEdit(this);
  edtLocation->setObjectName("edtLocation");
  edtLocation->setMaxLength(255);
  m_lblLocation->setBuddy(edtLocation);
  btnBrowse = new QPushButton(QStringLiteral("..."), this);
  btnBrowse->setObjectName("btnBrowse");
  btnBrowse->setAutoDefault(false);
  grid->addWidget(m_lblTitle, 0, 0);
  grid->addWidget(edtTitle, 0, 1, 1, 2);
  grid->addWidget(m_lblType, 1, 0);
  grid->addWidget(cbFileType, 1, 1, 1, 2);
  grid->addWidget(m_lblLocation, 2, 0);
  grid->addWidget(edtLocation, 2, 1);
  grid->addWidget(btnBrowse, 2, 2);
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);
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

  connect(edtTitle, &QLineEdit::textEdited, this, [this](const QString &t) { SetField("FileTitle", t); });
  // Unlike textEdited, this fires on programmatic changes too, which is why LoadFromRow sets
  // m_loading.
  connect(cbFileType, &QComboBox::currentIndexChanged, this, [this](int index) {
    SetField("FileType", index >= 0 ? cbFileType->itemData(index) : QVariant());
  });
  connect(edtLocation, &QLineEdit::textEdited, this, [this](const QString &t) { SetField("Filename", t); });
  connect(btnBrowse, &QPushButton::clicked, this, &TfrmAttachedFile::BrowseForFile);
  connect(btnOK, &QPushButton::clicked, this, &TfrmAttachedFile::CheckAndAccept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // RetranslateUi must run before LoadFromRow so the combo items have their texts when one is
  // selected.
  resize(480, 200);
  RetranslateUi();
  LoadFromRow();
}

void TfrmAttachedFile::LoadFromRow() {
  m_loading = true;
  edtTitle->setText(m_table.Value("FileTitle").toString());
  // A stored type other than "File" or "URL" finds no item, leaves the box empty (index -1), and
  // OK then asks for the type.
  cbFileType->setCurrentIndex(cbFileType->findData(m_table.Value("FileType").toString()));
  edtLocation->setText(m_table.Value("Filename").toString());
  m_loading = false;
}

void TfrmAttachedFile::SetField(const QString &field, const QVariant &value) {
  if (m_loading) return;
  // The first change starts editing; an insert or edit already in progress is kept.
  if (m_table.State() == DataSetState::Browse) m_table.Edit();
  m_table.SetValue(field, value);
}

void TfrmAttachedFile::TakeChosenFile(const QString &path) {
  // A cancelled choice changes nothing.
  if (path.isEmpty()) return;
  // The path is kept as it is: on this system letter case tells files apart.
  const QString location = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  SetField("Filename", location);
  // The table already holds the value, so showing it in the box must not write it again.
  m_loading = true;
  edtLocation->setText(location);
  m_loading = false;
}

void TfrmAttachedFile::BrowseForFile() {
  QFileDialog dialog(this);
  // Qt's own dialog is used, not the platform's.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(tr("All Files (*)"));
  const QFileInfo current(edtLocation->text());
  // The dialog starts in the folder of the location typed so far, but only when that folder
  // exists.
  if (!edtLocation->text().isEmpty() && current.absoluteDir().exists()) dialog.setDirectory(current.absolutePath());
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    TakeChosenFile(dialog.selectedFiles().first());
}

void TfrmAttachedFile::CheckAndAccept() {
  // Only the title and the type are required; an empty location is accepted.
  if (edtTitle->text().isEmpty()) {
    TMessageDlg::Warning(tr("The required field %1 is empty").arg(tr("Title")), this);
    edtTitle->setFocus();
    return;
  }
  if (cbFileType->currentIndex() < 0) {
    // The box that is empty is named (the file type), and it gets the focus.
    TMessageDlg::Warning(tr("The required field %1 is empty").arg(tr("File Type")), this);
    cbFileType->setFocus();
    return;
  }
  // Nothing is posted here; the row stays in edit or insert state for the caller.
  accept();
}

void TfrmAttachedFile::changeEvent(QEvent *event) {
  // Labels are re-read when the application language changes; the base handler still runs.
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmAttachedFile::RetranslateUi() {
  setWindowTitle(tr("Product File"));
  m_lblHeading->setText(tr("Edit Product File"));
  m_lblTitle->setText(tr("Title"));
  m_lblType->setText(tr("File Type"));
  m_lblLocation->setText(tr("Location"));
  cbFileType->setItemText(0, tr("File"));
  cbFileType->setItemText(1, tr("URL"));
  btnOK->setText(tr("OK"));
  btnCancel->setText(tr("Cancel"));
}
