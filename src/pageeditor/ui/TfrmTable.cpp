/*
 * Builds the Insert Table dialog from three grouped forms and reads its widgets back as a
 * TTableParams. The constructor gives each spin box its range and starting value through the Spin
 * helper: 4 rows, 5 columns, 100 % width, border 1, padding 1 and spacing 1, with No Wrap checked.
 * Params only copies the current values out, so it can be called after the dialog has closed.
 */
#include "TfrmTable.h"

#include "DialogButtons.h"

#include "TColorBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kelvo::pageeditor {
namespace {
// The range is set before the value, so the value is checked against the new range and not against
// QSpinBox's default 0 to 99. For example, a width of 100 would otherwise be cut to 99.
QSpinBox *Spin(int min, int max, int value, const QString &name, QWidget *parent) {
  auto *s = new QSpinBox(parent);
  s->setRange(min, max);
  s->setValue(value);
  s->setObjectName(name);
  return s;
}
} // namespace

TfrmTable::TfrmTable(QWidget *parent) : QDialog(parent) {
  setWindowTitle(tr("Table Properties"));
  setObjectName(QStringLiteral("frmTable"));
  auto *layout = new QVBoxLayout(this);

  auto *table = new QGroupBox(tr("Table"), this);
  auto *tf = new QFormLayout(table);
  tf->addRow(tr("Rows:"), edtRows = Spin(1, 1000, 4, "edtRows", table));
  tf->addRow(tr("Cols:"), edtCols = Spin(1, 100, 5, "edtCols", table));
  // Width is a percentage from 1 to 100, as the suffix shows.
  tf->addRow(tr("Width:"), edtWidth = Spin(1, 100, 100, "edtWidth", table));
  edtWidth->setSuffix(QStringLiteral(" %"));
  tf->addRow(tr("Border:"), edtBorder = Spin(0, 100, 1, "edtBorder", table));
  layout->addWidget(table);

  auto *cells = new QGroupBox(tr("Cells"), this);
  auto *cf = new QFormLayout(cells);
  cf->addRow(tr("Background Color:"), cbCellColor = new TColorBox(cells));
  cbCellColor->setObjectName(QStringLiteral("cbCellColor"));
  cf->addRow(tr("Caption:"), edtCaption = new QLineEdit(cells));
  edtCaption->setObjectName(QStringLiteral("edtCaption"));
  chkNoWrap = new QCheckBox(tr("No Wrap"), cells);
  chkNoWrap->setObjectName(QStringLiteral("chkNoWrap"));
  chkNoWrap->setChecked(true);
  // The empty label puts the check box in the field column, under the other fields.
  cf->addRow(QString(), chkNoWrap);
  layout->addWidget(cells);

  auto *spacing = new QGroupBox(tr("Padding and Spacing"), this);
  auto *sf = new QFormLayout(spacing);
  sf->addRow(tr("Padding:"), edtPadding = Spin(0, 100, 1, "edtPadding", spacing));
  sf->addRow(tr("Spacing:"), edtSpacing = Spin(0, 100, 1, "edtSpacing", spacing));
  layout->addWidget(spacing);

  AddOkCancelButtons(this, layout);
}

TTableParams TfrmTable::Params() const {
  TTableParams p;
  p.NumRows = edtRows->value();
  p.NumCols = edtCols->value();
  p.Width = edtWidth->value();
  p.Border = edtBorder->value();
  p.Padding = edtPadding->value();
  p.Spacing = edtSpacing->value();
  // The colour is passed on as TColorBox::Color returns it, with no default filled in when none
  // was chosen.
  p.CellColor = cbCellColor->Color();
  p.Caption = edtCaption->text();
  p.NoWrap = chkNoWrap->isChecked();
  return p;
}

} // namespace kelvo::pageeditor
