/*
 * Edits one freight range in a dialog of three stacked pages with five spin boxes each, one page
 * per mode; only the mode's page is shown, loaded and read. When editing, the constructor fills
 * that page from the freight table's current row. AcceptRange puts the table in edit state, checks
 * the typed minimum and maximum against the mode's other ranges, and on success appends when
 * adding and writes the row. Posting is left to the caller.
 */
#include "TfrmFreight.h"

#include "TMessageDlg.h"
#include "TdmTables.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace kelvo::admin;

namespace {
// fmWeight maps to page 1 and fmPercentage to page 2; any other mode uses page 0.
int pageOf(int mode) { return mode == fmWeight ? 1 : mode == fmPercentage ? 2 : 0; }
} // namespace

TfrmFreight::TfrmFreight(TdmTables &tables, int mode, bool editing, QWidget *parent)
    : QDialog(parent), m_tables(tables), m_mode(mode), m_editing(editing), m_page(pageOf(mode)) {
  setObjectName("frmFreight");
  auto *v = new QVBoxLayout(this);
  pcPages = new QStackedWidget(this);
  pcPages->setObjectName("pcPages");
  // All three pages are built whatever the mode, but only m_page is used afterwards.
  for (int p = 0; p < 3; ++p) {
    auto *page = new QWidget(pcPages);
    auto *form = new QFormLayout(page);
    m_titles[p] = new QLabel(page);
    QFont f = m_titles[p]->font();
    f.setBold(true);
    m_titles[p]->setFont(f);
    form->addRow(m_titles[p]);
    for (int i = 0; i < 5; ++i) {
      m_labels[p][i] = new QLabel(page);
      m_values[p][i] = new QDoubleSpinBox(page);
      m_values[p][i]->setObjectName(QStringLiteral("seValue%1").arg(i));
      // Default range 0 to 1e9 for every value.
      m_values[p][i]->setRange(0, 1e9);
      // Values on the percentage page from index 2 up use 3 decimals; every other field uses 2.
      m_values[p][i]->setDecimals(p == 1 && i < 2 ? 2 : (p == 2 && i >= 2 ? 3 : 2));
      // The percentage page's local, domestic and international values are capped at 100.
      if (p == 2 && i >= 2) m_values[p][i]->setRange(0, 100);
      form->addRow(m_labels[p][i], m_values[p][i]);
    }
    pcPages->addWidget(page);
  }
  pcPages->setCurrentIndex(m_page);
  v->addWidget(pcPages);
  btnBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  v->addWidget(btnBox);
  connect(btnBox, &QDialogButtonBox::accepted, this, &TfrmFreight::AcceptRange);
  connect(btnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Loading happens after the pages exist and fills only m_page's boxes.
  if (editing) SetValues(ReadFreightRange(*tables.tblFreightRanges, mode));
  RetranslateUi();
}

void TfrmFreight::RetranslateUi() {
  setWindowTitle(tr("Add/Modify Freight"));
  m_titles[0]->setText(tr("Charge Based on SubTotal amounts"));
  m_titles[1]->setText(tr("Charge Based on Product Weights"));
  m_titles[2]->setText(tr("Charge Based on SubTotal %"));
  const QString amounts[5] = {tr("Min Amount"), tr("Max Amount"), tr("Local Amount"), tr("Domestic Amount"),
                              tr("International Amount")};
  for (int p = 0; p < 3; ++p)
    for (int i = 0; i < 5; ++i) m_labels[p][i]->setText(amounts[i]);
  // These labels override the generic ones on the weight and percentage pages.
  m_labels[1][0]->setText(tr("Min Weight Amount"));
  m_labels[1][1]->setText(tr("Max Weight Amount"));
  m_labels[2][2]->setText(tr("Local %"));
  m_labels[2][3]->setText(tr("Domestic %"));
  m_labels[2][4]->setText(tr("International %"));
}

void TfrmFreight::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

// index must be 0 to 4; it is not checked.
QDoubleSpinBox *TfrmFreight::Value(int index) const { return m_values[m_page][index]; }

void TfrmFreight::SetValues(const TFreightRangeValues &v) {
  const double values[5] = {v.minimum, v.maximum, v.local, v.domestic, v.international};
  for (int i = 0; i < 5; ++i) m_values[m_page][i]->setValue(values[i]);
}

TFreightRangeValues TfrmFreight::Values() const {
  return {Value(0)->value(), Value(1)->value(), Value(2)->value(), Value(3)->value(), Value(4)->value()};
}

void TfrmFreight::AcceptRange() {
  kelvo::Table &ranges = *m_tables.tblFreightRanges;
  const TFreightRangeValues v = Values();
  try {
    // While the row being edited is in edit state, the check leaves it out.
    if (m_editing && ranges.State() == kelvo::DataSetState::Browse) ranges.Edit();
    // Only minimum and maximum are checked; the three charges are not.
    const TFreightCheck check = CheckFreightRange(m_tables, m_mode, v.minimum, v.maximum);
    if (check != TFreightCheck::Ok) {
      // Cancel undoes the Edit started above; when adding, nothing has been appended yet, so there
      // is nothing to undo.
      if (m_editing) ranges.Cancel();
      const QString message = FreightCheckMessage(check);
      // An overlap is shown as a warning, any other refusal as information, and the dialog stays
      // open.
      if (check == TFreightCheck::Overlap) TMessageDlg::Warning(message, this);
      else TMessageDlg::Information(message, this);
      return;
    }
    // Append happens only after the check passes, so a refused range never leaves an empty row.
    if (!m_editing) ranges.Append();
    WriteFreightRange(ranges, m_mode, v);
  } catch (const kelvo::TableError &e) {
    // A failed write or append is rolled back so the table returns to Browse.
    if (ranges.State() != kelvo::DataSetState::Browse) ranges.Cancel();
    TMessageDlg::ShowTableError(e, this);
    return;
  }
  // Reached only after the row has been written.
  accept();
}
