#pragma once
// The "Import Data" wizard: source, text format, field mapping with append or update, error handling with
// the trace and saved settings, then the import itself with its progress and summary. The pages edit one
// TImportSettings; the import runs in the core (TCatalogueImport) on the catalogue window's tables, so the
// table rules apply to every row. The setting last used is loaded when the wizard opens.
#include "TCatalogueImport.h"
#include "TImportSettings.h"

#include <QWizard>

class TCatalogueSession;
class TImportSourcePage;
class TImportFormatPage;
class TImportMappingPage;
class TImportOptionsPage;
class TImportRunPage;

class TfrmImport : public QWizard {
  Q_OBJECT
public:
  enum PageId { SourcePage, FormatPage, MappingPage, OptionsPage, RunPage };

  TfrmImport(TCatalogueSession &session, TImportTarget target, QWidget *parent = nullptr);
  ~TfrmImport() override;

  TImportTarget Target() const { return target_; }
  TCatalogueSession &Session() const { return session_; }
  TCatalogueImport &Import() { return import_; }
  TImportSettings &Settings() { return settings_; }

  // Takes a whole setting (a saved one, or the last used): the current page shows it at once, the others
  // when they are visited.
  void LoadSettings(const TImportSettings &settings);
  // The source fields of the current settings; raises TImportSourceError.
  QStringList SourceFields();
  // Whether the import ran (and its summary was shown).
  bool Imported() const { return imported_; }
  void SetImported(bool imported) { imported_ = imported; }

  TImportSourcePage *Source() const { return source_; }
  TImportFormatPage *Format() const { return format_; }
  TImportMappingPage *Mapping() const { return mapping_; }
  TImportOptionsPage *Options() const { return options_; }
  TImportRunPage *Run() const { return run_; }

public slots:
  void reject() override;

private:
  TCatalogueSession &session_;
  TImportTarget target_;
  TCatalogueImport import_;
  TImportSettings settings_;
  bool imported_ = false;
  TImportSourcePage *source_;
  TImportFormatPage *format_;
  TImportMappingPage *mapping_;
  TImportOptionsPage *options_;
  TImportRunPage *run_;
};

// Shows the wizard modally on the open catalogue; true when an import ran. A product import into a
// catalogue without categories is refused before the wizard opens.
bool ShowImportWizard(QWidget *parent, TCatalogueSession &session, TImportTarget target);
// Registers the two imports with the catalogue window.
void RegisterImportWindows();
