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

QByteArray CheckoutPage(const TCart &cart, const TMerchantSettings &settings, const TFormFields &entered,
                        const QStringList &errors, const QString &shopAddress = QString());
// `money`: the money format the cart brought (TCart::money).
QByteArray OrderPlacedPage(const TOrder &order, const TMerchantSettings &settings,
                           const std::optional<TMoneyFormat> &money, const QString &shopAddress = QString());
QByteArray MessagePage(const QString &title, const QString &message, const QString &shopAddress = QString());

} // namespace kelvo::hosting
