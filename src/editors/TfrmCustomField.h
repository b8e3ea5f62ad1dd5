#pragma once
// The custom-field dialog: the definition of one custom field (name, description, the values of its
// type) on the current row of the custom-field table, which the caller has put into insert or edit state,
// with a live preview of the field as the shopper will see it. The type list is preset and read by the
// caller, who writes it into CustomFieldType and posts (or cancels).
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
namespace kelvo {
class Table;
}

class TfrmCustomField : public QDialog {
  Q_OBJECT
public:
  enum FieldType { SingleLine = 0, MultiLine = 1, CheckBox = 2, List = 3, DropDownList = 4 };

  TfrmCustomField(kelvo::Table &customFields, QWidget *parent = nullptr);

  QLineEdit *edtName = nullptr;
  QPlainTextEdit *memDescription = nullptr;
  QComboBox *cbDisplayTypeDB = nullptr; // "Single Line Edit box" ... "A Selection from a drop down list"
  QStackedWidget *pgTypes = nullptr;
  // Page 0: single line.
  QLineEdit *edtDefault0 = nullptr;
  QSpinBox *spnSize0 = nullptr;
  QLineEdit *prvSingleLine = nullptr;
  // Page 1: multiple lines.
  QLineEdit *edtDefault1 = nullptr;
  QSpinBox *spnSize1 = nullptr;
  QSpinBox *spnRows1 = nullptr;
  QPlainTextEdit *prvMultiLine = nullptr;
  // Page 2: check box.
  QCheckBox *chkDefault2 = nullptr;
  QCheckBox *prvCheckBox = nullptr;
  // Page 3: list.
  QPlainTextEdit *memValues3 = nullptr;
  QSpinBox *spnRows3 = nullptr;
  QListWidget *prvList = nullptr;
  // Page 4: drop-down list.
  QPlainTextEdit *memValues4 = nullptr;
  QLineEdit *edtDefault4 = nullptr;
  QComboBox *prvDropDown = nullptr;
  QPushButton *btnOK = nullptr;
  QPushButton *btnCancel = nullptr;

  // Refills the five previews from the row (default value, list of values, the size rules) and shows the
  // page of the type list's current entry.
  void RefreshPreview();

  // The preview sizes: width for `columns` characters, height for `rows` lines.
  int PreviewWidth(double columns) const;
  int PreviewHeight(double rows) const;

protected:
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
  void LoadFromRow();
  void SetField(const QString &field, const QVariant &value);
  kelvo::Table &m_table;
  bool m_loading = false;
  QList<QLabel *> m_labels;
  QList<QLabel *> m_previewNames;
};
