#pragma once
// The option panels of the five payment methods on the "Customer Payment" tab. A panel is enabled when its
// method is accepted; Method() is the method's code then, 0 otherwise.
#include "TPaymentMethods.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

class TPaymentOptions : public QGroupBox {
  Q_OBJECT
public:
  TPaymentOptions(int code, QWidget *parent = nullptr);

  bool Enable() const { return m_enabled; }
  // Enables or disables the whole panel; its edits are painted in the window colour or the button face.
  void SetEnable(bool on);
  // The code when enabled, 0 when disabled.
  virtual int Method() const { return m_enabled ? m_code : kelvo::admin::pcNotAccepted; }
  // Given the panel's own code it enables the panel; any other code is ignored.
  virtual void SetMethod(int code);
  QString Instructions() const;
  void SetInstructions(const QString &text);

  QPlainTextEdit *memInstructions = nullptr;

signals:
  // Something the merchant changed on the panel.
  void Changed();

protected:
  // The panel's own controls go here, above the instructions.
  class QVBoxLayout *Content() const { return m_content; }
  void changeEvent(QEvent *event) override;
  virtual void RetranslateUi();
  virtual QString Heading() const = 0;

private:
  int m_code;
  bool m_enabled = true;
  class QVBoxLayout *m_content = nullptr;
  QLabel *lblInstructions = nullptr;
};

class TCreditCardOptions : public TPaymentOptions {
  Q_OBJECT
public:
  explicit TCreditCardOptions(QWidget *parent = nullptr);
  int Method() const override;
  void SetMethod(int code) override;
  // The codes of the ticked cards, in table order; setting rebuilds the list with the eight types.
  QStringList Cards() const;
  void SetCards(const QStringList &codes);
  QString GatewayMerchantID() const;
  QString GatewayPassword() const;
  QString GatewayAuthID() const;
  void SetGateway(const QString &merchantId, const QString &password, const QString &authId);

  QComboBox *cbProcessing = nullptr;
  QListWidget *lstCards = nullptr;
  QWidget *pnlGateway = nullptr;
  QLineEdit *edtGatewayMerchantID = nullptr, *edtGatewayPassword = nullptr, *edtGatewayAuthID = nullptr;

protected:
  void RetranslateUi() override;
  QString Heading() const override;

private:
  void ProcessingChanged();
  QLabel *lblCards = nullptr, *lblMerchant = nullptr, *lblPassword = nullptr, *lblAuth = nullptr;
};

class TAccountOptions : public TPaymentOptions {
  Q_OBJECT
public:
  explicit TAccountOptions(QWidget *parent = nullptr);
  QStringList Accounts() const;
  void SetAccounts(const QStringList &accounts);

  QListWidget *lstAccounts = nullptr;
  QPushButton *btnAdd = nullptr, *btnEdit = nullptr, *btnDelete = nullptr;

protected:
  void RetranslateUi() override;
  QString Heading() const override;

private:
  QString AskAccount(const QString &current, bool *ok);
  QLabel *lblAccounts = nullptr;
};

class TChequeOptions : public TPaymentOptions {
  Q_OBJECT
public:
  explicit TChequeOptions(QWidget *parent = nullptr) : TPaymentOptions(kelvo::admin::pcCheque, parent) { RetranslateUi(); }

protected:
  QString Heading() const override { return tr("Cheque Options"); }
};

class TMoneyOrderOptions : public TPaymentOptions {
  Q_OBJECT
public:
  explicit TMoneyOrderOptions(QWidget *parent = nullptr) : TPaymentOptions(kelvo::admin::pcMoneyOrder, parent) {
    RetranslateUi();
  }

protected:
  QString Heading() const override { return tr("Money Order Options"); }
};

class TCashOnDeliveryOptions : public TPaymentOptions {
  Q_OBJECT
public:
  explicit TCashOnDeliveryOptions(QWidget *parent = nullptr)
      : TPaymentOptions(kelvo::admin::pcCashOnDelivery, parent) {
    RetranslateUi();
  }

protected:
  QString Heading() const override { return tr("Cash On Delivery Options"); }
};
