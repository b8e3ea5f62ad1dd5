#pragma once
// The HTML pages of the checkout: the page where the shopper gives the delivery and payment details, the
// page that shows the placed order's number and totals, and the page that explains a refused post.
// Every page is headed in the shop's look (its name, background colour and description) and, when the
// shop's address is known (`shopAddress`, already checked to be a web address or "/"), links back to it.
// Amounts carry the currency symbol and money format of the shop's cart page when the cart brought them.
#include "TCheckout.h"

#include <QByteArray>

namespace kelvo::hosting {

// The address the checkout page posts to (on the same server).
inline constexpr const char *kPlaceOrderPath = "/Tallystoreserver/PlaceOrder.asp";

// A phone: labels above their boxes, boxes across the width, every box, choice and button large enough for a
// finger, small print readable.
inline constexpr const char *kNarrowScreenStyle =
    "@media (max-width:640px){main{margin:8px;padding:8px 12px}label{display:block;min-width:0;margin:0 0 4px 0}"
    "input[type=text],select,textarea{width:100%;box-sizing:border-box;font-size:16px;min-height:44px}"
    "input[type=radio]{width:22px;height:22px;margin:0 8px 0 0;vertical-align:middle}"
    "input[type=radio]+label{display:inline-flex;align-items:center;min-height:44px;margin:0}"
    "input[type=submit]{font-size:16px;min-height:44px;padding:0 24px}small{font-size:12px}"
    "table.lines{width:100%}table.lines td,table.lines th{padding:3px 4px}header.shop a{min-height:44px;"
    "display:inline-flex;align-items:center}}";

QByteArray CheckoutPage(const TCart &cart, const TMerchantSettings &settings, const TFormFields &entered,
                        const QStringList &errors, const QString &shopAddress = QString());
// `money`: the money format the cart brought (TCart::money).
QByteArray OrderPlacedPage(const TOrder &order, const TMerchantSettings &settings,
                           const std::optional<TMoneyFormat> &money, const QString &shopAddress = QString());
QByteArray MessagePage(const QString &title, const QString &message, const QString &shopAddress = QString());

} // namespace kelvo::hosting
