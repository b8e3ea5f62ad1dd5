#pragma once
// The wizard's text-format page: delimiter and quote of delimited text, the columns of fixed-width text,
// the character set (of ".dbf" files too), whether the first line names the fields, the decimal and
// thousands separators, and a preview of the first records as the import will read them.
#include "TImportSettings.h"

#include <QWizardPage>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TfrmImport;

class TImportFormatPage : public QWizardPage {
  Q_OBJECT
public:
  explicit TImportFormatPage(TfrmImport &wizard);

  void Load(const TImportSettings &s);
  void Store(TImportSettings &s) const;
  void initializePage() override;
  bool validatePage() override;

  QComboBox *cbDelimiter, *cbQuote, *cbEncoding, *cbDecimal, *cbThousands;
  QCheckBox *chkHeaderRow;
  QTableWidget *tblColumns, *tblPreview;
  QPushButton *btnColumnsFromHeader, *btnAddColumn, *btnRemoveColumn;
  QLabel *lblPreviewProblem;

  // Reads the first records again with what the page shows.
  void RefreshPreview();

private:
  void ShowKind();
  void ColumnsFromHeader();
  QList<TFixedColumn> Columns() const;
  void SetColumns(const QList<TFixedColumn> &columns);

  TfrmImport &wizard_;
  bool loading_ = false;
  QWidget *delimitedBox_, *fixedBox_;
};
