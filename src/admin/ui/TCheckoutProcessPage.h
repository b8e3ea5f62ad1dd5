#pragma once
// "Checkout Process": the texts of the checkout page (edited in the HTML editor), its background colour, which
// orders the checkout accepts and which price columns it shows.
#include "TAdminPage.h"

#include <QStringList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QTabWidget;
class QTextBrowser;
class TColorBox;

class TCheckoutProcessPage : public TAdminPage {
  Q_OBJECT
public:
  TCheckoutProcessPage(TAdminContext &context, QWidget *parent = nullptr);
  void LoadFrom(const TTallyshop_2 &settings) override;
  void StoreTo(TTallyshop_2 &settings) const override;

  QTabWidget *pcCheckout = nullptr;
  QTextBrowser *vwInstructions = nullptr, *vwDescription = nullptr;
  QPushButton *btnEditInstructions = nullptr, *btnEditDescription = nullptr;
  TColorBox *cbBackground = nullptr;
  QCheckBox *chkLocal = nullptr, *chkDomestic = nullptr, *chkInternational = nullptr;
  QCheckBox *chkPriceIncTax = nullptr, *chkTaxAmount = nullptr, *chkTaxPercent = nullptr, *chkPriceExcTax = nullptr;

  void EditInstructions();
  void EditDescription();

protected:
  void RetranslateUi() override;

private:
  void ShowTexts();
  QStringList m_instructions;
  QStringList m_description;
  QLabel *lblInstructions = nullptr, *lblDescription = nullptr, *lblBackground = nullptr, *lblNote = nullptr;
  QGroupBox *gbOrders = nullptr, *gbColumns = nullptr;
};
