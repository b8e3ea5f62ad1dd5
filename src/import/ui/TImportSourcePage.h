#pragma once
// The wizard's first page: saved settings (load, delete), the kind of source, the file or ODBC connection
// and the table of a database source.
#include "TImportSettings.h"

#include <QWizardPage>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TfrmImport;

class TImportSourcePage : public QWizardPage {
  Q_OBJECT
public:
  explicit TImportSourcePage(TfrmImport &wizard);

  void Load(const TImportSettings &s);
  void Store(TImportSettings &s) const;
  bool validatePage() override;
  bool isComplete() const override;
  int nextId() const override;

  QComboBox *cbSavedSettings, *cbSourceKind, *cbTable;
  QLineEdit *edtSource, *edtConnection, *edtPassword;
  QPushButton *btnLoadSetting, *btnDeleteSetting, *btnBrowse, *btnListTables;

  // Fills the saved-settings list again (after a save on the options page).
  void RefreshSavedSettings();

private:
  void KindChanged();
  void BrowseForSource();
  void ListTables();
  void LoadSavedSetting();
  void DeleteSavedSetting();
  TImportSourceKind Kind() const;

  TfrmImport &wizard_;
  QLabel *lblSource, *lblConnection, *lblPassword, *lblTable;
};
