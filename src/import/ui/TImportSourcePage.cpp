/*
 * Lets the user choose the kind of source and fill in its file or ODBC connection and table, or
 * load or delete a saved setting. KindChanged shows only the fields the chosen kind uses, and
 * ListTables fills the table list from a SQLite file or an ODBC connection. Load and Store move
 * the fields to and from a TImportSettings. validatePage stores them into the wizard's settings
 * before it checks that the source can be opened. nextId sends database sources straight to the
 * mapping page and text sources to the format page.
 */
#include "TImportSourcePage.h"

#include "TImportSettingsStore.h"
#include "TMessageDlg.h"
#include "TSqlSource.h"
#include "TfrmImport.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TImportSourcePage::TImportSourcePage(TfrmImport &wizard) : wizard_(wizard) {
  setTitle(tr("Source"));
  setSubTitle(tr("Choose where the records come from, or load a setting saved earlier."));

  cbSavedSettings = new QComboBox(this);
  cbSavedSettings->setObjectName("cbSavedSettings");
  btnLoadSetting = new QPushButton(tr("&Load"), this);
  btnLoadSetting->setObjectName("btnLoadSetting");
  btnDeleteSetting = new QPushButton(tr("&Delete"), this);
  btnDeleteSetting->setObjectName("btnDeleteSetting");
  auto *saved = new QHBoxLayout;
  saved->addWidget(cbSavedSettings, 1);
  saved->addWidget(btnLoadSetting);
  saved->addWidget(btnDeleteSetting);

  cbSourceKind = new QComboBox(this);
  cbSourceKind->setObjectName("cbSourceKind");
  // Each item carries its TImportSourceKind as int data, which Kind and Load read back, so the
  // order of the items does not matter elsewhere.
  cbSourceKind->addItem(tr("Variable length records (delimited fields)"), int(TImportSourceKind::DelimitedText));
  cbSourceKind->addItem(tr("Fixed length records (aligned fields)"), int(TImportSourceKind::FixedWidthText));
  cbSourceKind->addItem(tr("SQLite database or another catalogue"), int(TImportSourceKind::SQLite));
  cbSourceKind->addItem(tr("ODBC data source (Access and other databases)"), int(TImportSourceKind::ODBC));
  cbSourceKind->addItem(tr("dBase or FoxPro table (.dbf)"), int(TImportSourceKind::DBase));

  edtSource = new QLineEdit(this);
  edtSource->setObjectName("edtSource");
  btnBrowse = new QPushButton(tr("&Browse..."), this);
  btnBrowse->setObjectName("btnBrowse");
  auto *file = new QHBoxLayout;
  file->addWidget(edtSource, 1);
  file->addWidget(btnBrowse);

  edtConnection = new QLineEdit(this);
  edtConnection->setObjectName("edtConnection");
  edtConnection->setPlaceholderText(QStringLiteral("DRIVER={MDBTools};DBQ=/home/me/shop.mdb"));
  edtPassword = new QLineEdit(this);
  edtPassword->setObjectName("edtPassword");
  edtPassword->setEchoMode(QLineEdit::Password);

  cbTable = new QComboBox(this);
  cbTable->setObjectName("cbTable");
  cbTable->setEditable(true);
  btnListTables = new QPushButton(tr("List &Tables"), this);
  btnListTables->setObjectName("btnListTables");
  auto *table = new QHBoxLayout;
  table->addWidget(cbTable, 1);
  table->addWidget(btnListTables);

  auto *form = new QFormLayout;
  form->addRow(tr("Saved settings:"), saved);
  form->addRow(tr("Source type:"), cbSourceKind);
  lblSource = new QLabel(tr("File:"), this);
  form->addRow(lblSource, file);
  lblConnection = new QLabel(tr("Connection:"), this);
  form->addRow(lblConnection, edtConnection);
  lblPassword = new QLabel(tr("Password:"), this);
  form->addRow(lblPassword, edtPassword);
  lblTable = new QLabel(tr("Table:"), this);
  form->addRow(lblTable, table);
  setLayout(form);

  connect(cbSourceKind, &QComboBox::currentIndexChanged, this, &TImportSourcePage::KindChanged);
  connect(btnBrowse, &QPushButton::clicked, this, &TImportSourcePage::BrowseForSource);
  connect(btnListTables, &QPushButton::clicked, this, &TImportSourcePage::ListTables);
  connect(btnLoadSetting, &QPushButton::clicked, this, &TImportSourcePage::LoadSavedSetting);
  connect(btnDeleteSetting, &QPushButton::clicked, this, &TImportSourcePage::DeleteSavedSetting);
  // Typing or browsing to an existing SQLite file refreshes the table list at once.
  // completeChanged makes the wizard re-check isComplete, which enables or disables Next.
  connect(edtSource, &QLineEdit::textChanged, this, [this] {
    if (Kind() == TImportSourceKind::SQLite && QFileInfo(edtSource->text()).isFile()) ListTables();
    emit completeChanged();
  });
  connect(edtConnection, &QLineEdit::textChanged, this, &TImportSourcePage::completeChanged);
  RefreshSavedSettings();
  // The items were added before the signal was connected, so the slot never ran for the first
  // kind. This call hides the fields that kind does not use.
  KindChanged();
}

TImportSourceKind TImportSourcePage::Kind() const { return TImportSourceKind(cbSourceKind->currentData().toInt()); }

void TImportSourcePage::RefreshSavedSettings() {
  const QString current = cbSavedSettings->currentText();
  cbSavedSettings->clear();
  cbSavedSettings->addItems(TImportSettingsStore::Names(wizard_.Target()));
  // Keeps the earlier choice if it is still listed. Otherwise findText gives -1, which qMax turns
  // into the first name; on an empty list nothing is selected.
  cbSavedSettings->setCurrentIndex(qMax(0, cbSavedSettings->findText(current)));
  btnLoadSetting->setEnabled(cbSavedSettings->count() > 0);
  btnDeleteSetting->setEnabled(cbSavedSettings->count() > 0);
}

void TImportSourcePage::KindChanged() {
  const TImportSourceKind kind = Kind();
  const bool odbc = kind == TImportSourceKind::ODBC;
  // Both database kinds need a table. Only ODBC swaps the file field for a connection string and
  // password and gets a List Tables button; a SQLite file is listed as soon as it exists.
  const bool database = odbc || kind == TImportSourceKind::SQLite;
  for (QWidget *w : {static_cast<QWidget *>(lblSource), static_cast<QWidget *>(edtSource),
                     static_cast<QWidget *>(btnBrowse)})
    w->setVisible(!odbc);
  for (QWidget *w : {static_cast<QWidget *>(lblConnection), static_cast<QWidget *>(edtConnection),
                     static_cast<QWidget *>(lblPassword), static_cast<QWidget *>(edtPassword),
                     static_cast<QWidget *>(btnListTables)})
    w->setVisible(odbc);
  for (QWidget *w : {static_cast<QWidget *>(lblTable), static_cast<QWidget *>(cbTable)}) w->setVisible(database);
  if (kind == TImportSourceKind::SQLite && QFileInfo(edtSource->text()).isFile()) ListTables();
  emit completeChanged();
}

void TImportSourcePage::BrowseForSource() {
  QString filter;
  switch (Kind()) {
  case TImportSourceKind::DelimitedText:
    filter = tr("Text files (*.csv *.txt *.tab);;All files (*)");
    break;
  case TImportSourceKind::FixedWidthText:
    filter = tr("Text files (*.txt *.prn *.dat);;All files (*)");
    break;
  case TImportSourceKind::SQLite:
    filter = tr("Catalogues and SQLite databases (*.tally *.db *.sqlite *.sqlite3);;All files (*)");
    break;
  case TImportSourceKind::DBase:
    filter = tr("dBase and FoxPro tables (*.dbf *.DBF);;All files (*)");
    break;
  case TImportSourceKind::ODBC:
    return;
  }
  const QString file = QFileDialog::getOpenFileName(this, tr("Open"), edtSource->text(), filter);
  // The path is shown with native separators and turned back with fromNativeSeparators when it is
  // stored or listed.
  if (!file.isEmpty()) edtSource->setText(QDir::toNativeSeparators(file));
}

void TImportSourcePage::ListTables() {
  const QString current = cbTable->currentText();
  QStringList tables;
  if (Kind() == TImportSourceKind::ODBC) {
    try {
      // Only the ODBC listing is caught here: its error is shown and the table list is left as it
      // was.
      tables = TSqlSource::ListOdbcTables(edtConnection->text(), edtPassword->text());
    } catch (const TImportSourceError &e) {
      TMessageDlg::Error(e.Message(), this);
      return;
    }
  } else {
    tables = TSqlSource::ListSqliteTables(QDir::fromNativeSeparators(edtSource->text()));
  }
  cbTable->clear();
  cbTable->addItems(tables);
  const QString preferred = TCatalogueImport::TargetTableName(wizard_.Target());
  // Keeps the table typed or chosen before the refresh if the new list has it, and otherwise picks
  // the target's own table name. MatchFixedString ignores case. If neither is found, the combo box
  // keeps whatever it selected after addItems.
  int at = cbTable->findText(current.isEmpty() ? preferred : current, Qt::MatchFixedString);
  if (at < 0) at = cbTable->findText(preferred, Qt::MatchFixedString);
  if (at >= 0) cbTable->setCurrentIndex(at);
}

void TImportSourcePage::LoadSavedSetting() {
  // A setting that cannot be read is reported and the page is left unchanged. Otherwise the wizard
  // takes the whole setting, which refills this page through Load.
  const std::optional<TImportSettings> s = TImportSettingsStore::Load(wizard_.Target(), cbSavedSettings->currentText());
  if (!s) {
    TMessageDlg::Warning(tr("The setting \"%1\" cannot be read.").arg(cbSavedSettings->currentText()), this);
    return;
  }
  wizard_.LoadSettings(*s);
}

void TImportSourcePage::DeleteSavedSetting() {
  const QString name = cbSavedSettings->currentText();
  // An empty name, which means no settings are saved, or a declined confirmation leaves the store
  // untouched.
  if (name.isEmpty() || !TMessageDlg::Confirm(tr("Delete the saved setting \"%1\"?").arg(name), this)) return;
  TImportSettingsStore::Remove(wizard_.Target(), name);
  RefreshSavedSettings();
}

void TImportSourcePage::Load(const TImportSettings &s) {
  // A kind that is not in the list falls back to the first item.
  cbSourceKind->setCurrentIndex(qMax(0, cbSourceKind->findData(int(s.sourceKind))));
  if (s.sourceKind == TImportSourceKind::ODBC) {
    edtConnection->setText(s.source);
    edtSource->clear();
  } else {
    edtSource->setText(QDir::toNativeSeparators(s.source));
  }
  // The password is never filled in from a setting, so an ODBC user has to type it again.
  edtPassword->clear();
  // The table is set both before and after KindChanged. KindChanged may refill the list from a
  // SQLite file, and ListTables keeps this text only when the new list contains it; the second
  // call puts it back otherwise.
  cbTable->setCurrentText(s.table);
  KindChanged();
  if (!s.table.isEmpty()) cbTable->setCurrentText(s.table);
}

void TImportSourcePage::Store(TImportSettings &s) const {
  s.sourceKind = Kind();
  if (s.sourceKind == TImportSourceKind::ODBC) {
    s.source = edtConnection->text().trimmed();
    s.odbcPassword = edtPassword->text();
  } else {
    s.source = QDir::fromNativeSeparators(edtSource->text().trimmed());
    s.odbcPassword.clear();
  }
  const bool database = s.sourceKind == TImportSourceKind::ODBC || s.sourceKind == TImportSourceKind::SQLite;
  // Text sources store no table, so a value left in the hidden table box does not get into the
  // setting.
  s.table = database ? cbTable->currentText().trimmed() : QString();
}

bool TImportSourcePage::isComplete() const {
  // A field holding only spaces counts as empty and keeps Next disabled.
  return Kind() == TImportSourceKind::ODBC ? !edtConnection->text().trimmed().isEmpty()
                                           : !edtSource->text().trimmed().isEmpty();
}

int TImportSourcePage::nextId() const {
  switch (Kind()) {
  case TImportSourceKind::SQLite:
  case TImportSourceKind::ODBC:
    return TfrmImport::MappingPage;
  default:
    return TfrmImport::FormatPage;
  }
}

bool TImportSourcePage::validatePage() {
  // The fields are stored into the wizard's settings before the check, so SourceFields opens
  // exactly what the page shows. They stay stored even if the check fails.
  Store(wizard_.Settings());
  const TImportSettings &s = wizard_.Settings();
  try {
    if (s.sourceKind == TImportSourceKind::DelimitedText || s.sourceKind == TImportSourceKind::FixedWidthText) {
      // The text format is chosen on the next page; here the file only has to be there.
      const QFileInfo file(s.source);
      if (!file.isFile() || !file.isReadable())
        throw TImportSourceError(tr("The file \"%1\" cannot be read.").arg(QDir::toNativeSeparators(s.source)));
    } else {
      // For database sources, opening the source and reading its field names is the check. A
      // TImportSourceError from it keeps the user on this page.
      wizard_.SourceFields();
    }
  } catch (const TImportSourceError &e) {
    TMessageDlg::Error(e.Message(), this);
    return false;
  }
  return true;
}
