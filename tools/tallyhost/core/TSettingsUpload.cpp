/*
 * Checks and stores the form fields of the settings-upload scripts. HandleUpload first runs
 * CheckUploadFields, which picks its rules by script name and returns the first fault as text. A
 * fault becomes a Result=Failed reply with a reason and a hint, and nothing is stored. Otherwise
 * every field except the account ones is handed to THostDatabase::ReplaceSettings in arrival
 * order, and a Result=OK reply is built by ReplyLines. The helper checks share one convention: an
 * empty returned text means the fields passed.
 */
#include "TSettingsUpload.h"

#include "TMerchantSettings.h"
#include "THostDatabase.h"

#include <QDate>
#include <QRegularExpression>

namespace kelvo::hosting {
namespace {

// Only fields that are present and not blank are checked, so an omitted number passes, while "abc"
// or a value outside [min, max] fails with the field's name.
QString checkNumbers(const TFormFields &f, const QStringList &names, double min, double max) {
  for (const QString &n : names) {
    if (!f.Has(n) || f.Value(n).trimmed().isEmpty()) continue;
    const auto v = ParseDecimal(f.Value(n));
    if (!v || *v < min || *v > max) return QString("The value of \"%1\" is not a valid number.").arg(n);
  }
  return QString();
}

// Unlike checkNumbers, a present but empty flag is still checked and fails unless ParseFlag
// accepts it.
QString checkFlags(const TFormFields &f, const QStringList &names) {
  for (const QString &n : names)
    if (f.Has(n) && !ParseFlag(f.Value(n))) return QString("The value of \"%1\" is not 1 or 0.").arg(n);
  return QString();
}

// "RecordCount" (or another count field) is a whole number from 0 to max.
std::optional<qint64> count(const TFormFields &f, const QString &name, qint64 max, QString *error) {
  // The caller's error text is written only on failure; with max 10000, "10000" passes while
  // "10001" or "-1" fails.
  const auto c = ParseWhole(f.Value(name));
  if (!c || *c < 0 || *c > max) {
    *error = QString("The value of \"%1\" is missing or not valid.").arg(name);
    return std::nullopt;
  }
  return c;
}

// Money, weight and percentage columns of one freight row; each name gets the row's suffix, so row
// 2 checks "Minimum_2", "Maximum_2" and so on.
const QStringList kFreightRowMoney = {"Minimum",       "Maximum",          "AmountLocal",         "AmountInterstate",
                                      "AmountInternational", "MinWeight",  "MaxWeight",           "WeightLocal",
                                      "WeightInterstate",    "WeightInternational", "PercentageLocal",
                                      "PercentageInterstate", "PercentageInternational"};

} // namespace

// The order of this list is also the order in which --list-settings prints the groups.
const QStringList &UploadScripts() {
  static const QStringList s = {"UpdateRegistration", "UpdateFreight", "UpdatePromotions",
                                "UpdateWorkflow",     "UpdateTax",     "UpdateShoppingCart"};
  return s;
}

QByteArray ReplyLines(const QList<QPair<QString, QString>> &lines) {
  QByteArray out;
  for (const auto &l : lines) {
    QString v = l.second;
    // Line breaks inside a value become spaces so that a value cannot add a reply line of its own:
    // "a\r\nb" is sent as "a  b".
    v.replace('\r', ' ').replace('\n', ' ');
    out += l.first.toUtf8() + '=' + v.toUtf8() + "\r\n";
  }
  return out;
}

QByteArray FailureReply(const QString &reason, const QString &hint) {
  QList<QPair<QString, QString>> lines = {{"Result", "Failed"}, {"Reason", reason}};
  // The Hint line is left out when no hint is given.
  if (!hint.isEmpty()) lines.append({"Hint", hint});
  return ReplyLines(lines);
}

QString CheckUploadFields(const QString &script, const TFormFields &f) {
  QString e;
  if (script == "UpdateRegistration") {
    if (!(e = checkFlags(f, {"AcceptLocal", "AcceptInterstate", "AcceptInternational"})).isEmpty()) return e;
    const QString color = f.Value("BGColor").trimmed();
    // Exactly six hex digits with nothing around them after trimming; an empty colour is allowed.
    static const QRegularExpression hex("^[0-9A-Fa-f]{6}$");
    if (!color.isEmpty() && !hex.match(color).hasMatch())
      return "The value of \"BGColor\" is not a colour of six hexadecimal digits.";
    if (f.Value("MerchantName").trimmed().isEmpty()) return "The business name (\"MerchantName\") is empty.";
  } else if (script == "UpdateFreight") {
    const auto mode = ParseWhole(f.Value("FreightMode"));
    if (!mode || *mode < 1 || *mode > 5) return "The value of \"FreightMode\" is not a freight mode from 1 to 5.";
    if (!(e = checkNumbers(f, {"InitialLocalFreight", "InitialInterstateFreight", "InitialInternationalFreight",
                               "FreightOptions"},
                           0, 1e10))
             .isEmpty())
      return e;
    // RecordCount decides how many numbered rows are checked: with 3, rows _1 to _3 each need a
    // ModeType from 1 to 5, and their money fields are range-checked; fields of rows above the
    // count are not looked at.
    const auto rows = count(f, "RecordCount", 10000, &e);
    if (!rows) return e;
    for (qint64 k = 1; k <= *rows; ++k) {
      const QString sfx = QString("_%1").arg(k);
      const auto rowMode = ParseWhole(f.Value("ModeType" + sfx));
      if (!rowMode || *rowMode < 1 || *rowMode > 5)
        return QString("The value of \"ModeType%1\" is missing or not valid.").arg(sfx);
      QStringList names;
      for (const QString &n : kFreightRowMoney) names.append(n + sfx);
      if (!(e = checkNumbers(f, names, -1e10, 1e10)).isEmpty()) return e;
    }
  } else if (script == "UpdatePromotions") {
    if (!(e = checkFlags(f, {"Active"})).isEmpty()) return e;
    if (!(e = checkNumbers(f, {"Percentage"}, 0, 100)).isEmpty()) return e;
    if (!(e = checkNumbers(f, {"SpendMoreThanAmount", "Amount"}, 0, 1e10)).isEmpty()) return e;
    // These whole numbers are checked only when present and not blank.
    for (const char *n : {"PromotionType", "PurchaseMoreThanItems", "PromotionID"})
      if (f.Has(n) && !f.Value(n).trimmed().isEmpty() && !ParseWhole(f.Value(n)))
        return QString("The value of \"%1\" is not a whole number.").arg(n);
    const QString expiry = f.Value("ExpiryDate").trimmed();
    // The text must match the yyyyMMdd form and name a real day; a day that does not exist in its
    // month fails because QDate rejects it.
    if (!expiry.isEmpty() && !QDate::fromString(expiry, "yyyyMMdd").isValid())
      return "The value of \"ExpiryDate\" is not a date (yyyymmdd).";
  } else if (script == "UpdateWorkflow") {
    if (!count(f, "RecordCount", 10000, &e)) return e;
  } else if (script == "UpdateTax") {
    // Freight tax rates must lie between 0 and 1.
    if (!(e = checkNumbers(f, {"TaxFreightDomestic", "TaxFreightInternational"}, 0, 1)).isEmpty()) return e;
    if (!(e = checkFlags(f, {"ShowExTax", "ShowTaxAmount", "ShowTaxPercent", "ShowIncTax"})).isEmpty()) return e;
  } else if (script == "UpdateShoppingCart") {
    // Every repeated PaymentMethod value is checked; a value that is not a whole number reaches
    // IsPaymentCode as 0, and the value echoed in the fault is cut to 20 characters.
    for (const QString &v : f.Values("PaymentMethod"))
      if (!IsPaymentCode(ParseWhole(v).value_or(0)))
        return QString("The payment method \"%1\" is not known.").arg(v.left(20));
    // Both counts are optional: a failed count is a fault only when its field was sent, and a
    // count that fails leaves its numbered fields unchecked.
    const auto cards = count(f, "RecordCountAcceptedCards", 100, &e);
    if (f.Has("RecordCountAcceptedCards") && !cards) return e;
    const auto accounts = count(f, "RecordCountAcceptedAccounts", 10000, &e);
    if (f.Has("RecordCountAcceptedAccounts") && !accounts) return e;
    for (qint64 k = 1; cards && k <= *cards; ++k)
      if (!f.Has(QString("AcceptedCards%1").arg(k))) return QString("The field \"AcceptedCards%1\" is missing.").arg(k);
    for (qint64 k = 1; accounts && k <= *accounts; ++k)
      if (!f.Has(QString("AcceptedAccount%1").arg(k)))
        return QString("The field \"AcceptedAccount%1\" is missing.").arg(k);
  }
  return QString();
}

QByteArray HandleUpload(THostDatabase &db, qint64 merchantId, const QString &script, const TFormFields &fields) {
  const QString fault = CheckUploadFields(script, fields);
  if (!fault.isEmpty()) return FailureReply(fault, "Check the settings of this group and send them again.");
  // The account fields are not part of the stored settings.
  QList<QPair<QString, QString>> stored;
  // Names are compared in lower case, so "UserName" or "MERCHANTID" is dropped as well; every
  // other pair keeps its place and its repeats.
  for (const auto &p : fields.Pairs()) {
    const QString n = p.first.toLower();
    if (n == "username" || n == "password" || n == "merchantid") continue;
    stored.append(p);
  }
  // Reached only after the checks passed, so a rejected upload leaves the group's previous
  // settings as they were.
  db.ReplaceSettings(merchantId, script, stored);
  QList<QPair<QString, QString>> reply = {{"Result", "OK"}};
  // Only the registration reply includes the merchant identifier.
  if (script == "UpdateRegistration") reply.append({"MerchantID", QString::number(merchantId)});
  return ReplyLines(reply);
}

} // namespace kelvo::hosting
