/*
 * Builds the text-format page and keeps its widgets and the wizard's settings in step. Load writes
 * settings into the widgets, Store reads them back, and each edit reruns RefreshPreview, which
 * opens the source with the values shown and lists its first records. The loading_ flag holds back
 * the preview while code fills the widgets, so a Load changes many widgets but the file is read
 * once, afterwards. Fixed-width columns live in an editable table that Columns and SetColumns turn
 * into and out of TFixedColumn lists.
 */
#include "TImportFormatPage.h"

#include "TCatalogueImport.h"
#include "TFixedWidthSource.h"
#include "TMessageDlg.h"
#include "TTextFileReader.h"
#include "TfrmImport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A new source is opened on each refresh, so this bounds how much of the file each change on the
// page reads.
constexpr int kPreviewRecords = 20;

// The character an editable combo box stands for: the chosen item's, or the first one typed.
QChar ComboChar(const QComboBox *box) {
  // The text is matched against item labels such as "Tab", and a match gives the item's data
  // ("\t"), not the label; an item with empty data, such as "(none)", gives a null QChar.
  const int at = box->findText(box->currentText());
  if (at >= 0) {
    const QString data = box->itemData(at).toString();
    return data.isEmpty() ? QChar() : data.at(0);
  }
  const QString typed = box->currentText();
  // Typed text of a backslash and a t stands for a tab; any other typed text gives only its first
  // character, so typing ";;" yields ';'.
  if (typed == QLatin1String("\\t")) return QLatin1Char('\t');
  return typed.isEmpty() ? QChar() : typed.at(0);
}

// Selects the item whose data is the character; a null character looks for the items with empty
// data, the "(none)" ones. For a character no item holds, the text is set instead, which in a box
// that is not editable selects nothing new unless a label matches.
void SetComboChar(QComboBox *box, QChar c) {
  const int at = box->findData(c.isNull() ? QString() : QString(c));
  if (at >= 0) box->setCurrentIndex(at);
  else box->setCurrentText(QString(c));
}

} // namespace

TImportFormatPage::TImportFormatPage(TfrmImport &wizard) : wizard_(wizard) {
  setTitle(tr("Text Format"));
  setSubTitle(tr("Tell how the file is written. The preview shows the first records as they will be read."));

  cbDelimiter = new QComboBox(this);
  cbDelimiter->setObjectName("cbDelimiter");
  cbDelimiter->setEditable(true);
  cbDelimiter->addItem(tr("Comma (,)"), QStringLiteral(","));
  cbDelimiter->addItem(tr("Semicolon (;)"), QStringLiteral(";"));
  cbDelimiter->addItem(tr("Tab"), QStringLiteral("\t"));
  cbDelimiter->addItem(tr("Vertical bar (|)"), QStringLiteral("|"));
  cbDelimiter->addItem(tr("Space"), QStringLiteral(" "));
  cbQuote = new QComboBox(this);
  cbQuote->setObjectName("cbQuote");
  cbQuote->addItem(tr("Double quote (\")"), QStringLiteral("\""));
  cbQuote->addItem(tr("Single quote (')"), QStringLiteral("'"));
  cbQuote->addItem(tr("(none)"), QString());

  delimitedBox_ = new QGroupBox(tr("Delimited fields"), this);
  auto *delimited = new QFormLayout(delimitedBox_);
  delimited->addRow(tr("Field separator:"), cbDelimiter);
  delimited->addRow(tr("Quote:"), cbQuote);

  fixedBox_ = new QGroupBox(tr("Aligned fields"), this);
  tblColumns = new QTableWidget(0, 3, fixedBox_);
  tblColumns->setObjectName("tblColumns");
  tblColumns->setHorizontalHeaderLabels({tr("Field"), tr("First column"), tr("Width")});
  tblColumns->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  tblColumns->verticalHeader()->hide();
  btnColumnsFromHeader = new QPushButton(tr("From the &First Line"), fixedBox_);
  btnColumnsFromHeader->setObjectName("btnColumnsFromHeader");
  btnAddColumn = new QPushButton(tr("&Add"), fixedBox_);
  btnAddColumn->setObjectName("btnAddColumn");
  btnRemoveColumn = new QPushButton(tr("&Remove"), fixedBox_);
  btnRemoveColumn->setObjectName("btnRemoveColumn");
  auto *columnButtons = new QVBoxLayout;
  columnButtons->addWidget(btnColumnsFromHeader);
  columnButtons->addWidget(btnAddColumn);
  columnButtons->addWidget(btnRemoveColumn);
  columnButtons->addStretch();
  auto *fixed = new QHBoxLayout(fixedBox_);
  fixed->addWidget(tblColumns, 1);
  fixed->addLayout(columnButtons);

  cbEncoding = new QComboBox(this);
  cbEncoding->setObjectName("cbEncoding");
  cbEncoding->setEditable(true);
  chkHeaderRow = new QCheckBox(tr("The first line holds the field &names"), this);
  chkHeaderRow->setObjectName("chkHeaderRow");
  cbDecimal = new QComboBox(this);
  cbDecimal->setObjectName("cbDecimal");
  cbDecimal->addItem(tr("Point (.)"), QStringLiteral("."));
  cbDecimal->addItem(tr("Comma (,)"), QStringLiteral(","));
  cbThousands = new QComboBox(this);
  cbThousands->setObjectName("cbThousands");
  cbThousands->addItem(tr("(none)"), QString());
  cbThousands->addItem(tr("Comma (,)"), QStringLiteral(","));
  cbThousands->addItem(tr("Point (.)"), QStringLiteral("."));
  cbThousands->addItem(tr("Space"), QStringLiteral(" "));
  cbThousands->addItem(tr("Apostrophe (')"), QStringLiteral("'"));

  auto *common = new QFormLayout;
  common->addRow(tr("Character set:"), cbEncoding);
  common->addRow(QString(), chkHeaderRow);
  common->addRow(tr("Decimal separator:"), cbDecimal);
  common->addRow(tr("Thousands separator:"), cbThousands);

  tblPreview = new QTableWidget(this);
  tblPreview->setObjectName("tblPreview");
  tblPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lblPreviewProblem = new QLabel(this);
  lblPreviewProblem->setObjectName("lblPreviewProblem");
  lblPreviewProblem->setWordWrap(true);
  lblPreviewProblem->setStyleSheet(QStringLiteral("color: #b00000"));

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(delimitedBox_);
  layout->addWidget(fixedBox_);
  layout->addLayout(common);
  layout->addWidget(new QLabel(tr("Preview:"), this));
  layout->addWidget(tblPreview, 1);
  layout->addWidget(lblPreviewProblem);

  // Every widget signal reruns the preview unless loading_ is set; ShowKind, SetColumns and Load
  // set it while they fill widgets, so filling does not read the file once per widget.
  const auto refresh = [this] {
    if (!loading_) RefreshPreview();
  };
  for (QComboBox *box : {cbDelimiter, cbQuote, cbEncoding, cbDecimal, cbThousands})
    connect(box, &QComboBox::currentTextChanged, this, refresh);
  connect(chkHeaderRow, &QCheckBox::toggled, this, refresh);
  connect(tblColumns, &QTableWidget::cellChanged, this, refresh);
  connect(btnColumnsFromHeader, &QPushButton::clicked, this, &TImportFormatPage::ColumnsFromHeader);
  // A new column starts right after the last one, or at 1 when there is none, with width 10: after
  // columns at 1 width 8 and at 9 width 5, it starts at 14. SetColumns holds back the preview, so
  // it is refreshed here.
  connect(btnAddColumn, &QPushButton::clicked, this, [this] {
    QList<TFixedColumn> columns = Columns();
    const int start = columns.isEmpty() ? 1 : columns.last().start + columns.last().width;
    columns << TFixedColumn{tr("Field%1").arg(columns.size() + 1), start, 10};
    SetColumns(columns);
    RefreshPreview();
  });
  connect(btnRemoveColumn, &QPushButton::clicked, this, [this] {
    // currentRow is -1 when no row is current; the preview is refreshed whether or not a row was
    // removed.
    const int row = tblColumns->currentRow();
    if (row >= 0) tblColumns->removeRow(row);
    RefreshPreview();
  });
}

// Rows with a blank name are passed over. A start or width that is blank, not a number or below 1
// becomes 1, since toInt gives 0 for text it cannot read; a missing cell reads as blank.
QList<TFixedColumn> TImportFormatPage::Columns() const {
  QList<TFixedColumn> columns;
  for (int r = 0; r < tblColumns->rowCount(); ++r) {
    const auto text = [&](int c) { return tblColumns->item(r, c) ? tblColumns->item(r, c)->text().trimmed() : QString(); };
    if (text(0).isEmpty()) continue;
    columns << TFixedColumn{text(0), qMax(1, text(1).toInt()), qMax(1, text(2).toInt())};
  }
  return columns;
}

// loading_ is saved and restored rather than cleared, so a call from Load, which set it, leaves it
// set for the rest of Load.
void TImportFormatPage::SetColumns(const QList<TFixedColumn> &columns) {
  const bool was = loading_;
  loading_ = true;
  tblColumns->setRowCount(int(columns.size()));
  for (int r = 0; r < columns.size(); ++r) {
    tblColumns->setItem(r, 0, new QTableWidgetItem(columns[r].name));
    tblColumns->setItem(r, 1, new QTableWidgetItem(QString::number(columns[r].start)));
    // The last column of a header line runs to the end of the line.
    tblColumns->setItem(r, 2, new QTableWidgetItem(QString::number(qMin(columns[r].width, 9999))));
  }
  loading_ = was;
}

// Works on a copy of the settings with the page's values, so the file is opened in the character
// set shown. The first line that is not blank names the columns; if every line is blank, ReadLine
// has cleared the line and an empty line is passed on. The header box is ticked because that line
// names the fields. A read error is shown and the preview is still refreshed.
void TImportFormatPage::ColumnsFromHeader() {
  TImportSettings s = wizard_.Settings();
  Store(s);
  try {
    TTextFileReader reader(s.source, s.encoding);
    QString line;
    while (reader.ReadLine(line))
      if (!line.trimmed().isEmpty()) break;
    SetColumns(TFixedWidthSource::ColumnsFromHeader(line));
    chkHeaderRow->setChecked(true);
  } catch (const TImportSourceError &e) {
    TMessageDlg::Error(e.Message(), this);
  }
  RefreshPreview();
}

// Shows the delimited or the fixed-width group by source kind, neither for dBASE, and hides the
// header box for dBASE. The character-set list is rebuilt; only dBASE gets the leading "(as the
// file says)" item, whose data is empty. The text chosen before is kept when the new list still
// has it; a typed name is dropped here and Load puts it back.
void TImportFormatPage::ShowKind() {
  const TImportSourceKind kind = wizard_.Settings().sourceKind;
  delimitedBox_->setVisible(kind == TImportSourceKind::DelimitedText);
  fixedBox_->setVisible(kind == TImportSourceKind::FixedWidthText);
  chkHeaderRow->setVisible(kind != TImportSourceKind::DBase);
  const bool dbf = kind == TImportSourceKind::DBase;
  const QString current = cbEncoding->currentText();
  const bool was = loading_;
  loading_ = true;
  cbEncoding->clear();
  if (dbf) cbEncoding->addItem(tr("(as the file says)"), QString());
  for (const QString &e : TTextDecoder::CommonEncodings()) cbEncoding->addItem(e, e);
  if (!current.isEmpty() && cbEncoding->findText(current) >= 0) cbEncoding->setCurrentText(current);
  loading_ = was;
}

// ShowKind must come first, since it rebuilds the items the encoding is then looked up in. An
// empty encoding picks the first item, which for dBASE is "(as the file says)"; a name in no
// item's data is set as typed text. loading_ is cleared at the end, not restored, and no preview
// is read here; initializePage reads it afterwards.
void TImportFormatPage::Load(const TImportSettings &s) {
  loading_ = true;
  ShowKind();
  SetComboChar(cbDelimiter, s.delimiter);
  SetComboChar(cbQuote, s.quote);
  const int enc = cbEncoding->findData(s.encoding);
  if (enc >= 0) cbEncoding->setCurrentIndex(enc);
  else if (s.encoding.isEmpty()) cbEncoding->setCurrentIndex(0);
  else cbEncoding->setCurrentText(s.encoding);
  chkHeaderRow->setChecked(s.headerRow);
  SetComboChar(cbDecimal, s.decimalSeparator);
  SetComboChar(cbThousands, s.thousandsSeparator);
  SetColumns(s.columns);
  loading_ = false;
}

// The character set is looked up by the label shown: a listed label gives its item data (empty for
// "(as the file says)"), and a typed name is kept, trimmed.
void TImportFormatPage::Store(TImportSettings &s) const {
  s.delimiter = ComboChar(cbDelimiter);
  s.quote = ComboChar(cbQuote);
  const int at = cbEncoding->findText(cbEncoding->currentText());
  s.encoding = at >= 0 ? cbEncoding->itemData(at).toString() : cbEncoding->currentText().trimmed();
  s.headerRow = chkHeaderRow->isChecked();
  s.decimalSeparator = ComboChar(cbDecimal);
  s.thousandsSeparator = ComboChar(cbThousands);
  s.columns = Columns();
}

void TImportFormatPage::initializePage() {
  Load(wizard_.Settings());
  RefreshPreview();
}

// Works on a copy of the wizard's settings holding the page's values, so the preview never changes
// the settings. The table is emptied first, so an error leaves it blank with the message below.
void TImportFormatPage::RefreshPreview() {
  TImportSettings s = wizard_.Settings();
  Store(s);
  tblPreview->clear();
  tblPreview->setRowCount(0);
  tblPreview->setColumnCount(0);
  lblPreviewProblem->clear();
  try {
    std::unique_ptr<TImportSource> source = TCatalogueImport::OpenSource(s, wizard_.Target());
    const QStringList names = source->FieldNames();
    tblPreview->setColumnCount(int(names.size()));
    tblPreview->setHorizontalHeaderLabels(names);
    TSourceRecord rec;
    for (int r = 0; r < kPreviewRecords && source->Next(rec); ++r) {
      tblPreview->insertRow(r);
      // Values beyond the header's count are not shown; a record with fewer values leaves its
      // later cells empty.
      for (int c = 0; c < rec.values.size() && c < names.size(); ++c)
        tblPreview->setItem(r, c, new QTableWidgetItem(rec.values[c].toString()));
      // Only the first record error is kept; an unreadable-character count above zero then
      // replaces it with the character-set message, which names UTF-8 when the setting is empty.
      if (!rec.error.isEmpty() && lblPreviewProblem->text().isEmpty())
        lblPreviewProblem->setText(tr("Record %1: %2").arg(r + 1).arg(rec.error));
    }
    if (source->InvalidCharacters() > 0)
      lblPreviewProblem->setText(tr("Some characters cannot be read in the character set %1. Choose the character "
                                    "set the file was written in.")
                                     .arg(s.encoding.isEmpty() ? QStringLiteral("UTF-8") : s.encoding));
  } catch (const TImportSourceError &e) {
    lblPreviewProblem->setText(e.Message());
  }
  tblPreview->resizeColumnsToContents();
}

// Store gets the wizard's own settings here: binding to a non-const reference means Settings()
// returns one, unlike the copies made elsewhere on this page. An empty field list, or a
// TImportSourceError while the wizard reads the fields, is shown and keeps the wizard on this
// page.
bool TImportFormatPage::validatePage() {
  Store(wizard_.Settings());
  try {
    if (wizard_.SourceFields().isEmpty()) throw TImportSourceError(tr("The file has no fields."));
  } catch (const TImportSourceError &e) {
    TMessageDlg::Error(e.Message(), this);
    return false;
  }
  return true;
}
