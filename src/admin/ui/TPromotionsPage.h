#pragma once
// "Promotions": the store's one promotion, its type (five kinds, each with its own panel of values), whether
// it runs and until when.
#include "TAdminPage.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QStackedWidget;

class TPromotionsPage : public TAdminPage {
  Q_OBJECT
public:
  TPromotionsPage(TAdminContext &context, QWidget *parent = nullptr);
  void LoadFrom(const TTallyshop_2 &settings) override;
  void StoreTo(TTallyshop_2 &settings) const override;

  QLineEdit *edtName = nullptr;
  QPlainTextEdit *memDescription = nullptr;
  QCheckBox *chkActive = nullptr;
  QComboBox *cbType = nullptr;
  QDateTimeEdit *dtExpiry = nullptr;
  QStackedWidget *pnlTypes = nullptr;
  // The value controls of each type's panel (null where the type has no such value); index = type - 1.
  QDoubleSpinBox *sePercentage[5] = {};
  QDoubleSpinBox *seSpendOver[5] = {};
  QDoubleSpinBox *seAmountOff[5] = {};
  QSpinBox *seItemsOver[5] = {};

protected:
  void RetranslateUi() override;

private:
  QLabel *lblNote = nullptr, *lblName = nullptr, *lblDescription = nullptr, *lblType = nullptr, *lblExpiry = nullptr;
  QList<QLabel *> m_sentences;
};
