#include "TfrmImport.h"

#include "TCatalogueSession.h"
#include "TCatalogueWindows.h"
#include "TImportFormatPage.h"
#include "TImportMappingPage.h"
#include "TImportOptionsPage.h"
#include "TImportRunPage.h"
#include "TImportSettingsStore.h"
#include "TImportSourcePage.h"
#include "TdmTables.h"

#include <QAbstractButton>

TfrmImport::TfrmImport(TCatalogueSession &session, TImportTarget target, QWidget *parent)
    : QWizard(parent), session_(session), target_(target), import_(session.Tables()) {
  setObjectName("frmImport");
  setWindowTitle(tr("Import Data"));
  setWizardStyle(QWizard::ClassicStyle);
  setOption(QWizard::NoBackButtonOnLastPage, true);
  setOption(QWizard::NoCancelButtonOnLastPage, false);
  // The wizard's own buttons carry the program's translations, not only Qt's.
  setButtonText(QWizard::BackButton, tr("< &Back"));
  setButtonText(QWizard::NextButton, tr("&Next >"));
  setButtonText(QWizard::FinishButton, tr("&Finish"));
  setButtonText(QWizard::CancelButton, tr("Cancel"));
  source_ = new TImportSourcePage(*this);
  format_ = new TImportFormatPage(*this);
  mapping_ = new TImportMappingPage(*this);
  options_ = new TImportOptionsPage(*this);
  run_ = new TImportRunPage(*this);
  setPage(SourcePage, source_);
  setPage(FormatPage, format_);
  setPage(MappingPage, mapping_);
  setPage(OptionsPage, options_);
  setPage(RunPage, run_);
  setStartId(SourcePage);
  resize(720, 560);
  // The setting last used comes back when the wizard opens.
  if (const std::optional<TImportSettings> last = TImportSettingsStore::LoadLast(target)) LoadSettings(*last);
  // Once the import has run, Cancel is gone: Finish closes.
  connect(run_, &TImportRunPage::ImportFinished, this, [this] { button(QWizard::CancelButton)->setEnabled(false); });
}

TfrmImport::~TfrmImport() = default;

void TfrmImport::LoadSettings(const TImportSettings &settings) {
  settings_ = settings;
  settings_.odbcPassword.clear();
  source_->Load(settings_);
  if (currentPage() && currentPage() != source_) {
    // Any later page shows the setting when it is visited next; the one on screen shows it now.
    if (currentPage() == format_) format_->initializePage();
    else if (currentPage() == mapping_) mapping_->initializePage();
    else if (currentPage() == options_) options_->initializePage();
  }
}

QStringList TfrmImport::SourceFields() {
  return TCatalogueImport::OpenSource(settings_, target_)->FieldNames();
}

void TfrmImport::reject() {
  // While the import runs, Cancel stops it between two rows; the summary tells what was kept.
  if (run_->Running()) {
    run_->RequestCancel();
    return;
  }
  QWizard::reject();
}

bool ShowImportWizard(QWidget *parent, TCatalogueSession &session, TImportTarget target) {
  if (!session.IsOpen()) return false;
  TdmTables &tables = session.Tables();
  if (target == TImportTarget::Products && tables.CategoryTree()->Count() == 0) {
    tables.ShowMessage(kelvo::MessageKind::Information, TCatalogueImport::CategoryRequiredText());
    return false;
  }
  TfrmImport wizard(session, target, parent);
  wizard.exec();
  return wizard.Imported();
}

void RegisterImportWindows() {
  TCatalogueWindows::ImportProducts = [](QWidget *parent, TCatalogueSession &session) {
    return ShowImportWizard(parent, session, TImportTarget::Products);
  };
  TCatalogueWindows::ImportCategories = [](QWidget *parent, TCatalogueSession &session) {
    return ShowImportWizard(parent, session, TImportTarget::Categories);
  };
}
