/*
 * Builds the shopping cart page with three tabs: a choice between two carts with a description,
 * the payment methods (a checkable list beside a stack of option panels) and four cart colours.
 * One index ties together the payment method value, its panels slot, its list row and its stack
 * page. LoadFrom and StoreTo map TShoppingCart fields to these controls, and each method's
 * accepted code goes through AcceptedCode and SetAcceptedCode. Option panels report edits through
 * Changed, which becomes the page's Modified.
 */
#include "TShoppingCartPage.h"

#include "TColorBox.h"
#include "TPaymentOptions.h"
#include "TTallyshop_2.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kelvo::admin;

TShoppingCartPage::TShoppingCartPage(TAdminContext &context, QWidget *parent)
    : TAdminPage(pgShoppingCart, context, parent) {
  pcCart = new QTabWidget(this);
  pcCart->setObjectName("pcCart");
  // Shopping carts
  auto *carts = new QWidget(pcCart);
  auto *cv = new QVBoxLayout(carts);
  lblSelectCart = new QLabel(carts);
  lstCarts = new QListWidget(carts);
  lstCarts->setObjectName("lstCarts");
  // Two placeholder rows get their captions in RetranslateUi: row 0 is the standard cart and row 1
  // is the ASP cart, which is how LoadFrom and StoreTo read the selection.
  lstCarts->addItems({QString(), QString()});
  lstCarts->setMaximumHeight(80);
  lblCartDescription = new QLabel(carts);
  lblCartDescription->setObjectName("lblCartDescription");
  lblCartDescription->setWordWrap(true);
  cv->addWidget(lblSelectCart);
  cv->addWidget(lstCarts);
  cv->addWidget(lblCartDescription);
  cv->addStretch(1);
  pcCart->addTab(carts, QString());
  // Customer payment
  auto *payment = new QWidget(pcCart);
  auto *ph = new QHBoxLayout(payment);
  lstMethods = new QListWidget(payment);
  lstMethods->setObjectName("lstMethods");
  lstMethods->setMaximumWidth(180);
  pnlOptions = new QStackedWidget(payment);
  pnlOptions->setObjectName("pnlOptions");
  // Slots are indexed by payment method. The loop below adds each panel to the stack and creates
  // its list item in the same order, so row m shows panel m.
  panels[pmCreditCard] = new TCreditCardOptions(pnlOptions);
  panels[pmAccount] = new TAccountOptions(pnlOptions);
  panels[pmCheque] = new TChequeOptions(pnlOptions);
  panels[pmMoneyOrder] = new TMoneyOrderOptions(pnlOptions);
  panels[pmCashOnDelivery] = new TCashOnDeliveryOptions(pnlOptions);
  for (int m = 0; m < kPaymentMethodCount; ++m) {
    auto *item = new QListWidgetItem(lstMethods);
    // The captions cannot be edited; the check box accepts the method.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    pnlOptions->addWidget(panels[m]);
    connect(panels[m], &TPaymentOptions::Changed, this, &TAdminPage::Modified);
  }
  ph->addWidget(lstMethods);
  ph->addWidget(pnlOptions, 1);
  pcCart->addTab(payment, QString());
  // Colours
  auto *colours = new QWidget(pcCart);
  auto *colv = new QVBoxLayout(colours);
  gbTitle = new QGroupBox(colours);
  gbCell = new QGroupBox(colours);
  auto *ft = new QFormLayout(gbTitle);
  auto *fc = new QFormLayout(gbCell);
  cbTitleColor = new TColorBox(gbTitle);
  cbTitleColor->setObjectName("cbTitleColor");
  cbTitleFontColor = new TColorBox(gbTitle);
  cbTitleFontColor->setObjectName("cbTitleFontColor");
  cbCellColor = new TColorBox(gbCell);
  cbCellColor->setObjectName("cbCellColor");
  cbCellFontColor = new TColorBox(gbCell);
  cbCellFontColor->setObjectName("cbCellFontColor");
  // Labels 0 and 1 go in the title group and labels 2 and 3 in the cell group; RetranslateUi sets
  // them by these indices.
  for (int i = 0; i < 4; ++i) m_colorLabels << new QLabel(i < 2 ? gbTitle : gbCell);
  ft->addRow(m_colorLabels[0], cbTitleColor);
  ft->addRow(m_colorLabels[1], cbTitleFontColor);
  fc->addRow(m_colorLabels[2], cbCellColor);
  fc->addRow(m_colorLabels[3], cbCellFontColor);
  colv->addWidget(gbTitle);
  colv->addWidget(gbCell);
  colv->addStretch(1);
  pcCart->addTab(colours, QString());
  Body()->addWidget(pcCart, 1);
  AddUpdateServerButton();

  connect(lstCarts, &QListWidget::currentRowChanged, this, &TShoppingCartPage::CartChanged);
  // Modified is tied to clicks, not to currentRowChanged, so LoadFrom's setCurrentRow does not
  // mark the page changed. Clicking the already selected cart still does.
  connect(lstCarts, &QListWidget::itemClicked, this, &TAdminPage::Modified);
  connect(lstMethods, &QListWidget::currentRowChanged, pnlOptions, &QStackedWidget::setCurrentIndex);
  // itemChanged also fires for text and programmatic check changes, which is why RetranslateUi and
  // LoadFrom block it. Comparing with Enable() skips Modified when the panel already matches the
  // box.
  connect(lstMethods, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
    const int m = lstMethods->row(item);
    const bool on = item->checkState() == Qt::Checked;
    if (panels[m]->Enable() == on) return;
    panels[m]->SetEnable(on);
    emit Modified();
  });
  for (TColorBox *c : {cbTitleColor, cbTitleFontColor, cbCellColor, cbCellFontColor}) Watch(c);
  RetranslateUi();
}

// The static_casts rely on the constructor storing exactly these types in these slots.
TCreditCardOptions *TShoppingCartPage::CreditCard() const { return static_cast<TCreditCardOptions *>(panels[pmCreditCard]); }
TAccountOptions *TShoppingCartPage::Account() const { return static_cast<TAccountOptions *>(panels[pmAccount]); }

void TShoppingCartPage::RetranslateUi() {
  pcCart->setTabText(0, tr("Shopping Carts"));
  pcCart->setTabText(1, tr("Customer Payment"));
  pcCart->setTabText(2, tr("Colors"));
  lblSelectCart->setText(tr("Please select a Shoping Cart from below"));
  lstCarts->item(0)->setText(tr("Standard Shopping Cart"));
  lstCarts->item(1)->setText(tr("ASP Shopping Cart"));
  // Keeps the item text changes from reaching the itemChanged handler. The blocker lasts to the
  // end of the function.
  const QSignalBlocker block(lstMethods);
  for (int m = 0; m < kPaymentMethodCount; ++m) lstMethods->item(m)->setText(PaymentMethodName(TPaymentMethod(m)));
  gbTitle->setTitle(tr("Title Colors"));
  gbCell->setTitle(tr("Cell Colors"));
  m_colorLabels[0]->setText(tr("Color"));
  m_colorLabels[1]->setText(tr("Font Color"));
  m_colorLabels[2]->setText(tr("Color"));
  m_colorLabels[3]->setText(tr("Font Color"));
  // Re-shows the description of the current cart in the new language.
  CartChanged();
}

void TShoppingCartPage::CartChanged() {
  switch (lstCarts->currentRow()) {
  case 0:
    lblCartDescription->setText(
        tr("The standard shopping cart. It displays a list of your selected products in a neat tabled format"));
    break;
  case 1:
    lblCartDescription->setText(
        tr("A shopping cart for merchants hosted on site that have Active Server Pages (ASP) enabled. It displays a "
           "list of your selected products in a neat tabled format, but is compatable with all browsers"));
    break;
  // With no current row, the description is cleared.
  default: lblCartDescription->clear();
  }
}

void TShoppingCartPage::LoadFrom(const TTallyshop_2 &s) {
  const TShoppingCart &c = *s.ShoppingCart();
  // Any stored value other than 1 selects the standard cart. For example, 0 or 7 gives row 0.
  lstCarts->setCurrentRow(c.SelectedCart() == 1 ? 1 : 0);
  // While blocked, setting check states cannot run the itemChanged handler, so loading neither
  // calls SetEnable through it nor emits Modified.
  const QSignalBlocker block(lstMethods);
  for (int m = 0; m < kPaymentMethodCount; ++m) {
    const int code = AcceptedCode(c, TPaymentMethod(m));
    // Every panel is first set disabled, then given its stored code. The check box shows whether
    // that code differs from pcNotAccepted.
    panels[m]->SetEnable(false);
    panels[m]->SetMethod(code);
    lstMethods->item(m)->setCheckState(code != pcNotAccepted ? Qt::Checked : Qt::Unchecked);
  }
  CreditCard()->SetCards(c.ListAcceptedCC());
  CreditCard()->SetGateway(c.Silkera_MerchantID(), c.Silkera_Password(), c.Silkera_AuthID());
  CreditCard()->SetInstructions(c.CreditCardInstruction());
  Account()->SetAccounts(c.ListAcceptedPA());
  Account()->SetInstructions(c.AccountInstruction());
  panels[pmCheque]->SetInstructions(c.ChequeInstruction());
  panels[pmMoneyOrder]->SetInstructions(c.MoneyOrderInstruction());
  panels[pmCashOnDelivery]->SetInstructions(c.CODInstruction());
  // The blocker also stops currentRowChanged, so the stack page is not switched by the connection.
  // The next line sets it directly.
  lstMethods->setCurrentRow(0);
  pnlOptions->setCurrentIndex(0);
  cbTitleColor->SetColor(c.TitleColor());
  cbTitleFontColor->SetColor(c.TitleFontColor());
  cbCellColor->SetColor(c.CellColor());
  cbCellFontColor->SetColor(c.CellFontColor());
}

void TShoppingCartPage::StoreTo(TTallyshop_2 &s) const {
  TShoppingCart &c = *s.ShoppingCart();
  c.SetSelectedCart(lstCarts->currentRow() == 1 ? 1 : 0);
  // Each method's code is read from its panel's Method(), not from the list's check box.
  for (int m = 0; m < kPaymentMethodCount; ++m) SetAcceptedCode(c, TPaymentMethod(m), panels[m]->Method());
  c.SetListAcceptedCC(CreditCard()->Cards());
  c.SetSilkera_MerchantID(CreditCard()->GatewayMerchantID());
  c.SetSilkera_Password(CreditCard()->GatewayPassword());
  c.SetSilkera_AuthID(CreditCard()->GatewayAuthID());
  c.SetCreditCardInstruction(CreditCard()->Instructions());
  c.SetListAcceptedPA(Account()->Accounts());
  c.SetAccountInstruction(Account()->Instructions());
  c.SetChequeInstruction(panels[pmCheque]->Instructions());
  c.SetMoneyOrderInstruction(panels[pmMoneyOrder]->Instructions());
  c.SetCODInstruction(panels[pmCashOnDelivery]->Instructions());
  c.SetTitleColor(cbTitleColor->Color());
  c.SetTitleFontColor(cbTitleFontColor->Color());
  c.SetCellColor(cbCellColor->Color());
  c.SetCellFontColor(cbCellFontColor->Color());
}
