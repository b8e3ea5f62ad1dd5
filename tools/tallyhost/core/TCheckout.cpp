/*
 * Turns a cart page's form post into a bounded TCart, then at checkout checks the shopper's form
 * against the merchant's settings and builds a TOrder whose totals are computed here.
 * ParseCartPost reads numbered line fields through TLineField and rejects the whole post at the
 * first fault. BuildOrder instead gathers every fault into its list and calls ComputeTotals.
 * ComputeTotals runs ComputePromotion before ComputeFreight and applies the discount to the line
 * tax. NewCartToken gives the random token by which the stored cart is later named.
 */
#include "TCheckout.h"

#include <QRegularExpression>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <charconv>
#include <QStringBuilder>
#include <algorithm>
#include <cmath>

namespace kelvo::hosting {
namespace {

// How messages name a line's product; made only when a message needs it.
QString productLabel(const TCartLine &line) {
  return QString("product \"%1\"").arg(line.code.isEmpty() ? line.name : line.code);
}

// The numbered field names of a cart line ("unitprice2"), made in a buffer of their own: a cart post asks for
// about fifteen per line.
class TLineField {
public:
  // Each call rewrites the one buffer and returns a view of it, so a name is only good until the
  // next call on the same object; callers use each name at once. Example:
  // TLineField(2)("unitprice") gives "unitprice2".
  explicit TLineField(qint64 line) : line_(line) {}
  QLatin1StringView operator()(const char *prefix) {
    n_ = 0;
    put(prefix);
    put(line_);
    return made();
  }
  // The ASP cart's custom-field pair `k` of the line ("Products_3_CF0_Field"); its lines are numbered from 1.
  QLatin1StringView CustomField(int k, const char *part) {
    n_ = 0;
    put("Products_");
    // Line index 2 gives "Products_3_CF", so CustomField(0, "Field") on it is
    // "Products_3_CF0_Field".
    put(line_ + 1);
    put("_CF");
    put(k);
    put("_");
    put(part);
    return made();
  }

private:
  void put(const char *text) {
    while (*text && n_ < kSize) name_[n_++] = *text++;
  }
  void put(qint64 number) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number);
    for (const char *d = digits; d < end && n_ < kSize; ++d) name_[n_++] = *d;
  }
  QLatin1StringView made() const { return QLatin1StringView(name_, n_); }
  static constexpr qsizetype kSize = 64;
  qint64 line_;
  char name_[kSize];
  qsizetype n_ = 0;
};

double amountField(const TFormFields &post, QLatin1StringView name, const TCartLine &line, bool required,
                   QString &buffer) {
  // Blank, or only blanks, means absent: an error when the field is required, otherwise 0.
  const QStringView text = post.Value(name, buffer);
  if (text.trimmed().isEmpty()) {
    if (required) throw THostError(QString("The field \"%1\" of %2 is missing.").arg(name, productLabel(line)));
    return 0;
  }
  const auto v = ParseDecimal(text);
  // Rejects unparsable, negative and over-limit values, so every returned amount lies from 0 to
  // kMaxAmount.
  if (!v || *v < 0 || *v > TCheckoutLimits::kMaxAmount)
    throw THostError(QString("The field \"%1\" of %2 is not a valid amount.").arg(name, productLabel(line)));
  return *v;
}

double rateField(const TFormFields &post, QLatin1StringView name, const TCartLine &line, QString &buffer) {
  const double v = amountField(post, name, line, false, buffer);
  // Rates are fractions: 0.2 passes, 20 (a percentage) is refused; negatives were already refused
  // by amountField.
  if (v > 1)
    throw THostError(
        QString("The tax rate \"%1\" of %2 is not a fraction from 0 to 1.").arg(name, productLabel(line)));
  return v;
}

const char *const kTooLarge = "The amount of this order is larger than an order can hold.";

QString limited(const QString &text, int max = TCheckoutLimits::kMaxTextLength) { return text.trimmed().left(max); }

// Accepts the bounds in either order: inRange(5, 10, 0) is true.
bool inRange(double value, double a, double b) { return value >= std::min(a, b) && value <= std::max(a, b); }

// One separator character: not a digit, a sign, a blank or a control character.
std::optional<QChar> separatorField(const QString &text) {
  if (text.size() != 1) return std::nullopt;
  const QChar c = text.at(0);
  // Rejects more than one character, digits, blanks, signs and control characters; the caller then
  // uses its default.
  if (c.isDigit() || c.isSpace() || c == u'-' || c == u'+' || c.category() == QChar::Other_Control) return std::nullopt;
  return c;
}

// The money format the cart page posts with the cart. The shopper's browser sends it, so every part is bounded
// and a part out of bounds falls back to its default; the pages escape the symbol where they write it.
std::optional<TMoneyFormat> postedMoneyFormat(const TFormFields &post) {
  static const char *const kFields[] = {"CurrencySymbol", "CurrencyPlacement", "DecimalSeparator",
                                        "ThousandSeparator", "CurrencyDecimals"};
  // A post with none of the five fields has no format. A single present field is enough to build a
  // whole format, with defaults for the rest.
  if (std::none_of(std::begin(kFields), std::end(kFields), [&](const char *f) { return post.Has(f); }))
    return std::nullopt;
  TMoneyFormat f;
  QString symbol = post.Value("CurrencySymbol").trimmed();
  symbol.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
  f.CurrencyString = symbol.left(TCheckoutLimits::kMaxCurrencySymbol);
  const auto placement = ParseWhole(post.Value("CurrencyPlacement"));
  // Out-of-range values fall back: a placement outside 0 to 3 becomes 0, and decimals outside 0 to
  // 4 become 2.
  f.CurrencyFormat = placement && *placement >= 0 && *placement <= 3 ? quint8(*placement) : 0;
  const auto decimals = ParseWhole(post.Value("CurrencyDecimals"));
  f.CurrencyDecimals = decimals && *decimals >= 0 && *decimals <= 4 ? quint8(*decimals) : 2;
  f.DecimalSeparator = separatorField(post.Value("DecimalSeparator")).value_or(QChar(u'.'));
  const auto thousands = separatorField(post.Value("ThousandSeparator"));
  // A thousands separator equal to the decimal separator is dropped, e.g. both "," gives none.
  f.ThousandSeparator = thousands && *thousands != f.DecimalSeparator ? *thousands : QChar();
  return f;
}

} // namespace

TCart ParseCartPost(const TFormFields &post, qint64 merchantId) {
  const QString mid = QString::number(merchantId);
  // A cart-level MerchantID is optional, but when present it must match the address's merchant.
  // The quoted value is cut to 40 characters for the message.
  if (post.Has("MerchantID") && post.Value("MerchantID").trimmed() != mid)
    throw THostError(QString("The cart was made for merchant \"%1\", not for merchant %2.")
                         .arg(post.Value("MerchantID").trimmed().left(40), mid));
  const auto count = ParseWhole(post.Value("ProductCount"));
  if (!count || *count < 0 || *count > TCheckoutLimits::kMaxLines)
    throw THostError(QString("The number of products (\"ProductCount\") is missing or not valid."));
  TCart cart;
  cart.merchantId = merchantId;
  cart.version = limited(post.Value("Version"), 100);
  cart.money = postedMoneyFormat(post);
  double amount = 0;
  QString buffer; // the values read, one after the other
  for (qint64 i = 0; i < *count; ++i) {
    TLineField field(i);
    // Fields are numbered from 0 ("quantity0") while messages count from 1. A count larger than
    // the lines posted fails at the first missing quantity.
    if (!post.Has(field("quantity"))) throw THostError(QString("Product line %1 is missing.").arg(i + 1));
    const auto qty = ParseWhole(post.Value(field("quantity"), buffer));
    // The line is skipped before its other fields are checked, so a dropped line cannot fail the
    // post.
    if (!qty || *qty <= 0) continue; // the cart pages drop such lines too
    TCartLine l;
    l.code = limited(post.Value(field("prodcode")), 200);
    l.name = limited(post.Value(field("prodname")), 400);
    if (l.code.isEmpty() && l.name.isEmpty())
      throw THostError(QString("Product line %1 has neither a product code nor a name.").arg(i + 1));
    if (*qty > TCheckoutLimits::kMaxQuantity)
      throw THostError(QString("The quantity of %1 is too large.").arg(productLabel(l)));
    if (post.Has(field("MerchantID")) && post.Value(field("MerchantID"), buffer).trimmed() != mid)
      throw THostError(QString("The %1 belongs to another merchant.").arg(productLabel(l)));
    l.quantity = *qty;
    l.unitPrice = amountField(post, field("unitprice"), l, true, buffer);
    // The price excluding tax is optional. When present, it must be within half a cent of the unit
    // price: 9.99 against 9.994 passes, against 10.00 fails.
    if (!post.Value(field("unitpriceextax"), buffer).trimmed().isEmpty()) {
      const double ex = amountField(post, field("unitpriceextax"), l, true, buffer);
      if (std::fabs(ex - l.unitPrice) > 0.005)
        throw THostError(QString("The prices of %1 do not agree.").arg(productLabel(l)));
    }
    l.domesticTax = rateField(post, field("domestictax"), l, buffer);
    l.internationalTax = rateField(post, field("internationaltax"), l, buffer);
    l.delivery[0] = amountField(post, field("localdelivery"), l, false, buffer);
    l.delivery[1] = amountField(post, field("interstatedelivery"), l, false, buffer);
    l.delivery[2] = amountField(post, field("internationaldelivery"), l, false, buffer);
    l.weight = amountField(post, field("prodweight"), l, false, buffer);
    // Custom-field choices: the standard cart's "customfields" text, or the ASP cart's numbered pairs.
    QStringList custom;
    // The standard cart sends one "name: value" line per field.
    const QStringView plain = post.Value(field("customfields"), buffer).trimmed();
    // Escaped here and joined with <br>, so the pages can write customFields as markup without
    // escaping it again.
    if (!plain.isEmpty())
      custom.append(plain.left(TCheckoutLimits::kMaxTextLength).toString().toHtmlEscaped().replace("\r\n", "\n").replace('\n', "<br>"));
    // The ASP cart's pairs are numbered from 1.
    for (int k = 0; k < TCheckoutLimits::kMaxCustomFields; ++k) {
      const QLatin1StringView name = field.CustomField(k, "Field");
      // The pairs stop at the first missing Field name, and at most kMaxCustomFields are read.
      if (!post.Has(name)) break;
      const QString fieldName = limited(post.Value(name), 200).toHtmlEscaped();
      custom.append(QString("<b>%1:</b>&nbsp;%2")
                        .arg(fieldName, limited(post.Value(field.CustomField(k, "Value"))).toHtmlEscaped()));
    }
    l.customFields = custom.join("<br>");
    // A running bound with the larger of the two tax rates, as no destination is known yet. Price
    // 10, rates 0.1 and 0.2, quantity 3 adds 36; the post fails as soon as the sum passes
    // kMaxMoney.
    amount += l.unitPrice * (1 + std::max(l.domesticTax, l.internationalTax)) * double(l.quantity);
    if (amount > TCheckoutLimits::kMaxMoney) throw THostError(QString(kTooLarge));
    cart.lines.append(l);
  }
  return cart;
}

double LineTaxRate(const TCartLine &line, int geography) {
  // Only geoInternational uses the international rate; every other geography uses the domestic
  // one.
  return geography == geoInternational ? line.internationalTax : line.domesticTax;
}

double ComputeFreight(const TCart &cart, const TMerchantSettings &s, int geography, double subTotal) {
  // Geography 1 to 3 selects index 0 to 2 of the per-destination arrays. Out-of-range values are
  // clamped, so 0 reads index 0 and 7 reads index 2.
  const int d = std::clamp(geography, 1, 3) - 1;
  double freight = s.initialFreight[d];
  qint64 items = 0;
  double weight = 0, perUnit = 0;
  for (const TCartLine &l : cart.lines) {
    items += l.quantity;
    weight += l.weight * double(l.quantity);
    perUnit += l.delivery[d] * double(l.quantity);
  }
  switch (s.freightMode) {
  case 1: // ranges of the sub-total, fixed amounts
    // Only the first range of the matching mode that holds the sub-total adds its amount; ranges
    // of other modes are passed over.
    for (const TFreightRange &r : s.ranges)
      if (r.mode == 1 && inRange(subTotal, r.minimum, r.maximum)) {
        freight += r.amount[d];
        break;
      }
    break;
  case 2: // per-unit charges of each product
    freight += perUnit;
    break;
  case 3: // ranges of the total weight
    for (const TFreightRange &r : s.ranges)
      if (r.mode == 3 && inRange(weight, r.minWeight, r.maxWeight)) {
        freight += r.weight[d];
        break;
      }
    break;
  case 5: // ranges of the sub-total, a percentage of it
    for (const TFreightRange &r : s.ranges)
      if (r.mode == 5 && inRange(subTotal, r.minimum, r.maximum)) {
        // A percentage of the sub-total: 5 on a sub-total of 200 adds 10.
        freight += subTotal * r.percentage[d] / 100.0;
        break;
      }
    break;
  default: // initial charge only
    break;
  }
  return RoundMoney(freight);
}

double ComputePromotion(const TMerchantSettings &s, double subTotal, qint64 items, const QDate &today) {
  if (!s.promotionActive) return 0;
  // The expiry day itself still gets the promotion; only later days do not.
  if (s.promotionExpiry.isValid() && today > s.promotionExpiry) return 0;
  double off = 0;
  switch (s.promotionType) {
  case 1: off = subTotal * s.promotionPercentage / 100.0; break;
  case 2:
    // Thresholds are strict: a sub-total exactly equal to promotionSpendMoreThan gets no discount.
    if (subTotal > s.promotionSpendMoreThan) off = subTotal * s.promotionPercentage / 100.0;
    break;
  case 3:
    if (subTotal > s.promotionSpendMoreThan) off = s.promotionAmount;
    break;
  case 4:
    if (items > s.promotionItemsMoreThan) off = subTotal * s.promotionPercentage / 100.0;
    break;
  case 5:
    if (items > s.promotionItemsMoreThan) off = s.promotionAmount;
    break;
  default: break;
  }
  // The discount is kept between 0 and the sub-total: an amount of 50 on a sub-total of 30 gives
  // 30.
  return RoundMoney(std::clamp(off, 0.0, subTotal));
}

TOrderTotals ComputeTotals(const TCart &cart, const TMerchantSettings &s, int geography, const QDate &today) {
  TOrderTotals t;
  double lineTax = 0;
  for (const TCartLine &l : cart.lines) {
    const double amount = l.unitPrice * double(l.quantity);
    t.subTotal += amount;
    lineTax += amount * LineTaxRate(l, geography);
    t.items += l.quantity;
    t.weight += l.weight * double(l.quantity);
  }
  t.subTotal = RoundMoney(t.subTotal);
  // The promotion sees the rounded sub-total, and freight below is worked from the sub-total
  // before the discount.
  t.promotion = ComputePromotion(s, t.subTotal, t.items, today);
  // A discount lowers the taxed amount in proportion.
  const double kept = t.subTotal > 0 ? (t.subTotal - t.promotion) / t.subTotal : 0;
  t.freight = ComputeFreight(cart, s, geography, t.subTotal);
  const double freightRate = geography == geoInternational ? s.freightTaxInternational : s.freightTaxDomestic;
  t.tax = RoundMoney(lineTax * kept + t.freight * freightRate);
  t.total = RoundMoney(t.subTotal - t.promotion + t.freight + t.tax);
  return t;
}

bool IsPlausibleEmail(const QString &text) {
  static const QRegularExpression re(R"(^[^@\s<>"]+@[^@\s<>"]+\.[^@\s<>"]+$)");
  return text.size() <= 254 && re.match(text).hasMatch();
}

bool IsValidCardNumber(const QString &text) {
  QString digits;
  for (const QChar c : text) {
    // Only ASCII digits count, so digits of other scripts fail; blanks and dashes are skipped, and
    // any other character fails.
    if (c.isDigit() && c.unicode() < 128) digits.append(c);
    else if (c != ' ' && c != '-') return false;
  }
  if (digits.size() < 12 || digits.size() > 19) return false;
  int sum = 0;
  bool dbl = false;
  // Luhn sum from the rightmost digit: every second digit is doubled and 9 taken off when above 9
  // (8 gives 16, then 7). The number passes when the sum ends in 0.
  for (qsizetype i = digits.size() - 1; i >= 0; --i) {
    int d = digits.at(i).digitValue();
    if (dbl) {
      d *= 2;
      if (d > 9) d -= 9;
    }
    sum += d;
    dbl = !dbl;
  }
  return sum % 10 == 0;
}

TOrder BuildOrder(const TCart &cart, const TMerchantSettings &s, const TFormFields &form, QStringList *errors) {
  TOrder o;
  o.merchantId = cart.merchantId;
  o.placed = QDateTime::currentDateTime();
  o.customerName = limited(form.Value("CustomerName"), 200);
  o.customerEmail = limited(form.Value("CustomerEmail"), 254);
  o.phone = limited(form.Value("Phone"), 50);
  o.fax = limited(form.Value("Fax"), 50);
  o.address1 = limited(form.Value("Address1"), 200);
  o.address2 = limited(form.Value("Address2"), 200);
  o.city = limited(form.Value("City"), 100);
  o.stateProvince = limited(form.Value("StateProvince"), 100);
  o.postCode = limited(form.Value("PostCode"), 20);
  o.country = limited(form.Value("Country"), 100);
  o.instructions = limited(form.Value("AdditionalInstructions"), 4000);
  // Every check appends and goes on, so the shopper sees all faults at once, and the order is
  // still filled in.
  if (o.customerName.isEmpty()) errors->append("Please enter your name.");
  if (!IsPlausibleEmail(o.customerEmail)) errors->append("Please enter a valid e-mail address.");
  if (o.address1.isEmpty()) errors->append("Please enter your address.");
  if (o.city.isEmpty()) errors->append("Please enter your city.");
  if (o.country.isEmpty()) errors->append("Please enter your country.");
  const auto geo = ParseWhole(form.Value("Geography"));
  if (!geo || !s.Accepts(int(*geo))) errors->append("Please choose a destination that this store delivers to.");
  else o.geography = int(*geo);

  const auto method = ParseWhole(form.Value("PaymentMethod"));
  // A missing or non-numeric method, or one the merchant did not upload, leaves payment null.
  const TPaymentOption *payment = method ? s.Payment(int(*method)) : nullptr;
  if (!payment) {
    errors->append("Please choose one of the payment methods this store accepts.");
  } else {
    o.payment.append({"Payment Method", PaymentMethodName(payment->code)});
    if (IsCardPayment(payment->code)) {
      const QString type = form.Value("CardType").trimmed();
      const QString holder = limited(form.Value("CardHolder"), 100);
      const QString number = form.Value("CardNumber").trimmed();
      const QString expiry = form.Value("CardExpiry").trimmed();
      if (!s.acceptedCards.contains(type)) errors->append("Please choose a card type that this store accepts.");
      if (holder.isEmpty()) errors->append("Please enter the name on the card.");
      if (!IsValidCardNumber(number)) errors->append("Please enter a valid card number.");
      // Accepts months 01 to 12 and any two-digit year; the date is not compared with today.
      static const QRegularExpression expiryForm(R"(^(0[1-9]|1[0-2])/(\d\d)$)");
      const auto m = expiryForm.match(expiry);
      if (!m.hasMatch()) errors->append("Please enter the card's expiry date as MM/YY.");
      QString digits = number;
      // Non-digits are stripped before the last four are taken, so "4111-1111" shows as "****
      // 1111".
      digits.remove(QRegularExpression("[^0-9]"));
      // The stand-in never keeps a whole card number: only its last four digits reach the merchant.
      o.payment.append({"Card Type", type});
      o.payment.append({"Card Holder", holder});
      o.payment.append({"Card Number", "**** " + digits.right(4)});
      o.payment.append({"Expiry Date", expiry});
    } else if (payment->code == payAccount) {
      const QString account = form.Value("AccountNumber").trimmed();
      // With an uploaded list, the account must be on it; without one, any non-empty account is
      // taken.
      if (!s.acceptedAccounts.isEmpty() && !s.acceptedAccounts.contains(account))
        errors->append("Please choose one of the accounts this store accepts.");
      else if (account.isEmpty()) errors->append("Please enter the account to charge.");
      o.payment.append({"Account", limited(account, 100)});
    }
  }
  if (cart.lines.isEmpty()) errors->append("The shopping cart is empty.");

  const TOrderTotals t = ComputeTotals(cart, s, o.geography);
  for (const double amount : {t.subTotal, t.freight, t.tax, t.total})
    if (!(amount <= TCheckoutLimits::kMaxMoney)) {
      errors->append(kTooLarge);
      break;
    }
  o.subTotal = t.subTotal;
  o.promotion = t.promotion;
  o.freight = t.freight;
  o.tax = t.tax;
  o.total = t.total;
  for (const TCartLine &l : cart.lines)
    o.lines.append(TOrderLine{l.quantity, l.name, l.code, l.unitPrice, LineTaxRate(l, o.geography), l.customFields});
  return o;
}

// The random bytes are drawn from OpenSSL's generator
// 512 at a time per thread (one call of the generator, with its locks and checks, served one in three dozen
// checkout posts); each token's bytes are wiped from the pool when taken.
QString NewCartToken() {
  constexpr int kPool = 512, kBytes = 16;
  // The pool is per thread, so threads need no lock; used starts full, so the first call fills it.
  thread_local unsigned char pool[kPool];
  thread_local int used = kPool;
  // A refill happens when fewer than 16 bytes remain, giving 512 / 16 = 32 tokens per generator
  // call. On failure used is left unchanged, so the next call tries again.
  if (used + kBytes > kPool) {
    if (RAND_bytes(pool, kPool) != 1) throw THostError(QString("no random bytes"));
    used = 0;
  }
  static const char16_t digits[] = u"0123456789abcdef";
  QString token(2 * kBytes, Qt::Uninitialized);
  char16_t *out = reinterpret_cast<char16_t *>(token.data());
  // Each byte gives two lowercase hexadecimal digits, high nibble first: 0xA7 gives "a7".
  for (int i = 0; i < kBytes; ++i) {
    *out++ = digits[pool[used + i] >> 4];
    *out++ = digits[pool[used + i] & 15];
  }
  OPENSSL_cleanse(pool + used, kBytes);
  used += kBytes;
  return token;
}

} // namespace kelvo::hosting
