#pragma once
// Insert Table: rows, columns, width, border, cell colour, caption, wrapping, padding and spacing.
#include "TTableParams.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace kelvo::pageeditor {

class TColorBox;

class TfrmTable : public QDialog {
  Q_OBJECT
public:
  explicit TfrmTable(QWidget *parent = nullptr);
  TTableParams Params() const;

  QSpinBox *edtRows, *edtCols, *edtWidth, *edtBorder, *edtPadding, *edtSpacing;
  TColorBox *cbCellColor;
  QLineEdit *edtCaption;
  QCheckBox *chkNoWrap;
};

} // namespace kelvo::pageeditor
