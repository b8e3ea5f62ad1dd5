/*
 * A dialog that collects the file name, destination folder and language of a new catalogue. The
 * constructor lays out a name edit, a read-only folder edit fed by a folder tree over a
 * QFileSystemModel, a language box and the buttons. m_folder holds the chosen folder and is
 * written by the tree's current-change handler, SetFolder and CreateFolder. OK runs
 * AcceptNewCatalogue, which checks the name before accepting. The caller then reads
 * CatalogueFolder, CatalogueName and Language, while RetranslateUi fills every text at
 * construction and again on each language change.
 */
#include "TfrmNewCatalogue.h"

#include "FileHelpers.h"
#include "THelpFile.h"
#include "TLanguages.h"
#include "TMessageDlg.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

TfrmNewCatalogue::TfrmNewCatalogue(const QString &proposedFolder, QWidget *parent) : QDialog(parent) {
  setObjectName("frmNewCatalogue");
  auto *layout = new QGridLayout(this);
  m_lblFileName = new QLabel(this);
  edtFileName = new QLineEdit(this);
  edtFileName->setObjectName("edtFileName");
  m_lblFileName->setBuddy(edtFileName);
  layout->addWidget(m_lblFileName, 0, 0);
  layout->addWidget(edtFileName, 0, 1, 1, 2);

  m_lblFolder = new QLabel(this);
  edtFolder = new QLineEdit(this);
  edtFolder->setObjectName("edtFolder");
  edtFolder->setReadOnly(true);
  btnNewFolder = new QPushButton(this);
  btnNewFolder->setObjectName("btnNewFolder");
  layout->addWidget(m_lblFolder, 1, 0);
  layout->addWidget(edtFolder, 1, 1);
  layout->addWidget(btnNewFolder, 1, 2);

  m_folders = new QFileSystemModel(this);
  // Only directories and drives are listed, never files, and the "." and ".." entries are hidden.
  m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  m_folders->setRootPath(QDir::rootPath());
  tvFolders = new QTreeView(this);
  tvFolders->setObjectName("tvFolders");
  tvFolders->setModel(m_folders);
  // Column 0 is the name; every other column of the model is hidden.
  for (int c = 1; c < m_folders->columnCount(); ++c) tvFolders->hideColumn(c);
  tvFolders->header()->hide();
  tvFolders->setMinimumSize(360, 220);
  layout->addWidget(tvFolders, 2, 1, 1, 2);

  m_lblLanguage = new QLabel(this);
  cbLanguage = new QComboBox(this);
  cbLanguage->setObjectName("cbLanguage");
  m_lblLanguage->setBuddy(cbLanguage);
  // Items get empty text and carry the LCID as data; RetranslateUi later sets their text by
  // matching index.
  for (const TLCIDKelvoInfo &info : kelvo::OfferedLanguages()) cbLanguage->addItem(QString(), info.lcid);
  cbLanguage->setCurrentIndex(0);
  // The language box is shown only when the market offers more than one language.
  const bool choice = cbLanguage->count() > 1;
  m_lblLanguage->setVisible(choice);
  cbLanguage->setVisible(choice);
  layout->addWidget(m_lblLanguage, 3, 0);
  layout->addWidget(cbLanguage, 3, 1, 1, 2);

  auto *buttons = new QHBoxLayout;
  btnHelp = new QPushButton(this);
  btnHelp->setObjectName("btnHelp");
  buttons->addWidget(btnHelp);
  buttons->addStretch();
  btnOK = new QPushButton(this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = new QPushButton(this);
  btnCancel->setObjectName("btnCancel");
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons, 4, 0, 1, 3);

  // An invalid current index, as when the selection is cleared, leaves m_folder and the edit
  // unchanged.
  connect(tvFolders->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex &current) {
            if (current.isValid()) {
              m_folder = m_folders->filePath(current);
              edtFolder->setText(QDir::toNativeSeparators(m_folder));
            }
          });
  connect(btnNewFolder, &QPushButton::clicked, this, &TfrmNewCatalogue::CreateFolder);
  connect(btnOK, &QPushButton::clicked, this, &TfrmNewCatalogue::AcceptNewCatalogue);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnHelp, &QPushButton::clicked, this, [this] { THelpFile::ShowTopic(QStringLiteral("133"), this); });

  // This runs after the connections, so the tree selection made by SetFolder also passes through
  // the current-change handler above.
  SetFolder(proposedFolder);
  RetranslateUi();
}

void TfrmNewCatalogue::SetFolder(const QString &folder) {
  // Relative paths are resolved against the working directory, and "." and ".." segments are
  // collapsed, so "C:/Data/../Shop/" becomes "C:/Shop". If the model has no index for the path,
  // the edit still shows it but the tree keeps its selection.
  QString f = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  m_folder = f;
  edtFolder->setText(QDir::toNativeSeparators(f));
  const QModelIndex index = m_folders->index(f);
  if (index.isValid()) {
    tvFolders->setCurrentIndex(index);
    tvFolders->scrollTo(index);
    // The parent is expanded so that the selected node is actually shown.
    tvFolders->expand(index.parent());
  }
}

QString TfrmNewCatalogue::CatalogueFolder() const { return AddPathSeparator(m_folder); }

QString TfrmNewCatalogue::CatalogueName() const {
  const QString name = edtFileName->text().trimmed();
  const QFileInfo info(name);
  // A trailing ".tally" is dropped in any letter case: "Shop.TALLY" gives "Shop", "Shop.v2.tally"
  // gives "Shop.v2", and "Shop.txt" stays whole.
  return info.suffix().compare(QLatin1String("tally"), Qt::CaseInsensitive) == 0 ? info.completeBaseName() : name;
}

int TfrmNewCatalogue::Language() const { return cbLanguage->currentData().toInt(); }

void TfrmNewCatalogue::CreateFolder() {
  bool ok = false;
  const QString name = QInputDialog::getText(this, tr("Creating New Folder"), tr("Folder Name"), QLineEdit::Normal,
                                             tr("New Folder"), &ok);
  // Cancelling the input or entering nothing leaves the folder unchanged.
  if (!ok || name.isEmpty()) return;
  const QString path = AddPathSeparator(m_folder) + name;
  // mkdir fails when the folder already exists or its parent is missing, and that gives the same
  // warning.
  if (name.contains('/') || name == QLatin1String(".") || name == QLatin1String("..") || !QDir().mkdir(path)) {
    TMessageDlg::Warning(tr("Error creating directory '%1'").arg(QDir::toNativeSeparators(path)), this);
    return;
  }
  // The new folder becomes the selected destination.
  SetFolder(path);
}

void TfrmNewCatalogue::AcceptNewCatalogue() {
  // The raw text is checked after trimming, so a name of only spaces is refused here.
  if (edtFileName->text().trimmed().isEmpty()) {
    TMessageDlg::Warning(tr("The required field %1 is empty").arg(tr("File Name")), this);
    edtFileName->setFocus();
    return;
  }
  // The name becomes a file in the chosen folder: it may not name another folder.
  const QString name = CatalogueName();
  if (name.contains('/') || name.contains('\\') || name == QLatin1String(".") || name == QLatin1String("..")) {
    TMessageDlg::Warning(tr("Illegal characters in File Name."), this);
    edtFileName->setFocus();
    return;
  }
  accept();
}

void TfrmNewCatalogue::changeEvent(QEvent *event) {
  // The texts are refreshed before the base class handles the event.
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmNewCatalogue::RetranslateUi() {
  setWindowTitle(tr("Create New Catalogue"));
  m_lblFileName->setText(tr("File Name"));
  m_lblFolder->setText(tr("Destination"));
  btnNewFolder->setText(tr("New Folder"));
  m_lblLanguage->setText(tr("Language"));
  // The loop bound uses both sizes, so a list whose length differs from the box's item count never
  // indexes past either one.
  const QList<TLCIDKelvoInfo> languages = kelvo::OfferedLanguages();
  for (int i = 0; i < languages.size() && i < cbLanguage->count(); ++i)
    cbLanguage->setItemText(i, kelvo::LanguageDisplayName(languages[i]));
  btnOK->setText(tr("OK"));
  btnCancel->setText(tr("Cancel"));
  btnHelp->setText(tr("Help"));
}
