/*
 * Builds the "Checkout Process" page. It has a tab of page settings (two HTML texts and a
 * background colour) and a tab of order types and checkout columns, followed by an Update Server
 * button. The two HTML texts live as line lists in m_instructions and m_description, not in
 * editable controls. LoadFrom copies them from the checkout settings, the Edit buttons replace
 * them through the external HTML editor service, and StoreTo writes them back. ShowTexts renders
 * both lists in the read-only browsers on the chosen background colour and runs again after each
 * of these changes.
 */
#include "TCheckoutProcessPage.h"

#include "TAdminServices.h"
#include "TCatalogueSession.h"
#include "TColorBox.h"
#include "TTallyshop_2.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace kelvo::admin;

namespace {
// Makes a check box with only an object name; its text comes from RetranslateUi.
QCheckBox *check(QWidget *parent, const char *name) {
  auto *c = new QCheckBox(parent);
  c->setObjectName(name);
  return c;
}
} // namespace

TCheckoutProcessPage::TCheckoutProcessPage(TAdminContext &context, QWidget *parent)
    : TAdminPage(pgCheckoutProcess, context, parent) {
  pcCheckout = new QTabWidget(this);
  pcCheckout->setObjectName("pcCheckout");
  auto *pageSettings = new QWidget(pcCheckout);
  auto *g = new QGridLayout(pageSettings);
  lblInstructions = new QLabel(pageSettings);
  vwInstructions = new QTextBrowser(pageSettings);
  vwInstructions->setObjectName("vwInstructions");
  btnEditInstructions = new QPushButton(pageSettings);
  btnEditInstructions->setObjectName("btnEditInstructions");
  lblDescription = new QLabel(pageSettings);
  vwDescription = new QTextBrowser(pageSettings);
  vwDescription->setObjectName("vwDescription");
  btnEditDescription = new QPushButton(pageSettings);
  btnEditDescription->setObjectName("btnEditDescription");
  lblBackground = new QLabel(pageSettings);
  cbBackground = new TColorBox(pageSettings);
  cbBackground->setObjectName("cbBackground");
  g->addWidget(lblInstructions, 0, 0, 1, 2);
  g->addWidget(vwInstructions, 1, 0);
  g->addWidget(btnEditInstructions, 1, 1, Qt::AlignTop);
  g->addWidget(lblDescription, 2, 0, 1, 2);
  g->addWidget(vwDescription, 3, 0);
  g->addWidget(btnEditDescription, 3, 1, Qt::AlignTop);
  auto *bg = new QHBoxLayout;
  bg->addWidget(lblBackground);
  bg->addWidget(cbBackground);
  bg->addStretch(1);
  g->addLayout(bg, 4, 0, 1, 2);
  // The tab text starts empty. RetranslateUi sets it by index, relying on settings being tab 0 and
  // orders tab 1.
  pcCheckout->addTab(pageSettings, QString());

  auto *orders = new QWidget(pcCheckout);
  auto *ov = new QVBoxLayout(orders);
  gbOrders = new QGroupBox(orders);
  auto *o = new QVBoxLayout(gbOrders);
  chkLocal = check(gbOrders, "chkLocal");
  chkDomestic = check(gbOrders, "chkDomestic");
  chkInternational = check(gbOrders, "chkInternational");
  for (QCheckBox *c : {chkLocal, chkDomestic, chkInternational}) o->addWidget(c);
  gbColumns = new QGroupBox(orders);
  auto *c = new QVBoxLayout(gbColumns);
  chkPriceIncTax = check(gbColumns, "chkPriceIncTax");
  chkTaxAmount = check(gbColumns, "chkTaxAmount");
  chkTaxPercent = check(gbColumns, "chkTaxPercent");
  chkPriceExcTax = check(gbColumns, "chkPriceExcTax");
  for (QCheckBox *x : {chkPriceIncTax, chkTaxAmount, chkTaxPercent, chkPriceExcTax}) c->addWidget(x);
  ov->addWidget(gbOrders);
  ov->addWidget(gbColumns);
  ov->addStretch(1);
  pcCheckout->addTab(orders, QString());
  Body()->addWidget(pcCheckout, 1);
  lblNote = new QLabel(this);
  lblNote->setWordWrap(true);
  Body()->addWidget(lblNote);
  // Added after the note, so the button ends up below everything else.
  AddUpdateServerButton();
  connect(btnEditInstructions, &QPushButton::clicked, this, &TCheckoutProcessPage::EditInstructions);
  connect(btnEditDescription, &QPushButton::clicked, this, &TCheckoutProcessPage::EditDescription);
  // The colour box repaints the texts here and also marks the page modified through Watch.
  connect(cbBackground, &TColorBox::ColorChosen, this, &TCheckoutProcessPage::ShowTexts);
  Watch(cbBackground);
  for (QCheckBox *x : {chkLocal, chkDomestic, chkInternational, chkPriceIncTax, chkTaxAmount, chkTaxPercent, chkPriceExcTax})
    Watch(x);
  RetranslateUi();
}

void TCheckoutProcessPage::RetranslateUi() {
  pcCheckout->setTabText(0, tr("Page Settings"));
  // "&&" shows a literal ampersand instead of marking a shortcut.
  pcCheckout->setTabText(1, tr("Orders && Tax"));
  lblInstructions->setText(tr("Title for Additonal Instructions Field"));
  lblDescription->setText(tr("Merchant Description (to display on checkout)"));
  btnEditInstructions->setText(tr("Edit"));
  btnEditDescription->setText(tr("Edit"));
  lblBackground->setText(tr("Background Colour"));
  gbOrders->setTitle(tr("Types of orders to accept "));
  chkLocal->setText(tr("Local Orders"));
  chkDomestic->setText(tr("Domestic Orders"));
  chkInternational->setText(tr("International Orders"));
  gbColumns->setTitle(tr("Columns to display on checkout "));
  chkPriceIncTax->setText(tr("Price including Tax"));
  chkTaxAmount->setText(tr("Tax Amount"));
  chkTaxPercent->setText(tr("Tax Percent"));
  chkPriceExcTax->setText(tr("Price excluding Tax"));
  lblNote->setText(tr("These changes take effect in the shopping cart, through to the end of the order pages."));
}

void TCheckoutProcessPage::ShowTexts() {
  // Only the Base role changes, which is the browsers' background; text colours come from the
  // HTML.
  for (QTextBrowser *v : {vwInstructions, vwDescription}) {
    QPalette p = v->palette();
    p.setColor(QPalette::Base, ToQColor(cbBackground->Color()));
    v->setPalette(p);
  }
  // Lines are joined with '\n' only for display.
  vwInstructions->setHtml(m_instructions.join('\n'));
  vwDescription->setHtml(m_description.join('\n'));
}

void TCheckoutProcessPage::LoadFrom(const TTallyshop_2 &s) {
  const TCheckoutProcess &c = *s.CheckoutProcess();
  m_instructions = c.AdditionalInstructions();
  m_description = c.MerchantDescription();
  cbBackground->SetColor(c.BGColor());
  chkLocal->setChecked(c.LocalOrders());
  chkDomestic->setChecked(c.DomesticOrders());
  chkInternational->setChecked(c.InternationalOrders());
  chkPriceIncTax->setChecked(c.PriceIncTax());
  chkTaxAmount->setChecked(c.TaxAmount());
  chkTaxPercent->setChecked(c.TaxPercent());
  chkPriceExcTax->setChecked(c.PriceExcTax());
  // The texts have no control of their own that would update itself, so they are rendered here.
  ShowTexts();
}

void TCheckoutProcessPage::StoreTo(TTallyshop_2 &s) const {
  TCheckoutProcess &c = *s.CheckoutProcess();
  c.SetAdditionalInstructions(m_instructions);
  c.SetMerchantDescription(m_description);
  c.SetBGColor(cbBackground->Color());
  c.SetLocalOrders(chkLocal->isChecked());
  c.SetDomesticOrders(chkDomestic->isChecked());
  c.SetInternationalOrders(chkInternational->isChecked());
  c.SetPriceIncTax(chkPriceIncTax->isChecked());
  c.SetTaxAmount(chkTaxAmount->isChecked());
  c.SetTaxPercent(chkTaxPercent->isChecked());
  c.SetPriceExcTax(chkPriceExcTax->isChecked());
}

void TCheckoutProcessPage::EditInstructions() {
  // The lines are handed to the editor joined with CRLF.
  const auto text =
      Context().services.EditHtmlText(this, Context().session.CatalogueFolder(), m_instructions.join("\r\n"));
  // Without confirmation the list, the view and the modified state all stay as they were.
  if (!text) return;
  // CRLF is turned into LF before splitting, so both line-ending styles give the same list; for
  // example, "a\r\nb" becomes {"a","b"}. An empty result gives one empty line.
  m_instructions = QString(*text).replace("\r\n", "\n").split('\n');
  ShowTexts();
  // Emitted by hand, because the texts are not watched controls.
  emit Modified();
}

void TCheckoutProcessPage::EditDescription() {
  const auto text =
      Context().services.EditHtmlText(this, Context().session.CatalogueFolder(), m_description.join("\r\n"));
  if (!text) return;
  // The same CRLF normalisation and split as the instructions, so both lists are stored alike.
  m_description = QString(*text).replace("\r\n", "\n").split('\n');
  ShowTexts();
  emit Modified();
}
