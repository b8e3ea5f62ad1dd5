#pragma once
// The wizard's field-mapping page: for every field of the target table the source field it takes, or
// "(ignored)"; append, update or both, and the key field rows are matched on.
#include "TImportSettings.h"

#include <QWizardPage>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TfrmImport;

class TImportMappingPage : public QWizardPage {
  Q_OBJECT
public:
  explicit TImportMappingPage(TfrmImport &wizard);

  void Load(const TImportSettings &s);
  void Store(TImportSettings &s) const;
  void initializePage() override;
  bool validatePage() override;
  int nextId() const override;

  QTableWidget *tblMapping;
  QPushButton *btnMapByName, *btnClearMapping;
  QRadioButton *rbAppend, *rbUpdate, *rbAppendUpdate;
  QComboBox *cbKeyField;

  // The combo box of a target field's row.
  QComboBox *SourceFieldBox(const QString &targetField) const;

private:
  void Fill(const QMap<QString, QString> &mapping);
  void ModeChanged();

  TfrmImport &wizard_;
  QStringList targetFields_;
  QStringList sourceFields_;
  QLabel *lblKeyField;
};
