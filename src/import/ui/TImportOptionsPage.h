#pragma once
// The wizard's options page: what happens to rows with errors, whether rows stored before an error that
// ends the import are kept, the trace file, and saving the whole setting under a name.
#include "TImportSettings.h"

#include <QWizardPage>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TfrmImport;

class TImportOptionsPage : public QWizardPage {
  Q_OBJECT
public:
  explicit TImportOptionsPage(TfrmImport &wizard);

  void Load(const TImportSettings &s);
  void Store(TImportSettings &s) const;
  void initializePage() override;
  bool validatePage() override;

  QRadioButton *rbAsk, *rbSkip, *rbStop;
  QCheckBox *chkKeepRows;
  QLineEdit *edtTraceFile, *edtSaveName;
  QPushButton *btnTraceFile, *btnSaveSetting;

  // Saves the wizard's setting under the name typed; false (after a message) when it cannot.
  bool SaveSetting();

private:
  TfrmImport &wizard_;
};
