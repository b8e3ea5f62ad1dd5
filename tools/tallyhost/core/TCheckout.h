#pragma once
// The checkout: the cart a cart page posts, the totals of an order, and the shopper's details.
//
// What the checkout trusts and what it checks. The server holds no catalogue, so a posted unit price can
// only be checked for form and range, not against the product. Everything else is checked or computed here:
// - the merchant named in the address exists, and every merchant identifier in the post names the same one;
// - the money format the cart page posts (currency symbol, its place, separators, decimals) only changes how
//   the checkout pages show amounts; each part is bounded, and the symbol is escaped wherever it is written;
// - every number is well formed and within bounds; quantities are whole numbers; tax rates are fractions
//   from 0 to 1; when a line carries both its unit price and its price excluding tax they must agree;
// - the cart is kept on the server from the first post; the checkout page names it only by an unguessable
//   token, so nothing on the checkout page can change a line, a price or a quantity;
// - the destination must be one the merchant accepts, the payment method, card type and account one the
//   merchant uploaded;
// - freight (initial charge plus the uploaded mode's ranges, per-unit charges or weights), tax on freight,
//   the promotion, the tax and the totals are all computed here from the stored cart and the uploaded
//   settings; the browser posts no totals and none would be used.
#include "TFormFields.h"
#include "TMerchantSettings.h"
#include "THostTypes.h"

#include <QStringList>

namespace kelvo::hosting {

struct TCheckoutLimits {
  static constexpr qint64 kMaxLines = 500;
  static constexpr qint64 kMaxQuantity = 1000000;
  static constexpr double kMaxAmount = 1e10;
  // The largest amount of an order: the order manager keeps money with four decimals in a floating-point
  // column, which holds them exactly only below 2^53 / 10^4 (about 9.007e11).
  static constexpr double kMaxMoney = 900000000000.0;
  static constexpr int kMaxCustomFields = 50;
  static constexpr int kMaxTextLength = 1000;
  static constexpr int kMaxCurrencySymbol = 8; // characters
};

// Reads the cart lines of a checkout post for merchant `merchantId` (from the address). Lines whose
// quantity is 0, blank or not a number are left out, as the cart pages leave them out. Throws THostError
// naming the first fault when the post is malformed or its amount is more than an order can hold.
TCart ParseCartPost(const TFormFields &post, qint64 merchantId);

struct TOrderTotals {
  double subTotal = 0;  // lines, excluding tax
  double promotion = 0; // discount on the sub-total
  double freight = 0;   // excluding tax
  double tax = 0;       // tax on the lines (after the discount) and on freight
  double total = 0;
  qint64 items = 0;
  double weight = 0;
};

double LineTaxRate(const TCartLine &line, int geography);
double ComputeFreight(const TCart &cart, const TMerchantSettings &settings, int geography, double subTotal);
double ComputePromotion(const TMerchantSettings &settings, double subTotal, qint64 items, const QDate &today);
TOrderTotals ComputeTotals(const TCart &cart, const TMerchantSettings &settings, int geography,
                           const QDate &today = QDate::currentDate());

// Checks the checkout page's fields and builds the order (without its number). `errors` receives one text per
// fault (an order whose totals are more than an order can hold among them); the order is only meaningful
// when it stays empty.
TOrder BuildOrder(const TCart &cart, const TMerchantSettings &settings, const TFormFields &form, QStringList *errors);

// A new cart's token: 128 random bits as 32 lowercase hexadecimal digits.
QString NewCartToken();

bool IsPlausibleEmail(const QString &text);
// Luhn check of a card number (digits, blanks and dashes).
bool IsValidCardNumber(const QString &text);

} // namespace kelvo::hosting
