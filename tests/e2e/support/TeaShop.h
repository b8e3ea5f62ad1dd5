#pragma once
// The small shop of the browser road tests: an Australian store of `merchant` with the standard cart, prices
// in euros including 10 % VAT, a home page, the cart page and one product category "Tea" (its id returned);
// each test adds the products it buys.
#include "TSampleCatalogue.h"
#include "TTallyshop_2.h"

#include <QString>

namespace kelvo::test {

inline int SetUpTeaShop(TSampleCatalogue &cat, int merchant) {
  TTallyshop_2 &store = cat.Store();
  store.CompanyInfo()->SetRegistrationID(QString::number(merchant));
  store.CompanyInfo()->SetCountry(14);
  store.CompanyInfo()->SetCurrencyUnit(3);
  store.ShoppingCart()->SetSelectedCart(0);
  store.CheckoutProcess()->SetPriceIncTax(true);
  cat.AddCountry(14, 1033, QStringLiteral("Australia"));
  cat.AddCurrency(3, QStringLiteral("Euro"), QStringLiteral("\u20ac"), QStringLiteral("EUR"));
  cat.AddTax(QStringLiteral("VAT"), 10, 0);
  cat.AddPage(QStringLiteral("Home Page"), QStringLiteral("content.htm"));
  cat.AddPage(QStringLiteral("Show Cart"), QStringLiteral("viewcart.htm"));
  cat.WriteFile(QStringLiteral("content.htm"), "<html><body><h1>Welcome</h1></body></html>");
  return cat.AddCategory(QStringLiteral("Tea"));
}

} // namespace kelvo::test
