/*
 * Builds the form fields that each of the six server groups is posted with, and keeps track of
 * which groups must be sent. ServerGroups() fixes the sending order and gives each group its
 * script, labels and command name. ServerGroupFields() reads the store's settings objects, and for
 * freight and workflow also table rows through AddRows and ColumnText, writing every number with
 * GeneralNumber, FixedNumber or Whole. MarkedServerGroups() turns the store's dirty markers into a
 * bit set for an upload. ClearServerMarkers() clears the markers of the bits the server accepted,
 * so the two are used around one upload.
 */
#include "TServerGroups.h"

#include "HtmlColor.h"
#include "TCheckoutProcess.h"
#include "TCompanyInfo.h"
#include "TCurrencyInfo.h"
#include "TDateTime.h"
#include "TFreight.h"
#include "THostingServer.h"
#include "TPromotion.h"
#include "TShoppingCart.h"
#include "TTallyshop_2.h"
#include "TTaxation.h"
#include "TdmTables.h"
#include "Table.h"

using kelvo::net::TFormFields;

namespace {

// Booleans of group values go as "1"/"0", while logical table columns go as "True"/"False" through
// ColumnText.
QString Flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
// Plain decimal digits without grouping, e.g. 1500 gives "1500".
QString Whole(qint64 v) { return QString::number(v); }

// The text of a list of lines, each line ended by CR LF.
QString LinesText(const QStringList &lines) {
  QString text;
  // A terminator follows every line including the last, so {"a", "b"} gives "a\r\nb\r\n" and an
  // empty list gives an empty text.
  for (const QString &l : lines) text += l + QStringLiteral("\r\n");
  return text;
}

// A column's value as the server reads it: money fixed-point, other numbers in general notation, booleans
// "True"/"False", dates "yyyymmdd", texts as they are; an empty value gives an empty text.
QString ColumnText(const kelvo::FieldDef &field, const QVariant &value, int decimals) {
  // A null or invalid variant gives an empty text for every column type, so a missing date is sent
  // as "" rather than as an invalid-date text.
  if (!value.isValid() || value.isNull()) return QString();
  switch (field.type) {
  // Money uses the store's currency decimals, e.g. 4.5 with 2 decimals gives "4.50".
  case kelvo::FieldType::Money: return FixedNumber(value.toDouble(), decimals);
  case kelvo::FieldType::Number: return GeneralNumber(value.toDouble());
  case kelvo::FieldType::Short:
  case kelvo::FieldType::Long:
  case kelvo::FieldType::AutoInc: return Whole(value.toLongLong());
  case kelvo::FieldType::Logical: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  // Only the date part is written; the time of day is dropped.
  case kelvo::FieldType::Timestamp: return value.toDateTime().toString(QStringLiteral("yyyyMMdd"));
  default: return value.toString();
  }
}

// Row k (from 1) gives one field per stored column, named by the column's display label + "_" + k.
void AddRows(TFormFields &fields, const kelvo::Table &table, const QList<kelvo::TableRecord> &rows, int decimals) {
  // Row numbers start at 1 and follow the order of the list passed in, so the query's order
  // decides which record becomes "_1".
  int k = 0;
  for (const kelvo::TableRecord &rec : rows) {
    ++k;
    const QList<kelvo::FieldDef> &defs = table.Schema().fields;
    // Columns that are not stored are skipped, but k counts every record: two rows with stored
    // labels From and Rate give From_1, Rate_1, From_2, Rate_2.
    for (int i = 0; i < defs.size(); ++i)
      if (defs[i].IsStored())
        fields << qMakePair(defs[i].DisplayLabel() + u'_' + QString::number(k), ColumnText(defs[i], rec.Value(i), decimals));
  }
  // RecordCount comes after all row fields; with no rows it is "0" and no row field is written.
  fields << qMakePair(QStringLiteral("RecordCount"), Whole(rows.size()));
}

} // namespace

// General notation with up to 15 significant digits, which QString::number writes with "."
// whatever the locale: 7.5 gives "7.5" and 5.0 gives "5".
QString GeneralNumber(double value) {
  QString text = QString::number(value, 'g', 15);
  // Exponent form is replaced by fixed-point text: 0.00001 gives "1e-05", then "0.000010000000000"
  // with 15 decimals, and trimming the trailing zeros leaves "0.00001".
  if (text.contains(u'e')) {
    text = QString::number(value, 'f', 15);
    if (text.contains(u'.')) {
      while (text.endsWith(u'0')) text.chop(1);
      // A value with no fraction left, such as 1e20, loses the lone "." after the zeros are
      // trimmed and gives "100000000000000000000".
      if (text.endsWith(u'.')) text.chop(1);
    }
  }
  return text;
}

// The decimals are clamped to 0..10, so a negative setting writes whole numbers and 12 writes ten
// places; 3.456 with 2 gives "3.46".
QString FixedNumber(double value, int decimals) { return QString::number(value, 'f', qBound(0, decimals, 10)); }

const QList<TServerGroupInfo> &ServerGroups() {
  // Built once, on the first call. The list order is the sending order, which differs from the bit
  // values: workflow (16) goes before tax (32) and shopping cart (8).
  static const QList<TServerGroupInfo> groups = {
      {sgCompanyInformation, "App2Server/UpdateRegistration.asp", QT_TRANSLATE_NOOP("TfrmUploadSteps", "Company Information"),
       QT_TRANSLATE_NOOP("TUploadServerData",
                         "There was a problem uploading the Company Information for the following reason:"),
       "company"},
      {sgFreight, "App2Server/UpdateFreight.asp", QT_TRANSLATE_NOOP("TfrmUploadSteps", "Freight Details"),
       QT_TRANSLATE_NOOP("TUploadServerData",
                         "There was a problem uploading the Freight Information for the following reason:"),
       "freight"},
      {sgPromotions, "App2Server/UpdatePromotions.asp", QT_TRANSLATE_NOOP("TfrmUploadSteps", "Promotion Information"),
       QT_TRANSLATE_NOOP("TUploadServerData",
                         "There was a problem uploading the Promotions List for the following reason:"),
       "promotions"},
      {sgWorkflow, "App2Server/UpdateWorkflow.asp", QT_TRANSLATE_NOOP("TfrmUploadSteps", "Workflow Details"),
       QT_TRANSLATE_NOOP("TUploadServerData",
                         "There was a problem uploading the Workflow Information for the following reason:"),
       "workflow"},
      {sgTax, "App2Server/UpdateTax.asp", QT_TRANSLATE_NOOP("TfrmUploadSteps", "Tax Information"),
       QT_TRANSLATE_NOOP("TUploadServerData", "There was a problem uploading the Taxes List for the following reason:"),
       "tax"},
      {sgShoppingCart, "App2Server/UpdateShoppingCart.asp", QT_TRANSLATE_NOOP("TfrmUploadSteps", "Shopping Cart"),
       QT_TRANSLATE_NOOP("TUploadServerData",
                         "There was a problem uploading the Shopping Cart Information for the following reason:"),
       "cart"},
  };
  return groups;
}

// A linear search of the six entries; a value with several bits, e.g. 3, or with no matching bit
// gives nullptr.
const TServerGroupInfo *ServerGroupInfo(int group) {
  for (const TServerGroupInfo &g : ServerGroups())
    if (g.group == group) return &g;
  return nullptr;
}

TFormFields ServerGroupFields(int group, const TTallyshop_2 &store, TdmTables &tables) {
  TFormFields f;
  // add() appends one name/value pair per call, in call order, so the field order below is the
  // order sent.
  const auto add = [&f](const char *name, const QString &value) { f << qMakePair(QString::fromLatin1(name), value); };
  const QString version = kelvo::net::VersionText();
  // CurrencyInfo, CompanyInfo and CheckoutProcess are dereferenced for every group, even groups
  // that don't use them, so the store must have all three before any call.
  const int decimals = store.CurrencyInfo()->CurrencyDcls();
  const TCompanyInfo &company = *store.CompanyInfo();
  const TCheckoutProcess &checkout = *store.CheckoutProcess();
  switch (group) {
  case sgCompanyInformation:
    add("MerchantName", company.BusinessName());
    // These three description fields are always sent empty.
    add("BriefMerchantDesc", QString());
    add("DetailedMercDesc", QString());
    add("Disclaimer", QString());
    add("OldMerchantID", company.RegistrationID());
    add("DefaultCurrency", Whole(company.CurrencyUnit()));
    add("MainURL", company.MainURL());
    add("BusinessType", company.BusinessType());
    add("ContactName", company.ContactName());
    add("Address", company.Address());
    add("Phone", company.Phone());
    add("EmailAddress", company.Email());
    add("WebSiteName", company.WebsiteName());
    add("DefaultWeight", Whole(company.WeightMeasurement()));
    add("MerchantCity", company.City());
    add("StateID", Whole(company.State()));
    add("MerchantZipCode", company.ZipCode());
    add("CountryID", Whole(company.Country()));
    // The HTML colour text is upper-cased before it is sent.
    add("BGColor", ColorToHtml(checkout.BGColor()).toUpper());
    add("AcceptLocal", Flag(checkout.LocalOrders()));
    add("AcceptInterstate", Flag(checkout.DomesticOrders()));
    add("AcceptInternational", Flag(checkout.InternationalOrders()));
    add("LanguageID", Whole(store.ServerLanguage()));
    add("Version", version);
    // Multi-line settings each go as one field whose lines end in CR LF.
    add("InstructTitle", LinesText(checkout.AdditionalInstructions()));
    add("BusinessLogoText", LinesText(checkout.MerchantDescription()));
    // Groups without table rows still send RecordCount as "0".
    add("RecordCount", QStringLiteral("0"));
    break;
  case sgFreight: {
    const TFreight &freight = *store.Freight();
    add("InitialLocalFreight", GeneralNumber(freight.Local()));
    add("InitialInterstateFreight", GeneralNumber(freight.Domestic()));
    add("InitialInternationalFreight", GeneralNumber(freight.International()));
    add("FreightMode", Whole(freight.FreightMode()));
    add("FreightOptions", GeneralNumber(freight.Local()));
    add("Version", version);
    // The ranges of the store's freight mode.
    const kelvo::Table &ranges = *tables.tblFreightRanges;
    // Only the ranges whose ModeType equals the store's freight mode are sent, numbered from 1 in
    // the query's order.
    AddRows(f, ranges, ranges.Query(kelvo::TableFilter::Equals(QStringLiteral("ModeType"), freight.FreightMode())),
            decimals);
    break;
  }
  case sgPromotions: {
    const TPromotion &p = *store.Promotion();
    add("PromotionID", Whole(p.PromotionID()));
    add("PromotionName", p.PromotionName());
    add("PromotionDescription", p.PromotionDescription());
    add("PromotionType", Whole(p.PromotionType()));
    add("Active", Flag(p.Active()));
    add("Percentage", GeneralNumber(p.Percentage()));
    add("SpendMoreThanAmount", GeneralNumber(p.SpendMoreThanAmount()));
    add("Amount", GeneralNumber(p.Amount()));
    // Only the date part of the expiry is sent, as yyyyMMdd.
    add("ExpiryDate", kelvo::FromDateTime(p.Expirydate()).date().toString(QStringLiteral("yyyyMMdd")));
    add("PurchaseMoreThanItems", Whole(p.PurchaseMoreThanItems()));
    add("Version", version);
    add("RecordCount", QStringLiteral("0"));
    break;
  }
  case sgWorkflow: {
    // Every stage's rows: the server keeps the workflow whole, and each row names its stage.
    const kelvo::Table &workflow = *tables.tblWorkflow;
    AddRows(f, workflow,
            workflow.Query(kelvo::TableFilter(), {QStringLiteral("Mode"), QStringLiteral("WorkflowID")}), decimals);
    break;
  }
  case sgTax: {
    const TTaxation &tax = *store.Taxation();
    // The stored tax settings are divided by 100 before sending, so a stored 10 goes as "0.1".
    add("TaxFreightDomestic", GeneralNumber(tax.DomesticFreightTax() / 100.0));
    add("TaxFreightInternational", GeneralNumber(tax.InternationalFreightTax() / 100.0));
    // These flags come from the checkout settings, which also feed company information; that is
    // why a checkout change marks both groups in MarkedServerGroups.
    add("ShowExTax", Flag(checkout.PriceExcTax()));
    add("ShowTaxAmount", Flag(checkout.TaxAmount()));
    add("ShowTaxPercent", Flag(checkout.TaxPercent()));
    add("ShowIncTax", Flag(checkout.PriceIncTax()));
    add("Version", version);
    add("RecordCount", QStringLiteral("0"));
    break;
  }
  case sgShoppingCart: {
    const TShoppingCart &cart = *store.ShoppingCart();
    // Each accepted payment method adds its own PaymentMethod/PaymentInstruction pair, so these
    // names repeat once per method. The order is always 1, 7, 3, 4, 9, 10, and with no method
    // accepted neither field is sent.
    const auto method = [&](int code, const QString &instruction) {
      add("PaymentMethod", Whole(code));
      add("PaymentInstruction", instruction);
    };
    if (cart.AcceptCreditCardManual()) method(1, cart.CreditCardInstruction());
    if (cart.AcceptCreditCardSilkera()) {
      // Both card methods send the same credit-card instruction; the Silkera fields follow the
      // pair of code 7.
      method(7, cart.CreditCardInstruction());
      add("Silkera_MerchantID", cart.Silkera_MerchantID());
      add("Silkera_Password", cart.Silkera_Password());
      add("Silkera_AuthID", cart.Silkera_AuthID());
    }
    if (cart.AcceptAccount()) method(3, cart.AccountInstruction());
    if (cart.AcceptCheque()) method(4, cart.ChequeInstruction());
    if (cart.AcceptMoneyOrder()) method(9, cart.MoneyOrderInstruction());
    if (cart.AcceptCOD()) method(10, cart.CODInstruction());
    const QStringList cards = cart.ListAcceptedCC();
    // Numbered from 1: three cards give AcceptedCards1 to AcceptedCards3 and a
    // RecordCountAcceptedCards of "3".
    for (int i = 0; i < cards.size(); ++i) f << qMakePair(QStringLiteral("AcceptedCards%1").arg(i + 1), cards[i]);
    add("RecordCountAcceptedCards", Whole(cards.size()));
    const QStringList accounts = cart.ListAcceptedPA();
    for (int i = 0; i < accounts.size(); ++i)
      f << qMakePair(QStringLiteral("AcceptedAccount%1").arg(i + 1), accounts[i]);
    add("RecordCountAcceptedAccounts", Whole(accounts.size()));
    add("Version", version);
    add("RecordCount", QStringLiteral("0"));
    break;
  }
  }
  // A group value no case matches, including a combined bit set, returns an empty field list.
  return f;
}

int MarkedServerGroups(const TTallyshop_2 &store) {
  int groups = 0;
  if (store.SrvRegistrationDirty()) groups |= sgCompanyInformation;
  if (store.SrvFreightDirty()) groups |= sgFreight;
  if (store.SrvPromotionDirty()) groups |= sgPromotions;
  if (store.SrvWorkflowDirty()) groups |= sgWorkflow;
  if (store.SrvTaxationDirty()) groups |= sgTax;
  if (store.SrvShoppingCartDirty()) groups |= sgShoppingCart;
  // Checkout changes mark two groups, e.g. with only the checkout marker set the result is 1 | 32
  // = 33.
  if (store.SrvCheckoutProcessDirty()) groups |= sgCompanyInformation | sgTax;
  return groups;
}

void ClearServerMarkers(TTallyshop_2 &store, int accepted) {
  if (accepted & sgCompanyInformation) store.SetSrvRegistrationDirty(false);
  if (accepted & sgFreight) store.SetSrvFreightDirty(false);
  if (accepted & sgPromotions) store.SetSrvPromotionDirty(false);
  if (accepted & sgWorkflow) store.SetSrvWorkflowDirty(false);
  if (accepted & sgTax) store.SetSrvTaxationDirty(false);
  if (accepted & sgShoppingCart) store.SetSrvShoppingCartDirty(false);
  // The checkout marker clears only when both groups were accepted; an accepted set of 1 alone
  // leaves it set, so the next MarkedServerGroups again yields both 1 and 32.
  if ((accepted & (sgCompanyInformation | sgTax)) == (sgCompanyInformation | sgTax))
    store.SetSrvCheckoutProcessDirty(false);
}
