/*
 * Builds a two-tab form of labelled rows for the company's registration details, loads it from the
 * store's company info and writes it back. LoadFrom sets the interface language first, because the
 * country and state lists and the country and currency defaults depend on it. The country list is
 * filled before the state list, since states are looked up by the chosen country, and a later
 * country change refills the states. RetranslateUi relabels rows by position and refills the fixed
 * combo lists while keeping the current choices. The email field is checked each time it loses
 * focus.
 */
#include "TMerchantRegistrationPage.h"

#include "EmailCheck.h"
#include "TLanguages.h"
#include "TLookupLists.h"
#include "TMessageDlg.h"
#include "TStoreRules.h"
#include "TTallyshop_2.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace kelvo::admin;

namespace {
// Row captions in the exact order the rows are created below: the eleven Details widgets, then the
// five Descriptions widgets, sixteen in all. RetranslateUi pairs m_labels[i] with kLabels[i], so
// adding, removing or reordering a row means changing this array in step.
const char *const kLabels[] = {
    QT_TRANSLATE_NOOP("TMerchantRegistrationPage", "Business Name"),
    QT_TRANSLATE_NOOP("TMerchantRegistrationPage", "Business Type"),
    QT_TRANSLATE_NOOP("TMerchantRegistrationPage", "Contact Name"),
    QT_TRANSLATE_NOOP("TMerchantRegistrationPage", "Address"),
    QT_TRANSLATE_NOOP("TMerchantRegistrationPage", "City"),
    QT_TRANSLATE_NOOP("TMerchantRegistrationPage", "Country"),
    QT_TRANSLATE_NOOP("TMerchantRegistrationPage", "State / County"),
    QT_TRANSLATE_NOOP("TMerchantRegistrationPage", "Zip Code"),
    QT_TRANSLATE_NOOP("TMerchantRegistrationPage", "Phone Number"),
    QT_TRANSLATE_NOOP("TMerchantRegistrationPage", "Email Address"),
    QT_TRANSLATE_NOOP("TMerchantRegistrationPage", "Merchant ID"),
    QT_TRANSLATE_NOOP("TMerchantRegistrationPage", "Web Site URL"),
    QT_TRANSLATE_NOOP("TMerchantRegistrationPage", "Web Site Name"),
    QT_TRANSLATE_NOOP("TMerchantRegistrationPage", "Currency Unit"),
    QT_TRANSLATE_NOOP("TMerchantRegistrationPage", "Weight Measurement"),
    QT_TRANSLATE_NOOP("TMerchantRegistrationPage", "Server Language"),
};

// Creates a line edit owned by parent and tags it with the given object name.
QLineEdit *edit(QWidget *parent, const char *name) {
  auto *e = new QLineEdit(parent);
  e->setObjectName(name);
  return e;
}

QComboBox *combo(QWidget *parent, const char *name) {
  auto *c = new QComboBox(parent);
  c->setObjectName(name);
  return c;
}
} // namespace

TMerchantRegistrationPage::TMerchantRegistrationPage(TAdminContext &context, QWidget *parent)
    : TAdminPage(pgMerchantRegistration, context, parent) {
  // The tab titles are left empty here and set by RetranslateUi at the end of the constructor.
  pcCompany = new QTabWidget(this);
  pcCompany->setObjectName("pcCompany");
  auto *details = new QWidget(pcCompany);
  auto *descriptions = new QWidget(pcCompany);
  pcCompany->addTab(details, QString());
  pcCompany->addTab(descriptions, QString());
  auto *f1 = new QFormLayout(details);
  auto *f2 = new QFormLayout(descriptions);
  edtBusinessName = edit(details, "edtBusinessName");
  cbBusinessType = combo(details, "cbBusinessType");
  // Editable so a business type other than the two listed choices can be typed; RetranslateUi
  // keeps the typed text when it refills the list.
  cbBusinessType->setEditable(true);
  edtContactName = edit(details, "edtContactName");
  memAddress = new QPlainTextEdit(details);
  memAddress->setObjectName("memAddress");
  memAddress->setMaximumHeight(70);
  // Tab moves focus to the next field instead of inserting a tab character, so the address box
  // does not trap keyboard movement through the form.
  memAddress->setTabChangesFocus(true);
  edtCity = edit(details, "edtCity");
  cbCountry = combo(details, "cbCountry");
  cbState = combo(details, "cbState");
  edtZipCode = edit(details, "edtZipCode");
  edtPhone = edit(details, "edtPhone");
  edtEmail = edit(details, "edtEmail");
  edtMerchantID = edit(details, "edtMerchantID");
  // Only the digits 0 to 9 can be typed.
  edtMerchantID->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtMerchantID));
  edtURL = edit(descriptions, "edtURL");
  edtWebsiteName = edit(descriptions, "edtWebsiteName");
  cbCurrency = combo(descriptions, "cbCurrency");
  cbWeight = combo(descriptions, "cbWeight");
  cbServerLanguage = combo(descriptions, "cbServerLanguage");
  const QList<QWidget *> first = {edtBusinessName, cbBusinessType, edtContactName, memAddress, edtCity, cbCountry,
                                  cbState,         edtZipCode,     edtPhone,       edtEmail,   edtMerchantID};
  const QList<QWidget *> second = {edtURL, edtWebsiteName, cbCurrency, cbWeight, cbServerLanguage};
  // Each row gets a fresh caption label appended to m_labels, so across both loops the label index
  // matches the row order.
  for (QWidget *w : first) {
    m_labels << new QLabel(details);
    f1->addRow(m_labels.last(), w);
  }
  for (QWidget *w : second) {
    m_labels << new QLabel(descriptions);
    f2->addRow(m_labels.last(), w);
    // The example hint sits on its own caption-less row right after the Web Site Name row. It is
    // kept out of m_labels, so it does not shift the caption indexes.
    if (w == edtWebsiteName) {
      lblWebsiteHint = new QLabel(descriptions);
      f2->addRow(QString(), lblWebsiteHint);
    }
  }
  Body()->addWidget(pcCompany, 1);
  AddUpdateServerButton();

  // Choosing another country refills the state list. FillCountries blocks this signal while it
  // repopulates, so loading does not overwrite the stored state.
  connect(cbCountry, &QComboBox::currentIndexChanged, this, &TMerchantRegistrationPage::CountryChanged);
  // Lets eventFilter see the email field's focus-out and validate it.
  edtEmail->installEventFilter(this);
  for (QWidget *w : first + second) Watch(w);
  RetranslateUi();
}

// Clearing a combo drops its selection, so each fixed list saves its current text or index,
// refills with translated items and restores it. Server language falls back to index 0, English,
// when nothing is chosen yet, as on first construction; weight stays at -1 until LoadFrom sets it.
void TMerchantRegistrationPage::RetranslateUi() {
  pcCompany->setTabText(0, tr("Details"));
  pcCompany->setTabText(1, tr("Descriptions && Unit Measurements"));
  for (int i = 0; i < m_labels.size(); ++i) m_labels[i]->setText(tr(kLabels[i]));
  lblWebsiteHint->setText(tr("(e.g. Acme Technology)"));
  const QString type = cbBusinessType->currentText();
  cbBusinessType->clear();
  cbBusinessType->addItems({tr("Sole Trader"), tr("Company")});
  cbBusinessType->setEditText(type);
  const int weight = cbWeight->currentIndex();
  cbWeight->clear();
  cbWeight->addItems({tr("kilograms"), tr("pounds"), tr("tonnes")});
  cbWeight->setCurrentIndex(weight);
  const int language = cbServerLanguage->currentIndex();
  cbServerLanguage->clear();
  cbServerLanguage->addItem(tr("English"), kServerLanguageEnglish);
  cbServerLanguage->addItem(tr("Chinese Traditional (Taiwan)"), kServerLanguageChinese);
  cbServerLanguage->setCurrentIndex(language < 0 ? 0 : language);
}

// Fills the countries in the interface language and selects selectedId, or the language's own
// country for -1. An id not in the list falls back to the first country, and an empty list leaves
// no selection. Signals are blocked, so the state list is refilled only when the caller asks for
// it.
void TMerchantRegistrationPage::FillCountries(int selectedId) {
  const QSignalBlocker block(cbCountry);
  cbCountry->clear();
  for (const TLookupItem &c : Context().lookups.Countries(m_language)) cbCountry->addItem(c.name, c.id);
  int id = selectedId;
  // None chosen yet: the interface language's own country.
  if (id == -1) id = kelvo::LanguageByLcid(m_language).countryId;
  const int index = cbCountry->findData(id);
  cbCountry->setCurrentIndex(index >= 0 ? index : (cbCountry->count() ? 0 : -1));
}

void TMerchantRegistrationPage::FillStates(int selectedId) {
  cbState->clear();
  // With no country chosen, the states are requested for country -1.
  const int country = cbCountry->currentData().isValid() ? cbCountry->currentData().toInt() : -1;
  for (const TLookupItem &s : Context().lookups.States(m_language, country)) cbState->addItem(s.name, s.id);
  // A country with no states leaves the list empty and disabled at index -1; StateChosen then
  // reports false and StoreTo skips the state.
  const bool any = cbState->count() > 0;
  cbState->setEnabled(any);
  if (any) {
    const int index = cbState->findData(selectedId);
    // An id that is not found selects the first state. This includes -1 from CountryChanged when
    // no state carries that id.
    cbState->setCurrentIndex(index >= 0 ? index : 0);
  }
}

void TMerchantRegistrationPage::CountryChanged() { FillStates(-1); }

bool TMerchantRegistrationPage::StateListEnabled() const { return cbState->isEnabled(); }

bool TMerchantRegistrationPage::StateChosen() const { return cbState->currentIndex() >= 0; }

void TMerchantRegistrationPage::ShowMerchantId(const QString &id) { edtMerchantID->setText(id); }

// m_language is set first because FillCountries, FillStates and the currency default all read it.
// FillCountries must also run before FillStates, which looks up states by the selected country.
void TMerchantRegistrationPage::LoadFrom(const TTallyshop_2 &s) {
  const TCompanyInfo &c = *s.CompanyInfo();
  m_language = s.Language();
  edtBusinessName->setText(c.BusinessName());
  cbBusinessType->setEditText(c.BusinessType());
  edtContactName->setText(c.ContactName());
  memAddress->setPlainText(c.Address());
  edtCity->setText(c.City());
  FillCountries(c.Country());
  FillStates(c.State());
  edtZipCode->setText(c.ZipCode());
  edtPhone->setText(c.Phone());
  edtEmail->setText(c.Email());
  edtMerchantID->setText(c.RegistrationID());
  edtURL->setText(c.MainURL());
  edtWebsiteName->setText(c.WebsiteName());
  cbCurrency->clear();
  for (const TLookupItem &cur : Context().lookups.Currencies()) cbCurrency->addItem(cur.name, cur.id);
  // A stored currency of -1 means none has been chosen and takes the interface language's default
  // currency. An id missing from the list leaves no selection, and StoreTo then keeps the stored
  // value.
  const int currency = c.CurrencyUnit() == -1 ? kelvo::LanguageByLcid(m_language).currencyId : c.CurrencyUnit();
  cbCurrency->setCurrentIndex(cbCurrency->findData(currency));
  // Only 0 to 2 map onto the three weight entries. Any other stored value shows nothing selected,
  // and StoreTo then leaves it unchanged.
  cbWeight->setCurrentIndex(c.WeightMeasurement() >= 0 && c.WeightMeasurement() <= 2 ? c.WeightMeasurement() : -1);
  // Any language other than the two the server speaks shows as English.
  cbServerLanguage->setCurrentIndex(cbServerLanguage->findData(NormaliseServerLanguage(s.ServerLanguage())));
}

void TMerchantRegistrationPage::StoreTo(TTallyshop_2 &s) const {
  TCompanyInfo &c = *s.CompanyInfo();
  c.SetBusinessName(edtBusinessName->text());
  c.SetBusinessType(cbBusinessType->currentText());
  c.SetContactName(edtContactName->text());
  c.SetAddress(memAddress->toPlainText());
  c.SetCity(edtCity->text());
  // An empty selection leaves the stored value.
  if (cbCountry->currentIndex() >= 0) c.SetCountry(cbCountry->currentData().toInt());
  if (cbState->currentIndex() >= 0) c.SetState(cbState->currentData().toInt());
  c.SetZipCode(edtZipCode->text());
  c.SetPhone(edtPhone->text());
  c.SetEmail(edtEmail->text());
  c.SetRegistrationID(edtMerchantID->text());
  c.SetMainURL(edtURL->text());
  c.SetWebsiteName(edtWebsiteName->text());
  if (cbCurrency->currentIndex() >= 0) c.SetCurrencyUnit(cbCurrency->currentData().toInt());
  // The weight is stored as the row index, which matches the 0 to 2 range LoadFrom accepts.
  if (cbWeight->currentIndex() >= 0) c.SetWeightMeasurement(cbWeight->currentIndex());
  s.SetServerLanguage(cbServerLanguage->currentData().toInt());
}

// Passes when the text was not edited since the last check, is empty, or is a valid address. On
// failure the modified flag is cleared, so leaving the field again without editing does not repeat
// the warning. Focus is handed back on the next event-loop pass, after the dialog's own focus
// changes; the edit is the timer's context, so the call is dropped if the edit is gone.
bool TMerchantRegistrationPage::CheckEmail() {
  if (!edtEmail->isModified() || edtEmail->text().isEmpty() || IsValidEmail(edtEmail->text())) return true;
  edtEmail->setModified(false);
  TMessageDlg::Warning(tr("You have entered an illegal email address.") + "\r\n\r\n" +
                           tr("Please enter your email address correctly, for example mei@teahouse.com.tw"),
                       this);
  QTimer::singleShot(0, edtEmail, [e = edtEmail] { e->setFocus(); });
  return false;
}

bool TMerchantRegistrationPage::eventFilter(QObject *watched, QEvent *event) {
  // Focus loss while the window is hidden is not checked. The event always continues to the base
  // filter, so the check never swallows it.
  if (watched == edtEmail && event->type() == QEvent::FocusOut && window()->isVisible()) CheckEmail();
  return TAdminPage::eventFilter(watched, event);
}
