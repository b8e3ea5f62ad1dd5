/*
 * Builds one row per mappable catalogue field, each with a combo box of source fields, plus the
 * import mode and the field rows are matched on. initializePage asks the wizard for the source
 * fields, keeps the saved mapping entries whose source field still exists, and maps by name when
 * none remain. Load and Store move mapping, mode and key field between the widgets and the
 * settings, and validatePage hands the stored settings to the import to be checked.
 */
#include "TImportMappingPage.h"

#include "TMessageDlg.h"
#include "TfrmImport.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

TImportMappingPage::TImportMappingPage(TfrmImport &wizard) : wizard_(wizard) {
  setTitle(tr("Field Mapping"));
  setSubTitle(tr("Choose the source field each field of the catalogue takes. Identifiers are made by the "
                 "catalogue; a mapped identifier only matches rows to update."));
  tblMapping = new QTableWidget(0, 2, this);
  tblMapping->setObjectName("tblMapping");
  tblMapping->setHorizontalHeaderLabels({tr("Catalogue field"), tr("Source field")});
  tblMapping->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  tblMapping->verticalHeader()->hide();
  tblMapping->setSelectionMode(QAbstractItemView::NoSelection);

  btnMapByName = new QPushButton(tr("Map by &Name"), this);
  btnMapByName->setObjectName("btnMapByName");
  btnClearMapping = new QPushButton(tr("&Clear All"), this);
  btnClearMapping->setObjectName("btnClearMapping");
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(btnMapByName);
  buttons->addWidget(btnClearMapping);
  buttons->addStretch();

  auto *modeBox = new QGroupBox(tr("Import mode"), this);
  rbAppend = new QRadioButton(tr("&Append every record as a new row"), modeBox);
  rbAppend->setObjectName("rbAppend");
  rbUpdate = new QRadioButton(tr("&Update the rows that match; pass over the other records"), modeBox);
  rbUpdate->setObjectName("rbUpdate");
  rbAppendUpdate = new QRadioButton(tr("Update the rows that match and append the &others"), modeBox);
  rbAppendUpdate->setObjectName("rbAppendUpdate");
  auto *group = new QButtonGroup(this);
  for (QRadioButton *b : {rbAppend, rbUpdate, rbAppendUpdate}) group->addButton(b);
  rbAppend->setChecked(true);
  cbKeyField = new QComboBox(modeBox);
  cbKeyField->setObjectName("cbKeyField");
  lblKeyField = new QLabel(tr("Match rows on:"), modeBox);
  auto *modeLayout = new QVBoxLayout(modeBox);
  modeLayout->addWidget(rbAppend);
  modeLayout->addWidget(rbUpdate);
  modeLayout->addWidget(rbAppendUpdate);
  auto *key = new QHBoxLayout;
  key->addWidget(lblKeyField);
  key->addWidget(cbKeyField, 1);
  modeLayout->addLayout(key);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(tblMapping, 1);
  layout->addLayout(buttons);
  layout->addWidget(modeBox);

  connect(btnMapByName, &QPushButton::clicked, this,
          [this] { Fill(wizard_.Import().MapByName(wizard_.Target(), sourceFields_)); });
  connect(btnClearMapping, &QPushButton::clicked, this, [this] { Fill({}); });
  for (QRadioButton *b : {rbAppend, rbUpdate, rbAppendUpdate})
    connect(b, &QRadioButton::toggled, this, &TImportMappingPage::ModeChanged);

  // The target fields are read once, here, so the rows and the key list stay as built for the
  // page's life; only the boxes' items change, in Fill.
  targetFields_ = wizard_.Import().MappableFields(wizard_.Target());
  cbKeyField->addItems(targetFields_);
  tblMapping->setRowCount(int(targetFields_.size()));
  for (int r = 0; r < targetFields_.size(); ++r) {
    auto *name = new QTableWidgetItem(targetFields_[r]);
    name->setFlags(Qt::ItemIsEnabled);
    tblMapping->setItem(r, 0, name);
    auto *box = new QComboBox(tblMapping);
    box->setObjectName(QStringLiteral("cbMap_") + targetFields_[r]);
    tblMapping->setCellWidget(r, 1, box);
  }
  // Sets the key field's enabled state for the Append choice checked above.
  ModeChanged();
}

// The name is matched case-sensitively; a name not among the target fields gives null.
QComboBox *TImportMappingPage::SourceFieldBox(const QString &targetField) const {
  const int r = int(targetFields_.indexOf(targetField));
  return r < 0 ? nullptr : qobject_cast<QComboBox *>(tblMapping->cellWidget(r, 1));
}

// Refills every row's box with "(ignored)", whose data is empty, then the source fields, and
// selects the mapped source field, matched ignoring case. A target with no mapping, or with a
// source field not in the list, falls back to "(ignored)", so Fill({}) clears every row.
void TImportMappingPage::Fill(const QMap<QString, QString> &mapping) {
  for (int r = 0; r < targetFields_.size(); ++r) {
    auto *box = qobject_cast<QComboBox *>(tblMapping->cellWidget(r, 1));
    box->clear();
    box->addItem(tr("(ignored)"), QString());
    for (const QString &f : sourceFields_) box->addItem(f, f);
    const QString source = mapping.value(targetFields_[r]);
    const int at = source.isEmpty() ? 0 : box->findData(source, Qt::UserRole, Qt::MatchFixedString);
    box->setCurrentIndex(qMax(0, at));
  }
}

void TImportMappingPage::ModeChanged() {
  // Every mode but Append matches rows, so only then is the key field enabled.
  const bool keyed = !rbAppend->isChecked();
  cbKeyField->setEnabled(keyed);
  lblKeyField->setEnabled(keyed);
}

void TImportMappingPage::Load(const TImportSettings &s) {
  Fill(s.mapping);
  rbAppend->setChecked(s.mode == TImportMode::Append);
  rbUpdate->setChecked(s.mode == TImportMode::Update);
  rbAppendUpdate->setChecked(s.mode == TImportMode::AppendUpdate);
  // The key field is chosen only when a catalogue field matches it ignoring case; otherwise the
  // earlier choice stays.
  const int key = cbKeyField->findText(s.keyField, Qt::MatchFixedString);
  if (key >= 0) cbKeyField->setCurrentIndex(key);
  ModeChanged();
}

// Only rows mapped to a source field make an entry, so "(ignored)" rows leave none; the key field
// is stored even in Append mode.
void TImportMappingPage::Store(TImportSettings &s) const {
  s.mapping.clear();
  for (int r = 0; r < targetFields_.size(); ++r) {
    const auto *box = qobject_cast<QComboBox *>(tblMapping->cellWidget(r, 1));
    const QString source = box ? box->currentData().toString() : QString();
    if (!source.isEmpty()) s.mapping.insert(targetFields_[r], source);
  }
  s.mode = rbUpdate->isChecked() ? TImportMode::Update
           : rbAppendUpdate->isChecked() ? TImportMode::AppendUpdate
                                         : TImportMode::Append;
  s.keyField = cbKeyField->currentText();
}

void TImportMappingPage::initializePage() {
  try {
    sourceFields_ = wizard_.SourceFields();
  } catch (const TImportSourceError &e) {
    // A source that cannot be read leaves an empty field list, so every box offers only
    // "(ignored)".
    sourceFields_.clear();
    TMessageDlg::Error(e.Message(), this);
  }
  TImportSettings s = wizard_.Settings();
  // Fields the source no longer has are dropped; a setting without a mapping maps by name.
  QMap<QString, QString> mapping;
  // Matching ignores case and stores the source's own spelling, so a saved "price" becomes "Price"
  // when the file spells it that way.
  for (auto it = s.mapping.begin(); it != s.mapping.end(); ++it)
    for (const QString &f : sourceFields_)
      if (f.compare(it.value(), Qt::CaseInsensitive) == 0) mapping.insert(it.key(), f);
  // This also applies when every saved entry named a field the source no longer has.
  if (mapping.isEmpty()) mapping = wizard_.Import().MapByName(wizard_.Target(), sourceFields_);
  s.mapping = mapping;
  Load(s);
}

// Store writes into the wizard's own settings, which CheckMapping then reads; a non-empty message
// is shown and keeps the wizard on this page.
bool TImportMappingPage::validatePage() {
  Store(wizard_.Settings());
  const QString problem = wizard_.Import().CheckMapping(wizard_.Target(), sourceFields_, wizard_.Settings());
  if (!problem.isEmpty()) {
    TMessageDlg::Warning(problem, this);
    return false;
  }
  return true;
}

// The page after this one is always the options page.
int TImportMappingPage::nextId() const { return TfrmImport::OptionsPage; }
