/*
 * Binds the dialog's boxes to the current row of the table passed in. Each edit goes through
 * SetField, which puts a browsing row into edit state, writes the field and then reloads every box
 * from the row through LoadFromRow. That keeps the twin boxes on different pages in step: the
 * three default boxes, the two size spins, the two row spins and the two value memos. LoadFromRow
 * sets m_loading so its own setText and setValue calls do not write back, and then calls
 * RefreshPreview, which sizes and fills the five sample widgets from the row. The type combo only
 * switches pages and is never written to the row here.
 */
#include "TfrmCustomField.h"

#include "Table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

using kelvo::DataSetState;

namespace {
// Name of the dynamic property that holds a label's or group box's untranslated source text;
// RetranslateUi reads it back and passes it through tr on each language change.
const char *const kLabelText = "kelvoText";

// Splits a stored value list into one value per line. Windows line ends become "\n" first, and
// trailing empty lines are dropped so a final newline adds no empty entry. For example,
// "Red\r\nBlue\r\n" gives ["Red", "Blue"]. Empty lines in the middle stay: "A\n\nB" gives ["A",
// "", "B"].
QStringList ValuesOf(const QString &list) {
  QString text = list;
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  QStringList values = text.split(QLatin1Char('\n'));
  while (!values.isEmpty() && values.last().isEmpty()) values.removeLast();
  return values;
}
} // namespace

// Builds every widget and connects it before the first LoadFromRow, so the initial fill already
// runs under the m_loading guard.
TfrmCustomField::TfrmCustomField(kelvo::Table &customFields, QWidget *parent) : QDialog(parent), m_table(customFields) {
  setObjectName("frmCustomField");
  auto *layout = new QVBoxLayout(this);
  // Creates an empty label, stores its untranslated text in the property and registers it in
  // m_labels; the visible text is set only by RetranslateUi.
  auto label = [this](const char *text, QWidget *owner) {
    auto *l = new QLabel(owner);
    l->setProperty(kLabelText, QByteArray(text));
    m_labels.append(l);
    return l;
  };
  // Display size and row count are limited to 0–100; LoadFromRow's setValue clamps larger stored
  // numbers to 100.
  auto spin = [](const char *name, QWidget *owner) {
    auto *s = new QSpinBox(owner);
    s->setObjectName(name);
    s->setRange(0, 100);
    s->setSingleStep(1);
    return s;
  };
  // Tab moves the focus instead of inserting a tab character, so the memos can be left with the
  // keyboard.
  auto memo = [](const char *name, QWidget *owner) {
    auto *m = new QPlainTextEdit(owner);
    m->setObjectName(name);
    m->setTabChangesFocus(true);
    return m;
  };
  auto lineEdit = [](const char *name, int maxLength, QWidget *owner) {
    auto *e = new QLineEdit(owner);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
  };

  auto *top = new QFormLayout;
  edtName = lineEdit("edtName", 50, this);
  top->addRow(label(QT_TR_NOOP("Custom Field Name"), this), edtName);
  memDescription = memo("memDescription", this);
  memDescription->setMaximumHeight(60);
  top->addRow(label(QT_TR_NOOP("Custom Field Description"), this), memDescription);
  cbDisplayTypeDB = new QComboBox(this);
  cbDisplayTypeDB->setObjectName("cbDisplayTypeDB");
  // Five empty entries, one per FieldType in enum order. RetranslateUi gives them their texts, and
  // an entry's index is also the index of its page in pgTypes.
  for (int i = 0; i < 5; ++i) cbDisplayTypeDB->addItem(QString());
  top->addRow(label(QT_TR_NOOP("Custom Field Type"), this), cbDisplayTypeDB);
  layout->addLayout(top);

  pgTypes = new QStackedWidget(this);
  pgTypes->setObjectName("pgTypes");
  // Each page: the settings of the type on the left, the preview (the field's name and a sample) on the right.
  auto makePage = [&](QFormLayout *&settings, QVBoxLayout *&preview) {
    auto *page = new QWidget(pgTypes);
    auto *row = new QHBoxLayout(page);
    settings = new QFormLayout;
    row->addLayout(settings, 1);
    auto *group = new QGroupBox(page);
    // Group boxes carry their text in the property too; RetranslateUi finds them with findChildren
    // rather than a list.
    group->setProperty(kLabelText, QByteArray(QT_TR_NOOP("Preview")));
    preview = new QVBoxLayout(group);
    auto *name = new QLabel(group);
    m_previewNames.append(name);
    preview->addWidget(name);
    row->addWidget(group, 1);
    pgTypes->addWidget(page);
    return page;
  };
  QFormLayout *settings = nullptr;
  QVBoxLayout *preview = nullptr;
  {
    QWidget *page = makePage(settings, preview);
    edtDefault0 = lineEdit("edtDefault0", 100, page);
    spnSize0 = spin("spnSize0", page);
    settings->addRow(label(QT_TR_NOOP("Default Value"), page), edtDefault0);
    settings->addRow(label(QT_TR_NOOP("Display Size"), page), spnSize0);
    prvSingleLine = new QLineEdit(page);
    prvSingleLine->setObjectName("prvSingleLine");
    preview->addWidget(prvSingleLine, 0, Qt::AlignLeft);
    preview->addStretch();
  }
  {
    QWidget *page = makePage(settings, preview);
    edtDefault1 = lineEdit("edtDefault1", 100, page);
    spnSize1 = spin("spnSize1", page);
    spnRows1 = spin("spnRows1", page);
    settings->addRow(label(QT_TR_NOOP("Default Value"), page), edtDefault1);
    settings->addRow(label(QT_TR_NOOP("Display Size"), page), spnSize1);
    settings->addRow(label(QT_TR_NOOP("Rows"), page), spnRows1);
    prvMultiLine = new QPlainTextEdit(page);
    prvMultiLine->setObjectName("prvMultiLine");
    preview->addWidget(prvMultiLine, 0, Qt::AlignLeft);
    preview->addStretch();
  }
  {
    QWidget *page = makePage(settings, preview);
    chkDefault2 = new QCheckBox(page);
    chkDefault2->setObjectName("chkDefault2");
    settings->addRow(label(QT_TR_NOOP("Default Value"), page), chkDefault2);
    prvCheckBox = new QCheckBox(page);
    prvCheckBox->setObjectName("prvCheckBox");
    preview->addWidget(prvCheckBox);
    preview->addStretch();
  }
  {
    QWidget *page = makePage(settings, preview);
    memValues3 = memo("memValues3", page);
    spnRows3 = spin("spnRows3", page);
    settings->addRow(label(QT_TR_NOOP("List of Values"), page), memValues3);
    settings->addRow(label(QT_TR_NOOP("Rows"), page), spnRows3);
    prvList = new QListWidget(page);
    prvList->setObjectName("prvList");
    preview->addWidget(prvList);
    preview->addStretch();
  }
  {
    QWidget *page = makePage(settings, preview);
    memValues4 = memo("memValues4", page);
    edtDefault4 = lineEdit("edtDefault4", 100, page);
    settings->addRow(label(QT_TR_NOOP("List of Values"), page), memValues4);
    settings->addRow(label(QT_TR_NOOP("Default Value"), page), edtDefault4);
    prvDropDown = new QComboBox(page);
    prvDropDown->setObjectName("prvDropDown");
    preview->addWidget(prvDropDown, 0, Qt::AlignLeft);
    preview->addStretch();
  }
  layout->addWidget(pgTypes, 1);

  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  btnOK = new QPushButton(this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = new QPushButton(this);
  btnCancel->setObjectName("btnCancel");
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);

  // textEdited fires only for typing, not for setText, so LoadFromRow refilling this box does not
  // call SetField again.
  connect(edtName, &QLineEdit::textEdited, this, [this](const QString &t) { SetField("CustomFieldName", t); });
  // QPlainTextEdit::textChanged also fires for setPlainText; m_loading and the unchanged-text
  // check in LoadFromRow keep the reload from writing back.
  connect(memDescription, &QPlainTextEdit::textChanged, this,
          [this] { SetField("CustomFieldDescription", memDescription->toPlainText()); });
  // A type change only switches the page and refreshes the preview; the caller reads the index and
  // stores CustomFieldType itself.
  connect(cbDisplayTypeDB, &QComboBox::currentIndexChanged, this, [this] { RefreshPreview(); });
  // All three default boxes write the same DefaultValue field; the reload in SetField then shows
  // the new text on the other two pages.
  for (QLineEdit *e : {edtDefault0, edtDefault1, edtDefault4})
    connect(e, &QLineEdit::textEdited, this, [this](const QString &t) { SetField("DefaultValue", t); });
  // The check box page stores the words "True" and "False" in the text field DefaultValue.
  connect(chkDefault2, &QCheckBox::toggled, this,
          [this](bool on) { SetField("DefaultValue", on ? QStringLiteral("True") : QStringLiteral("False")); });
  // Both display-size spins store into MinValue and both row spins into MaxValue. valueChanged
  // also fires on setValue, but that happens only inside LoadFromRow, while m_loading is set.
  for (QSpinBox *s : {spnSize0, spnSize1})
    connect(s, &QSpinBox::valueChanged, this, [this](int v) { SetField("MinValue", v); });
  for (QSpinBox *s : {spnRows1, spnRows3})
    connect(s, &QSpinBox::valueChanged, this, [this](int v) { SetField("MaxValue", v); });
  // Each connection captures its own memo, so the text comes from the box that changed.
  for (QPlainTextEdit *m : {memValues3, memValues4})
    connect(m, &QPlainTextEdit::textChanged, this, [this, m] { SetField("ValueList", m->toPlainText()); });
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  resize(620, 440);
  RetranslateUi();
  cbDisplayTypeDB->setCurrentIndex(0);
  // First fill of all boxes and the preview from the row the caller prepared.
  LoadFromRow();
}

// Copies the row into every box with m_loading set, so the signals that setText, setValue and
// setChecked raise reach SetField and return at once. The two helpers skip boxes that already hold
// the text, which leaves the caret of the box being typed in where it is.
void TfrmCustomField::LoadFromRow() {
  m_loading = true;
  const auto setText = [](QLineEdit *e, const QString &t) {
    if (e->text() != t) e->setText(t);
  };
  const auto setMemo = [](QPlainTextEdit *m, const QString &t) {
    if (m->toPlainText() != t) m->setPlainText(t);
  };
  setText(edtName, m_table.Value("CustomFieldName").toString());
  setMemo(memDescription, m_table.Value("CustomFieldDescription").toString());
  const QString def = m_table.Value("DefaultValue").toString();
  for (QLineEdit *e : {edtDefault0, edtDefault1, edtDefault4}) setText(e, def);
  chkDefault2->setChecked(def == QLatin1String("True"));
  // Sizes are read as doubles and rounded to the nearest whole number: a stored 12.5 shows as 13
  // (lround rounds halves away from zero).
  const int minValue = int(std::lround(m_table.Value("MinValue").toDouble()));
  const int maxValue = int(std::lround(m_table.Value("MaxValue").toDouble()));
  for (QSpinBox *s : {spnSize0, spnSize1}) s->setValue(minValue);
  for (QSpinBox *s : {spnRows1, spnRows3}) s->setValue(maxValue);
  const QString values = m_table.Value("ValueList").toString();
  for (QPlainTextEdit *m : {memValues3, memValues4}) setMemo(m, values);
  // The guard is cleared before RefreshPreview, which only touches the preview widgets, and those
  // have no connections to the row.
  m_loading = false;
  RefreshPreview();
}

// Ignored during LoadFromRow. A row in browse state is put into edit first, so the caller's table
// may also be posted from an edit started here.
void TfrmCustomField::SetField(const QString &field, const QVariant &value) {
  if (m_loading) return;
  if (m_table.State() == DataSetState::Browse) m_table.Edit();
  m_table.SetValue(field, value);
  // A change of the row's data: the other boxes of the same field and the previews follow.
  LoadFromRow();
}

// Rounds the column count and multiplies it by the width of an "A" in the dialog font, plus 8
// pixels. For example, 20 columns with a 7-pixel "A" give 20 × 7 + 8 = 148.
int TfrmCustomField::PreviewWidth(double columns) const {
  return int(std::lround(columns)) * fontMetrics().horizontalAdvance(QLatin1Char('A')) + 8;
}

// Rounds the row count and multiplies it by the height of "Aq" (ascender and descender), plus 8.
// For example, 5 rows of 15 pixels give 83.
int TfrmCustomField::PreviewHeight(double rows) const {
  return int(std::lround(rows)) * fontMetrics().boundingRect(QStringLiteral("Aq")).height() + 8;
}

void TfrmCustomField::RefreshPreview() {
  // An index of -1, meaning no entry, is treated as page 0.
  const int index = qMax(0, cbDisplayTypeDB->currentIndex());
  pgTypes->setCurrentIndex(index);
  // The page still switches, but with an inactive table, or an empty one not inserting, there is
  // no row to read and the previews keep their last contents.
  if (!m_table.Active() || (m_table.IsEmpty() && m_table.State() != DataSetState::Insert)) return;
  const QString name = m_table.Value("CustomFieldName").toString();
  for (QLabel *l : m_previewNames) l->setText(name);
  const QString def = m_table.Value("DefaultValue").toString();
  const QStringList values = ValuesOf(m_table.Value("ValueList").toString());
  const double minValue = m_table.Value("MinValue").toDouble();
  const double maxValue = m_table.Value("MaxValue").toDouble();

  // MinValue gives the width in characters for both edit previews; MaxValue gives the height in
  // lines for the multi-line and list previews.
  prvSingleLine->setText(def);
  prvSingleLine->setFixedWidth(PreviewWidth(minValue));
  prvMultiLine->setPlainText(def);
  prvMultiLine->setFixedSize(PreviewWidth(minValue), PreviewHeight(maxValue));
  // Ticked only for the stored word "True".
  prvCheckBox->setChecked(def == QLatin1String("True"));
  prvList->clear();
  prvList->addItems(values);
  // indexOf returns -1 when the default is not one of the values, which leaves no list row current
  // and the drop-down without a selection.
  prvList->setCurrentRow(int(values.indexOf(def)));
  prvList->setFixedHeight(PreviewHeight(maxValue));
  prvDropDown->clear();
  prvDropDown->addItems(values);
  prvDropDown->setCurrentIndex(int(values.indexOf(def)));
}

void TfrmCustomField::changeEvent(QEvent *event) {
  // A language change retranslates every fixed text; the data in the boxes is left alone.
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmCustomField::RetranslateUi() {
  setWindowTitle(tr("Edit Custom Field"));
  // Each label's stored source text is translated again, so the labels need no members of their
  // own.
  for (QLabel *l : m_labels) l->setText(tr(l->property(kLabelText).toByteArray().constData()));
  for (QGroupBox *g : findChildren<QGroupBox *>()) g->setTitle(tr(g->property(kLabelText).toByteArray().constData()));
  const char *const types[] = {QT_TR_NOOP("Single Line Edit box"), QT_TR_NOOP("Multiple Line Edit box"),
                               QT_TR_NOOP("Check box"), QT_TR_NOOP("A Selection from a list"),
                               QT_TR_NOOP("A Selection from a drop down list")};
  // The five type names in enum order, so entry i keeps meaning page i after retranslation.
  for (int i = 0; i < 5; ++i) cbDisplayTypeDB->setItemText(i, tr(types[i]));
  btnOK->setText(tr("OK"));
  btnCancel->setText(tr("Cancel"));
}
