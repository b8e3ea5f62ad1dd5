/*
 * Edits how freight is charged: one of five modes, three initial shipping charges and, for modes
 * with ranges, a grid over the shared freight-ranges table with Add, Edit and Delete. The combo
 * index is the mode minus one. Every mode change goes through ModeChanged, which sets the grid
 * title, hides columns, passes the mode to FilterFreightRanges and shows the grid and buttons only
 * when HasRanges is true. Range edits are posted to the table at once and emit Modified. The mode
 * and charges reach the settings only through StoreTo.
 */
#include "TFreightPage.h"

#include "TFreightRanges.h"
#include "TMessageDlg.h"
#include "TTallyshop_2.h"
#include "TableModel.h"
#include "TdmTables.h"
#include "TfrmFreight.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace kelvo::admin;

namespace {
// Every field a freight-range grid may show; a mode shows five of them.
const QStringList kAllFields = {"Minimum",        "Maximum",         "MinWeight",          "MaxWeight",
                                "AmountLocal",    "AmountDomestic",  "AmountInternational", "WeightLocal",
                                "WeightDomestic", "WeightInternational", "PercentageLocal", "PercentageDomestic",
                                "PercentageInternational"};
} // namespace

TFreightPage::TFreightPage(TAdminContext &context, QWidget *parent) : TAdminPage(pgFreight, context, parent) {
  lblMode = new QLabel(this);
  lblMode->setWordWrap(true);
  cbFreightMode = new QComboBox(this);
  cbFreightMode->setObjectName("cbFreightMode");
  // The five items start empty and get their texts from RetranslateUi. Item i stands for mode i +
  // 1.
  for (int i = 0; i < 5; ++i) cbFreightMode->addItem(QString());
  Body()->addWidget(lblMode);
  Body()->addWidget(cbFreightMode);
  gbInitial = new QGroupBox(this);
  auto *initial = new QFormLayout(gbInitial);
  seLocal = new QDoubleSpinBox(gbInitial);
  seLocal->setObjectName("seLocal");
  seDomestic = new QDoubleSpinBox(gbInitial);
  seDomestic->setObjectName("seDomestic");
  seInternational = new QDoubleSpinBox(gbInitial);
  seInternational->setObjectName("seInternational");
  lblLocal = new QLabel(gbInitial);
  lblDomestic = new QLabel(gbInitial);
  lblInternational = new QLabel(gbInitial);
  for (QDoubleSpinBox *s : {seLocal, seDomestic, seInternational}) {
    // The charges accept 0 to 1e9 with two decimals; QDoubleSpinBox clamps loaded values that fall
    // outside this range.
    s->setRange(0, 1e9);
    s->setDecimals(2);
  }
  initial->addRow(lblLocal, seLocal);
  initial->addRow(lblDomestic, seDomestic);
  initial->addRow(lblInternational, seInternational);
  Body()->addWidget(gbInitial);
  lblModeTitle = new QLabel(this);
  lblModeTitle->setObjectName("lblModeTitle");
  QFont f = lblModeTitle->font();
  f.setBold(true);
  lblModeTitle->setFont(f);
  Body()->addWidget(lblModeTitle);
  // The model covers all thirteen fields in kAllFields order, so grid column c is kAllFields[c].
  // ModeChanged depends on this to hide columns by index.
  model = new kelvo::TableModel(context.tables.tblFreightRanges, kAllFields, this);
  grdRanges = new QTableView(this);
  grdRanges->setObjectName("grdRanges");
  grdRanges->setModel(model);
  grdRanges->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdRanges->setSelectionMode(QAbstractItemView::SingleSelection);
  // Cells cannot be edited in place; changes go through the TfrmFreight dialog, which a
  // double-click also opens.
  grdRanges->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdRanges->verticalHeader()->hide();
  grdRanges->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  Body()->addWidget(grdRanges, 1);
  // AddButtonRow returns the buttons in the same order as the names it is given.
  const QList<QPushButton *> buttons = AddButtonRow({"btnAdd", "btnEdit", "btnDelete"});
  btnAdd = buttons[0];
  btnEdit = buttons[1];
  btnDelete = buttons[2];
  AddUpdateServerButton();
  connect(cbFreightMode, &QComboBox::currentIndexChanged, this, &TFreightPage::ModeChanged);
  connect(btnAdd, &QPushButton::clicked, this, &TFreightPage::AddFreightRange);
  connect(btnEdit, &QPushButton::clicked, this, &TFreightPage::EditFreightRange);
  connect(btnDelete, &QPushButton::clicked, this, &TFreightPage::DeleteFreightRange);
  connect(grdRanges, &QTableView::doubleClicked, this, &TFreightPage::EditFreightRange);
  // Only the mode and the three charges are watched. Range changes emit Modified themselves in
  // RunDialog and go through DeleteViewRow on delete.
  for (QWidget *w : {static_cast<QWidget *>(cbFreightMode), static_cast<QWidget *>(seLocal),
                     static_cast<QWidget *>(seDomestic), static_cast<QWidget *>(seInternational)})
    Watch(w);
  RetranslateUi();
}

void TFreightPage::RetranslateUi() {
  lblMode->setText(tr("Select the way that you want freight to be calculated on your web site"));
  const QString modes[5] = {tr("Initial Shipping Charge and Shipping Charges Based on SubTotal"),
                            tr("Initial Shipping Charge and Shipping Charges Per Product"),
                            tr("Initial Shipping Charge and Weight Charges"), tr("Initial Shipping Charge Only"),
                            tr("Initial Shipping Charge and a Percentage of the Subtotal")};
  for (int i = 0; i < 5; ++i) cbFreightMode->setItemText(i, modes[i]);
  gbInitial->setTitle(tr("Initial Shipping Charges"));
  lblLocal->setText(tr("Local"));
  lblDomestic->setText(tr("Domestic"));
  lblInternational->setText(tr("International"));
  model->SetHeader("Minimum", tr("Min Amt"));
  model->SetHeader("Maximum", tr("Max Amt"));
  model->SetHeader("MinWeight", tr("Min Weight"));
  model->SetHeader("MaxWeight", tr("Max Weight"));
  // Amount and weight columns share one header, for example "Local Amt" for both AmountLocal and
  // WeightLocal.
  for (const char *f : {"AmountLocal", "WeightLocal"}) model->SetHeader(f, tr("Local Amt"));
  for (const char *f : {"AmountDomestic", "WeightDomestic"}) model->SetHeader(f, tr("Dom Amt"));
  for (const char *f : {"AmountInternational", "WeightInternational"}) model->SetHeader(f, tr("Int Amt"));
  model->SetHeader("PercentageLocal", tr("Local %"));
  model->SetHeader("PercentageDomestic", tr("Dom %"));
  model->SetHeader("PercentageInternational", tr("Int %"));
  btnAdd->setText(tr("Add"));
  btnEdit->setText(tr("Edit"));
  btnDelete->setText(tr("Delete"));
  // ModeChanged is called again so the mode title under the grid is retranslated as well.
  ModeChanged();
}

// Gives the mode numbered from 1; for example, combo index 2 gives mode 3, the weight charges.
int TFreightPage::Mode() const { return cbFreightMode->currentIndex() + 1; }

void TFreightPage::ModeChanged() {
  const int mode = Mode();
  const QString titles[5] = {tr("Charge Based on SubTotal amounts"), tr("Charge Based on freight amount per product"),
                             tr("Charge Based on Product Weights (Kg)"), tr("Initial Shipping Charge only"),
                             tr("Charge Based on SubTotal Percentage")};
  lblModeTitle->setText(mode >= 1 && mode <= 5 ? titles[mode - 1] : QString());
  const QStringList shown = RangeFields(mode);
  // Hides each column whose field is not in RangeFields(mode). Columns are matched by position in
  // kAllFields.
  for (int c = 0; c < kAllFields.size(); ++c) grdRanges->setColumnHidden(c, !shown.contains(kAllFields[c]));
  Context().tables.FilterFreightRanges(mode);
  // For modes without ranges, the grid and all three buttons are hidden together. RunDialog checks
  // HasRanges again as well.
  const bool ranges = HasRanges(mode);
  for (QWidget *w : {static_cast<QWidget *>(grdRanges), static_cast<QWidget *>(btnAdd),
                     static_cast<QWidget *>(btnEdit), static_cast<QWidget *>(btnDelete)})
    w->setVisible(ranges);
}

// A stored mode outside 1 to 5 shows mode 1. ModeChanged is called directly because
// setCurrentIndex emits nothing when the index does not change.
void TFreightPage::LoadFrom(const TTallyshop_2 &s) {
  const int mode = s.Freight()->FreightMode();
  cbFreightMode->setCurrentIndex(mode >= 1 && mode <= 5 ? mode - 1 : 0);
  ModeChanged();
  seLocal->setValue(s.Freight()->Local());
  seDomestic->setValue(s.Freight()->Domestic());
  seInternational->setValue(s.Freight()->International());
}

void TFreightPage::StoreTo(TTallyshop_2 &s) const {
  s.Freight()->SetFreightMode(Mode());
  s.Freight()->SetLocal(seLocal->value());
  s.Freight()->SetDomestic(seDomestic->value());
  s.Freight()->SetInternational(seInternational->value());
}

// Does nothing unless the table is active and the current mode uses ranges. When editing, the
// table is first moved to the row id behind the selected grid row, using ViewRowIds to map view
// rows to ids. It returns when the table is empty or no row is selected.
void TFreightPage::RunDialog(bool editing) {
  kelvo::Table &ranges = *Context().tables.tblFreightRanges;
  if (!ranges.Active() || !HasRanges(Mode())) return;
  if (editing) {
    const int row = grdRanges->currentIndex().row();
    if (ranges.IsEmpty() || row < 0) return;
    ranges.GotoRowId(ranges.ViewRowIds().value(row));
  }
  TfrmFreight dialog(Context().tables, Mode(), editing, this);
  const bool ok = dialog.exec() == QDialog::Accepted;
  try {
    // A state other than Browse means the dialog left an insert or edit pending. It is posted on
    // OK and cancelled otherwise, so the table never stays in edit mode.
    if (ok && ranges.State() != kelvo::DataSetState::Browse) {
      ranges.Post();
      // After posting, the row is selected again by looking up its row id in the view. If the row
      // is not in the view, indexOf gives -1 and the index is invalid.
      grdRanges->setCurrentIndex(model->index(ranges.ViewRowIds().indexOf(ranges.RowId()), 0));
      emit Modified();
    } else if (ranges.State() != kelvo::DataSetState::Browse) {
      ranges.Cancel();
    }
  } catch (const kelvo::TableError &e) {
    // If posting throws, the pending change is cancelled before the error is shown, and Modified
    // is not emitted.
    if (ranges.State() != kelvo::DataSetState::Browse) ranges.Cancel();
    TMessageDlg::ShowTableError(e, this);
  }
}

void TFreightPage::AddFreightRange() { RunDialog(false); }

void TFreightPage::EditFreightRange() { RunDialog(true); }

void TFreightPage::DeleteFreightRange() {
  // Deletion goes through DeleteViewRow with the selected view row and a confirmation question.
  DeleteViewRow(*Context().tables.tblFreightRanges, grdRanges->currentIndex().row(),
                tr("Are you sure you want to delete this freight range?"));
}
