#pragma once
// A box for an amount of money in the store's money format (symbol, separators, decimals).
#include <QDoubleSpinBox>

class TMoneyEdit : public QDoubleSpinBox {
  Q_OBJECT
public:
  explicit TMoneyEdit(QWidget *parent = nullptr);
  // Takes the current money format (symbol place, decimals).
  void ApplyMoneyFormat();

  QString textFromValue(double value) const override;
  double valueFromText(const QString &text) const override;
  QValidator::State validate(QString &input, int &pos) const override;
};
