/*
 * Edits the tax categories and the freight tax. TTaxGridModel shows the TaxName, Dom and Int
 * columns of tblTaxes and writes edits straight to that table. A name edit is checked by
 * CheckTaxName and can also be applied to the products that use the old name. TTaxationPage holds
 * that grid with Add and Delete buttons, and freight tax boxes that go through LoadFrom and
 * StoreTo. Grid changes reach the page as Edited, which is forwarded as Modified.
 */
#include "TTaxationPage.h"

#include "TMessageDlg.h"
#include "TTallyshop_2.h"
#include "TTaxRules.h"
#include "TdmTables.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace kelvo::admin;

TTaxGridModel::TTaxGridModel(TdmTables &tables, QWidget *owner)
    : kelvo::TableModel(tables.tblTaxes, {"TaxName", "Dom", "Int"}, owner), m_tables(tables), m_owner(owner) {
  SetEditable(true);
}

bool TTaxGridModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  // Only EditRole writes are handled; any other role or an invalid index changes nothing.
  if (!index.isValid() || role != Qt::EditRole) return false;
  kelvo::Table &taxes = *GetTable();
  try {
    // value() returns 0 for a row outside the view.
    const qint64 rowId = taxes.ViewRowIds().value(index.row());
    // Rate columns go to the base model with no extra checks.
    if (index.column() != ColumnOf("TaxName")) {
      if (!kelvo::TableModel::setData(index, value, role)) return false;
      emit Edited();
      return true;
    }
    const QString name = value.toString().trimmed();
    const QString old = taxes.RecordAt(index.row()).Value("TaxName").toString();
    // The name is trimmed before the comparison, so "GST " over "GST" counts as no change and
    // emits nothing.
    if (name == old) return false;
    // A non-empty result is the refusal message; the user sees it and the edit is dropped.
    const QString refusal = CheckTaxName(m_tables, name, rowId);
    if (!refusal.isEmpty()) {
      TMessageDlg::Warning(refusal, m_owner);
      return false;
    }
    // For example, renaming "GST" to "VAT" while 3 products use "GST" asks a question. Cancel
    // drops the edit, No renames only the tax row, and Yes also renames the tax in those 3
    // products.
    const int using_ = ProductsUsingTax(m_tables, old);
    bool renameProducts = false;
    if (using_ > 0) {
      const QMessageBox::StandardButton answer = TMessageDlg::AskYesNoCancel(
          tr("%n product(s) use the tax category '%1'. Rename the tax in those products as well?", nullptr, using_)
              .arg(old),
          m_owner);
      if (answer == QMessageBox::Cancel) return false;
      renameProducts = answer == QMessageBox::Yes;
    }
    if (!kelvo::TableModel::setData(index, name, role)) return false;
    // Products are renamed only after the tax row was written.
    if (renameProducts) RenameTaxInProducts(m_tables, old, name);
    emit Edited();
    return true;
  } catch (const kelvo::TableError &e) {
    // If a table error leaves the table in an editing state, that edit is cancelled before the
    // error is shown. An Abort is cancelled the same way without a message; both paths return
    // false.
    if (taxes.State() != kelvo::DataSetState::Browse) taxes.Cancel();
    TMessageDlg::ShowTableError(e, m_owner);
  } catch (const kelvo::Abort &) {
    if (taxes.State() != kelvo::DataSetState::Browse) taxes.Cancel();
  }
  return false;
}

namespace {
QVariant RecordValue(const kelvo::TableModel &m, int row, const char *field) {
  return m.GetTable()->RecordAt(row).Value(field);
}
} // namespace

TTaxationPage::TTaxationPage(TAdminContext &context, QWidget *parent) : TAdminPage(pgTaxation, context, parent) {
  model = new TTaxGridModel(context.tables, this);
  grdTaxes = new QTableView(this);
  grdTaxes->setObjectName("grdTaxes");
  grdTaxes->setModel(model);
  grdTaxes->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdTaxes->setSelectionMode(QAbstractItemView::SingleSelection);
  grdTaxes->horizontalHeader()->setStretchLastSection(true);
  // The name column stretches with the view, and the last column also fills the remaining width.
  grdTaxes->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  grdTaxes->verticalHeader()->hide();
  Body()->addWidget(grdTaxes, 1);
  auto *buttons = new QHBoxLayout;
  btnAdd = new QPushButton(this);
  btnAdd->setObjectName("btnAdd");
  btnDelete = new QPushButton(this);
  btnDelete->setObjectName("btnDelete");
  buttons->addWidget(btnAdd);
  buttons->addWidget(btnDelete);
  buttons->addStretch(1);
  Body()->addLayout(buttons);
  gbFreightTax = new QGroupBox(this);
  auto *form = new QFormLayout(gbFreightTax);
  lblNote = new QLabel(gbFreightTax);
  form->addRow(lblNote);
  seDomesticFreightTax = new QDoubleSpinBox(gbFreightTax);
  seDomesticFreightTax->setObjectName("seDomesticFreightTax");
  seInternationalFreightTax = new QDoubleSpinBox(gbFreightTax);
  seInternationalFreightTax->setObjectName("seInternationalFreightTax");
  // Both freight rates run from 0 to 100 with two decimals and a "%" suffix.
  for (QDoubleSpinBox *s : {seDomesticFreightTax, seInternationalFreightTax}) {
    s->setRange(0, 100);
    s->setDecimals(2);
    s->setSuffix(QStringLiteral(" %"));
  }
  lblDomestic = new QLabel(gbFreightTax);
  lblInternational = new QLabel(gbFreightTax);
  form->addRow(lblDomestic, seDomesticFreightTax);
  form->addRow(lblInternational, seInternationalFreightTax);
  Body()->addWidget(gbFreightTax);
  AddUpdateServerButton();
  connect(model, &TTaxGridModel::Edited, this, &TAdminPage::Modified);
  connect(btnAdd, &QPushButton::clicked, this, &TTaxationPage::AddTaxRate);
  connect(btnDelete, &QPushButton::clicked, this, &TTaxationPage::DeleteTaxRate);
  Watch(seDomesticFreightTax);
  Watch(seInternationalFreightTax);
  RetranslateUi();
}

void TTaxationPage::RetranslateUi() {
  model->SetHeader("TaxName", tr("Tax Name"));
  model->SetHeader("Dom", tr("Domestic %"));
  model->SetHeader("Int", tr("International %"));
  btnAdd->setText(tr("Add"));
  btnDelete->setText(tr("Delete"));
  gbFreightTax->setTitle(tr("Tax on Freight "));
  lblNote->setText(tr("Enter the tax percentage to be charged on freight"));
  lblDomestic->setText(tr("Domestic"));
  lblInternational->setText(tr("International"));
}

void TTaxationPage::LoadFrom(const TTallyshop_2 &s) {
  seDomesticFreightTax->setValue(s.Taxation()->DomesticFreightTax());
  seInternationalFreightTax->setValue(s.Taxation()->InternationalFreightTax());
}

void TTaxationPage::StoreTo(TTallyshop_2 &s) const {
  s.Taxation()->SetDomesticFreightTax(seDomesticFreightTax->value());
  s.Taxation()->SetInternationalFreightTax(seInternationalFreightTax->value());
}

void TTaxationPage::AddTaxRate() {
  kelvo::Table &taxes = *Context().tables.tblTaxes;
  // An inactive table leaves the button without effect.
  if (!taxes.Active()) return;
  // A tax is known by its name, so the row is added with one.
  bool ok = false;
  const QString name =
      QInputDialog::getText(this, tr("Add Tax Category"), tr("Tax Name"), QLineEdit::Normal, QString(), &ok).trimmed();
  // Cancelling the dialog adds nothing. An empty name with OK still goes to CheckTaxName before
  // any row is appended.
  if (!ok) return;
  const QString refusal = CheckTaxName(Context().tables, name, 0);
  if (!refusal.isEmpty()) {
    TMessageDlg::Warning(refusal, this);
    return;
  }
  try {
    // The new row starts with both rates at 0. Any table error cancels the append and shows the
    // error.
    taxes.Append();
    taxes.SetValue("TaxName", name);
    taxes.SetValue("Dom", 0);
    taxes.SetValue("Int", 0);
    taxes.Post();
  } catch (const kelvo::TableError &e) {
    taxes.Cancel();
    TMessageDlg::ShowTableError(e, this);
    return;
  }
  // Finds the posted row in view order and focuses its Dom cell so the rate can be typed next.
  const int row = taxes.ViewRowIds().indexOf(taxes.RowId());
  grdTaxes->setCurrentIndex(model->index(row, 1));
  emit Modified();
}

void TTaxationPage::DeleteTaxRate() {
  kelvo::Table &taxes = *Context().tables.tblTaxes;
  const int row = grdTaxes->currentIndex().row();
  // Nothing happens without an active, non-empty table and a current grid row (-1 when none).
  if (!taxes.Active() || taxes.IsEmpty() || row < 0) return;
  const QString name = RecordValue(*model, row, "TaxName").toString();
  QString question = tr("Are you sure you want to remove this tax category?");
  const int using_ = ProductsUsingTax(Context().tables, name);
  // This path only adds the product count to the question, for example "3 product(s) use the tax
  // category 'GST'."; no product is changed here.
  if (using_ > 0)
    question += "\r\n\r\n" + tr("%n product(s) use the tax category '%1'.", nullptr, using_)
                                 .arg(name);
  if (!TMessageDlg::Confirm(question, this)) return;
  try {
    // The view row is turned into a row id and the table is moved to it before Delete.
    taxes.GotoRowId(taxes.ViewRowIds().value(row));
    taxes.Delete();
  } catch (const kelvo::TableError &e) {
    TMessageDlg::ShowTableError(e, this);
    return;
  }
  emit Modified();
}
