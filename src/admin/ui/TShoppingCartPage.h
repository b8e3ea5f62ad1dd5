#pragma once
// "Shopping Cart": which cart pages are generated, the payment methods the checkout accepts (each with its
// options panel) and the cart's colours.
#include "TAdminPage.h"

class QLabel;
class QListWidget;
class QStackedWidget;
class QTabWidget;
class QGroupBox;
class TColorBox;
class TPaymentOptions;
class TCreditCardOptions;
class TAccountOptions;

class TShoppingCartPage : public TAdminPage {
  Q_OBJECT
public:
  TShoppingCartPage(TAdminContext &context, QWidget *parent = nullptr);
  void LoadFrom(const TTallyshop_2 &settings) override;
  void StoreTo(TTallyshop_2 &settings) const override;

  QTabWidget *pcCart = nullptr;
  QListWidget *lstCarts = nullptr;
  QLabel *lblCartDescription = nullptr;
  QListWidget *lstMethods = nullptr;
  QStackedWidget *pnlOptions = nullptr;
  TPaymentOptions *panels[5] = {};
  TCreditCardOptions *CreditCard() const;
  TAccountOptions *Account() const;
  TColorBox *cbTitleColor = nullptr, *cbTitleFontColor = nullptr, *cbCellColor = nullptr, *cbCellFontColor = nullptr;

protected:
  void RetranslateUi() override;

private:
  void CartChanged();
  QLabel *lblSelectCart = nullptr;
  QGroupBox *gbTitle = nullptr, *gbCell = nullptr;
  QList<QLabel *> m_colorLabels;
};
