/*
 * Shows a modal chooser listing the catalogue's custom fields, minus those already linked, and
 * returns the chosen ID. The constructor only configures the table object, and it is opened in
 * showEvent on every programmatic show. There the filter is rebuilt from the shared linker table,
 * and the grid model is created once after the first open. Moving the grid's current row moves the
 * table's record, and ShowDescription then shows that record's description and enables OK.
 * ChooseCurrentField stores the ID and accepts, and SelectCustomField wraps construction and exec.
 */
#include "TfrmSelectCustField.h"

#include "TMessageDlg.h"
#include "TableModel.h"
#include "TdmTables.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

using kelvo::TableFilter;

TfrmSelectCustField::TfrmSelectCustField(TdmTables &tables, const QString &catalogueFolder, QWidget *parent)
    : QDialog(parent), m_tables(tables) {
  setObjectName("frmSelectCustField");
  m_fields = std::make_unique<kelvo::Table>();
  m_fields->SetName(QStringLiteral("tblSelectCustomFields"));
  // The folder is concatenated directly, so it must already end with a separator.
  m_fields->SetFileName(catalogueFolder + QStringLiteral("wwwDB/customfields.DB"));
  // Rows come in CustomFieldID order.
  m_fields->SetOrder({QStringLiteral("CustomFieldID")});

  auto *layout = new QVBoxLayout(this);
  grdFields = new QTableView(this);
  grdFields->setObjectName("grdFields");
  grdFields->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdFields->setSelectionMode(QAbstractItemView::SingleSelection);
  grdFields->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdFields->verticalHeader()->hide();
  grdFields->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(grdFields, 1);
  lblDescription = new QLabel(this);
  lblDescription->setObjectName("lblDescription");
  lblDescription->setWordWrap(true);
  lblDescription->setMinimumHeight(40);
  lblDescription->setFrameShape(QFrame::StyledPanel);
  layout->addWidget(lblDescription);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  btnOK = new QPushButton(this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  // OK stays disabled until ShowDescription finds a current record, so Enter on the default button
  // does nothing while the list is empty or the table failed to open.
  btnOK->setEnabled(false);
  btnCancel = new QPushButton(this);
  btnCancel->setObjectName("btnCancel");
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
  connect(btnOK, &QPushButton::clicked, this, &TfrmSelectCustField::ChooseCurrentField);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // A double-click goes through the same enabled check as OK, so it cannot choose from an empty or
  // closed list.
  connect(grdFields, &QTableView::doubleClicked, this, [this] {
    if (btnOK->isEnabled()) ChooseCurrentField();
  });
  resize(420, 360);
  RetranslateUi();
}

TfrmSelectCustField::~TfrmSelectCustField() {
  // The model was built on m_fields.get(), so it goes before the table is closed.
  delete m_model;
  if (m_fields->Active()) m_fields->Close();
}

void TfrmSelectCustField::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // Spontaneous shows, such as restoring a minimized window, are skipped, so the filter and
  // selection are only rebuilt when the dialog is shown by the program.
  if (event->spontaneous()) return;
  // Every field except those linked to the product already (all of them for a product without links).
  if (m_fields->Active()) m_fields->Close();
  // Each link row adds one NotEqual condition, and they are ANDed: links to fields 3 and 7 give
  // ID≠3 AND ID≠7. With no conditions, or an inactive linker table, the empty filter shows every
  // field.
  QList<TableFilter> notLinked;
  if (m_tables.tblCustomFieldsLinker->Active())
    for (const kelvo::TableRecord &link : m_tables.tblCustomFieldsLinker->ReadAll())
      notLinked << TableFilter::Condition("CustomFieldID", kelvo::FilterOp::NotEqual, link.Value("CustomFieldID"));
  m_fields->SetFilter(notLinked.isEmpty() ? TableFilter() : TableFilter::And(notLinked));
  m_fields->SetFiltered(true);
  try {
    m_fields->Open();
  } catch (const kelvo::TableError &e) {
    TMessageDlg::ShowTableError(e, this);
  }
  // The model is made once, after the first open attempt, and reused on later shows.
  if (!m_model) {
    m_model = new kelvo::TableModel(m_fields.get(), {QStringLiteral("CustomFieldID"), QStringLiteral("CustomFieldName")});
    m_model->SetHeader(QStringLiteral("CustomFieldID"), tr("ID"));
    m_model->SetHeader(QStringLiteral("CustomFieldName"), tr("Name"));
    grdFields->setModel(m_model);
    // The selection model only exists after setModel, hence the connection here. The grid row is
    // used directly as the table's record number.
    connect(grdFields->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
      if (i.isValid() && m_fields->Active()) m_fields->SetRecNo(i.row());
      ShowDescription();
    });
  }
  // Selecting row 0 fires currentRowChanged, which positions the record. The call after it still
  // runs for the empty or failed case, where no row is selected.
  if (m_fields->Active() && !m_fields->IsEmpty()) grdFields->selectRow(0);
  ShowDescription();
}

void TfrmSelectCustField::ShowDescription() {
  const bool any = m_fields->Active() && !m_fields->IsEmpty();
  btnOK->setEnabled(any);
  lblDescription->setText(any ? m_fields->Value("CustomFieldDescription").toString() : QString());
}

void TfrmSelectCustField::ChooseCurrentField() {
  if (!m_fields->Active() || m_fields->IsEmpty()) return;
  // The ID is read as a 64-bit value and narrowed to int.
  m_selected = int(m_fields->Value("CustomFieldID").toLongLong());
  accept();
}

int TfrmSelectCustField::SelectCustomField(TdmTables &tables, const QString &catalogueFolder, QWidget *parent) {
  TfrmSelectCustField chooser(tables, catalogueFolder, parent);
  // Cancel, Escape or closing the window all give -1.
  return chooser.exec() == QDialog::Accepted ? chooser.SelectedID() : -1;
}

void TfrmSelectCustField::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmSelectCustField::RetranslateUi() {
  setWindowTitle(tr("Select Custom Field"));
  // Before the first show there is no model, and showEvent sets the headers itself when it creates
  // it.
  if (m_model) {
    m_model->SetHeader(QStringLiteral("CustomFieldID"), tr("ID"));
    m_model->SetHeader(QStringLiteral("CustomFieldName"), tr("Name"));
  }
  btnOK->setText(tr("OK"));
  btnCancel->setText(tr("Cancel"));
}
