#pragma once
// The checkout pages made from texts, to compare the server's pages with (see TextCheckoutPages.cpp).
#include "TCheckoutPages.h"

namespace kelvo::hosting::texts {

QByteArray CheckoutPage(const TCart &cart, const TMerchantSettings &settings, const TFormFields &entered,
                        const QStringList &errors, const QString &shopAddress = QString());
QByteArray OrderPlacedPage(const TOrder &order, const TMerchantSettings &settings,
                           const std::optional<TMoneyFormat> &money, const QString &shopAddress = QString());
QByteArray MessagePage(const QString &title, const QString &message, const QString &shopAddress = QString());

} // namespace kelvo::hosting::texts
