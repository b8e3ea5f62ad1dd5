#pragma once
// "Add/Modify Freight": one freight range of a mode (subtotal amounts, product weights or subtotal
// percentage). On OK the range is checked against the other ranges of its mode; a refused range keeps the
// dialog open with what was typed. An accepted range is written into the freight-range table's row (appended
// when adding, edited otherwise), which the caller posts.
#include "TFreightRanges.h"

#include <QDialog>

class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QStackedWidget;
class TdmTables;

class TfrmFreight : public QDialog {
  Q_OBJECT
public:
  // `mode` 1, 3 or 5; `editing` loads the freight table's current row.
  TfrmFreight(TdmTables &tables, int mode, bool editing, QWidget *parent = nullptr);

  QStackedWidget *pcPages = nullptr;
  // The five values of the page shown: minimum, maximum, local, domestic, international.
  QDoubleSpinBox *Value(int index) const;
  void SetValues(const kelvo::admin::TFreightRangeValues &values);
  kelvo::admin::TFreightRangeValues Values() const;
  QDialogButtonBox *btnBox = nullptr;

  void AcceptRange();

protected:
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
  TdmTables &m_tables;
  int m_mode;
  bool m_editing;
  int m_page;
  QDoubleSpinBox *m_values[3][5] = {};
  QLabel *m_labels[3][5] = {};
  QLabel *m_titles[3] = {};
};
