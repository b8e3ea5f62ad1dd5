/*
 * Builds the options page and moves its choices between the widgets and the wizard's settings:
 * Load on entering the page, Store on leaving it and before saving. SaveSetting stores the page
 * first so the saved setting holds these choices, checks the name typed, asks before replacing a
 * setting of the same name, and has the source page refresh its list of saved settings.
 */
#include "TImportOptionsPage.h"

#include "TImportSettingsStore.h"
#include "TImportSourcePage.h"
#include "TMessageDlg.h"
#include "TfrmImport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TImportOptionsPage::TImportOptionsPage(TfrmImport &wizard) : wizard_(wizard) {
  setTitle(tr("Errors and Settings"));
  setSubTitle(tr("Choose what happens to records that cannot be imported. Click Import to start."));

  auto *errors = new QGroupBox(tr("Records with errors"), this);
  rbAsk = new QRadioButton(tr("As&k whether to pass over each one"), errors);
  rbAsk->setObjectName("rbAsk");
  rbSkip = new QRadioButton(tr("&Pass over them and go on (they are listed in the trace)"), errors);
  rbSkip->setObjectName("rbSkip");
  rbStop = new QRadioButton(tr("&Stop the import at the first one"), errors);
  rbStop->setObjectName("rbStop");
  auto *group = new QButtonGroup(this);
  for (QRadioButton *b : {rbAsk, rbSkip, rbStop}) group->addButton(b);
  chkKeepRows = new QCheckBox(tr("&Keep the rows imported before a record that ends the import "
                                 "(otherwise nothing is stored)"),
                              errors);
  chkKeepRows->setObjectName("chkKeepRows");
  auto *errorsLayout = new QVBoxLayout(errors);
  errorsLayout->addWidget(rbAsk);
  errorsLayout->addWidget(rbSkip);
  errorsLayout->addWidget(rbStop);
  errorsLayout->addWidget(chkKeepRows);

  edtTraceFile = new QLineEdit(this);
  edtTraceFile->setObjectName("edtTraceFile");
  edtTraceFile->setPlaceholderText(tr("(no trace file)"));
  btnTraceFile = new QPushButton(tr("B&rowse..."), this);
  btnTraceFile->setObjectName("btnTraceFile");
  auto *trace = new QHBoxLayout;
  trace->addWidget(edtTraceFile, 1);
  trace->addWidget(btnTraceFile);

  edtSaveName = new QLineEdit(this);
  edtSaveName->setObjectName("edtSaveName");
  btnSaveSetting = new QPushButton(tr("Sa&ve Setting"), this);
  btnSaveSetting->setObjectName("btnSaveSetting");
  auto *save = new QHBoxLayout;
  save->addWidget(edtSaveName, 1);
  save->addWidget(btnSaveSetting);

  auto *form = new QFormLayout;
  form->addRow(tr("Error trace file:"), trace);
  form->addRow(tr("Save this setting as:"), save);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(errors);
  layout->addLayout(form);
  layout->addStretch();

  connect(btnTraceFile, &QPushButton::clicked, this, [this] {
    // An existing file can be picked without the overwrite question. The path is shown with the
    // platform's separators, and Store turns them back to '/'.
    const QString file = QFileDialog::getSaveFileName(this, tr("Error trace file"), edtTraceFile->text(),
                                                      tr("Text files (*.txt *.log);;All files (*)"), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (!file.isEmpty()) edtTraceFile->setText(QDir::toNativeSeparators(file));
  });
  connect(btnSaveSetting, &QPushButton::clicked, this, &TImportOptionsPage::SaveSetting);
  // Once the import starts there is no way back.
  setCommitPage(true);
  setButtonText(QWizard::CommitButton, tr("&Import"));
}

void TImportOptionsPage::Load(const TImportSettings &s) {
  rbAsk->setChecked(s.errors == TImportErrorPolicy::Ask);
  rbSkip->setChecked(s.errors == TImportErrorPolicy::Skip);
  rbStop->setChecked(s.errors == TImportErrorPolicy::Stop);
  chkKeepRows->setChecked(s.keepRowsBeforeError);
  edtTraceFile->setText(QDir::toNativeSeparators(s.traceFile));
}

void TImportOptionsPage::Store(TImportSettings &s) const {
  // With no button checked, as before the first Load, the policy is Ask.
  s.errors = rbSkip->isChecked() ? TImportErrorPolicy::Skip
             : rbStop->isChecked() ? TImportErrorPolicy::Stop
                                   : TImportErrorPolicy::Ask;
  s.keepRowsBeforeError = chkKeepRows->isChecked();
  // The trace path is stored trimmed with '/' separators; an empty field stores an empty path.
  s.traceFile = QDir::fromNativeSeparators(edtTraceFile->text().trimmed());
}

void TImportOptionsPage::initializePage() { Load(wizard_.Settings()); }

// Store runs before the checks, so the wizard's settings take the page's values even when saving
// is then refused.
bool TImportOptionsPage::SaveSetting() {
  Store(wizard_.Settings());
  const QString name = edtSaveName->text().trimmed();
  if (name.isEmpty()) {
    TMessageDlg::Warning(tr("Type a name for the setting first."), this);
    return false;
  }
  // A name with a slash or backslash is refused before the store is reached.
  if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
    TMessageDlg::Warning(tr("A setting's name cannot hold \"/\" or \"\\\"."), this);
    return false;
  }
  // An existing name is found ignoring case, so typing "Prices" asks before replacing "prices";
  // declining returns false with no further message.
  if (TImportSettingsStore::Names(wizard_.Target()).contains(name, Qt::CaseInsensitive) &&
      !TMessageDlg::Confirm(tr("Replace the saved setting \"%1\"?").arg(name), this))
    return false;
  if (!TImportSettingsStore::Save(wizard_.Target(), name, wizard_.Settings())) {
    TMessageDlg::Error(tr("The setting cannot be saved."), this);
    return false;
  }
  // The source page's list of saved settings is refreshed after each successful save.
  wizard_.Source()->RefreshSavedSettings();
  TMessageDlg::Information(tr("The setting \"%1\" has been saved.").arg(name), this);
  return true;
}

// Always true: the page's values are stored for the import, and nothing here can keep the wizard
// from going on.
bool TImportOptionsPage::validatePage() {
  Store(wizard_.Settings());
  return true;
}
