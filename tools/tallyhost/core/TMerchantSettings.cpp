/*
 * Turns the name and value fields a merchant uploaded, grouped by script, into a
 * TMerchantSettings, and answers simple questions about payment codes and card types. Load gathers
 * the stored settings of five known scripts from the database and passes the groups to FromFields.
 * FromFields reads each group that has fields by field name, ignoring case, and falls back to a
 * default when a field is missing or does not parse. Accepts and Payment then query the finished
 * settings.
 */
#include "TMerchantSettings.h"

#include "TFormFields.h"
#include "THostDatabase.h"

#include <QUrl>

namespace kelvo::hosting {
namespace {

using TFields = QList<QPair<QString, QString>>;

// The first field whose name matches, ignoring case, wins. A missing field gives an empty string.
QString value(const TFields &f, const QString &name) {
  for (const auto &p : f)
    if (p.first.compare(name, Qt::CaseInsensitive) == 0) return p.second;
  return QString();
}

// A field that is absent, or that ParseDecimal rejects, gives `fallback`, which is 0 unless a
// caller passes another.
double number(const TFields &f, const QString &name, double fallback = 0) {
  return ParseDecimal(value(f, name)).value_or(fallback);
}

bool flag(const TFields &f, const QString &name, bool fallback) { return ParseFlag(value(f, name)).value_or(fallback); }

// An absolute http:// or https:// address with a host; anything else (another scheme, a script) gives empty.
QString webAddress(const QString &text) {
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) return QString();
  return url.toString(QUrl::FullyEncoded);
}

// Indexed by destination 0 to 2, in the same order as accept[] and the per-destination freight
// arrays. For example, d = 1 reads "InitialInterstateFreight".
const char *kDestinationSuffix[3] = {"Local", "Interstate", "International"};

} // namespace

bool IsPaymentCode(qint64 code) {
  return code == payCardManual || code == payAccount || code == payCheque || code == payCardGateway ||
         code == payMoneyOrder || code == payCashOnDelivery;
}

bool IsCardPayment(int code) { return code == payCardManual || code == payCardGateway; }

// A code outside the six known ones gives an empty name.
QString PaymentMethodName(int code) {
  switch (code) {
  case payCardManual: return "Credit Card";
  case payCardGateway: return "Credit Card (real-time gateway)";
  case payAccount: return "Account";
  case payCheque: return "Cheque";
  case payMoneyOrder: return "Money Order";
  case payCashOnDelivery: return "Cash On Delivery";
  }
  return QString();
}

QStringList AllCardTypes() {
  return {"American Express", "Australian BankCard", "Diners Club",  "Discover",
          "MasterCard",       "Visa",                "Japanese Credit Bureau Card", "Bartercard"};
}

// Each stored row goes to the group whose script name it matches. A row for any other script is
// dropped, and a script with no rows stays empty, so FromFields leaves its defaults.
TMerchantSettings TMerchantSettings::Load(THostDatabase &db, qint64 merchantId) {
  QList<QPair<QString, TFields>> scripts;
  for (const char *s : {"UpdateRegistration", "UpdateFreight", "UpdatePromotions", "UpdateTax", "UpdateShoppingCart"})
    scripts.append({QString(s), TFields()});
  for (const TStoredSetting &f : db.AllSettings(merchantId))
    for (auto &script : scripts)
      if (script.first == f.script) script.second.append({f.name, f.value});
  return FromFields(merchantId, scripts);
}

TMerchantSettings TMerchantSettings::FromFields(qint64 merchantId, const QList<QPair<QString, TFields>> &scripts) {
  TMerchantSettings m;
  m.merchantId = merchantId;
  for (const auto &[script, f] : scripts) {
    if (f.isEmpty()) continue;
    if (script == "UpdateRegistration") {
      m.merchantName = value(f, "MerchantName");
      m.bgColor = value(f, "BGColor").trimmed();
      m.instructTitle = value(f, "InstructTitle");
      m.businessLogoText = value(f, "BusinessLogoText");
      m.currency = value(f, "DefaultCurrency");
      m.mainUrl = webAddress(value(f, "MainURL"));
      // A flag that is missing or does not parse leaves that destination accepted.
      m.accept[0] = flag(f, "AcceptLocal", true);
      m.accept[1] = flag(f, "AcceptInterstate", true);
      m.accept[2] = flag(f, "AcceptInternational", true);
    } else if (script == "UpdateFreight") {
      // A missing or non-numeric FreightMode gives mode 4.
      m.freightMode = int(ParseWhole(value(f, "FreightMode")).value_or(4));
      for (int d = 0; d < 3; ++d)
        m.initialFreight[d] = number(f, QString("Initial%1Freight").arg(kDestinationSuffix[d]));
      // Ranges are read from fields with the suffixes _1 to _RecordCount. With RecordCount 2, the
      // code reads "Minimum_1" and then "Minimum_2". A count that is missing, zero or negative
      // reads no ranges.
      const qint64 count = ParseWhole(value(f, "RecordCount")).value_or(0);
      for (qint64 k = 1; k <= count; ++k) {
        const QString sfx = QString("_%1").arg(k);
        TFreightRange r;
        r.mode = int(ParseWhole(value(f, "ModeType" + sfx)).value_or(0));
        r.minimum = number(f, "Minimum" + sfx);
        r.maximum = number(f, "Maximum" + sfx);
        r.minWeight = number(f, "MinWeight" + sfx);
        r.maxWeight = number(f, "MaxWeight" + sfx);
        for (int d = 0; d < 3; ++d) {
          r.amount[d] = number(f, QString("Amount%1").arg(kDestinationSuffix[d]) + sfx);
          r.weight[d] = number(f, QString("Weight%1").arg(kDestinationSuffix[d]) + sfx);
          r.percentage[d] = number(f, QString("Percentage%1").arg(kDestinationSuffix[d]) + sfx);
        }
        m.ranges.append(r);
      }
    } else if (script == "UpdateTax") {
      m.freightTaxDomestic = number(f, "TaxFreightDomestic");
      m.freightTaxInternational = number(f, "TaxFreightInternational");
    } else if (script == "UpdatePromotions") {
      m.promotionActive = flag(f, "Active", false);
      m.promotionType = int(ParseWhole(value(f, "PromotionType")).value_or(0));
      m.promotionName = value(f, "PromotionName");
      m.promotionPercentage = number(f, "Percentage");
      m.promotionSpendMoreThan = number(f, "SpendMoreThanAmount");
      m.promotionAmount = number(f, "Amount");
      m.promotionItemsMoreThan = ParseWhole(value(f, "PurchaseMoreThanItems")).value_or(0);
      // Only the form yyyyMMdd parses. Anything else gives an invalid date, which means the
      // promotion has no expiry.
      m.promotionExpiry = QDate::fromString(value(f, "ExpiryDate").trimmed(), "yyyyMMdd");
    } else if (script == "UpdateShoppingCart") {
      // "PaymentMethod" and "PaymentInstruction" come in pairs, once per accepted method.
      for (qsizetype i = 0; i < f.size(); ++i) {
        // Only a field named PaymentMethod starts an option. Its instruction is taken only from
        // the field directly after it.
        if (f[i].first.compare("PaymentMethod", Qt::CaseInsensitive) != 0) continue;
        TPaymentOption o;
        o.code = int(ParseWhole(f[i].second).value_or(0));
        if (i + 1 < f.size() && f[i + 1].first.compare("PaymentInstruction", Qt::CaseInsensitive) == 0)
          o.instruction = f[i + 1].second;
        // Codes outside TPaymentCode are skipped, and so are codes already listed, so the first
        // pair for a code wins.
        if (IsPaymentCode(o.code) && !m.Payment(o.code)) m.payments.append(o);
      }
      for (const auto &p : f) {
        // The suffix after "AcceptedCards" (13 characters) or "AcceptedAccount" (15 characters)
        // must be a whole number. So "AcceptedCards3" counts and "AcceptedCardsX" does not. Blank
        // values are skipped.
        if (p.first.startsWith("AcceptedCards", Qt::CaseInsensitive) &&
            ParseWhole(p.first.mid(13)).has_value() && !p.second.trimmed().isEmpty())
          m.acceptedCards.append(p.second.trimmed());
        if (p.first.startsWith("AcceptedAccount", Qt::CaseInsensitive) &&
            ParseWhole(p.first.mid(15)).has_value() && !p.second.trimmed().isEmpty())
          m.acceptedAccounts.append(p.second.trimmed());
      }
    }
  }
  bool shoppingCartUploaded = false;
  for (const auto &s : scripts)
    if (s.first == "UpdateShoppingCart" && !s.second.isEmpty()) shoppingCartUploaded = true;
  // The default methods apply only when no shopping-cart group was uploaded. They include every
  // method except the real-time gateway. An uploaded group that names no valid method leaves
  // payments empty.
  if (!shoppingCartUploaded)
    for (int code : {payCardManual, payAccount, payCheque, payMoneyOrder, payCashOnDelivery})
      m.payments.append(TPaymentOption{code, QString()});
  if (m.acceptedCards.isEmpty()) m.acceptedCards = AllCardTypes();
  return m;
}

bool TMerchantSettings::Accepts(int geography) const {
  // The lower bound is checked first, so geography - 1 never indexes outside accept[].
  return geography >= geoLocal && geography <= geoInternational && accept[geography - 1];
}

// Returns the first option with this code, or nullptr. The pointer points into payments and stays
// valid only while that list is unchanged.
const TPaymentOption *TMerchantSettings::Payment(int code) const {
  for (const TPaymentOption &p : payments)
    if (p.code == code) return &p;
  return nullptr;
}

} // namespace kelvo::hosting
