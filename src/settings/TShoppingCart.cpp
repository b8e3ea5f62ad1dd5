/*
 * Sets up the shopping-cart settings and describes them for streaming. The constructor fills the
 * accepted-card list. StaticClassInfo returns the table that binds each stored property name to
 * its getter and setter. The kind of each entry (Integer, Boolean, Text, List or Colour) gives the
 * value type the stream handles for that name.
 */
#include "TShoppingCart.h"

#include <QCoreApplication>

TShoppingCart::TShoppingCart() {
  // The names go through QCoreApplication::translate in the "TShoppingCart" context. They
  // therefore take whatever translation is installed when the object is built, and they do not
  // change with a later language switch. ListAcceptedPA starts empty.
  FListAcceptedCC << QCoreApplication::translate("TShoppingCart", "Visa")
                  << QCoreApplication::translate("TShoppingCart", "Mastercard");
}

const TClassInfo &TShoppingCart::StaticClassInfo() {
  using C = TShoppingCart;
  // This function-local static is built once, on the first call, and C++11 makes that
  // initialisation thread-safe. Every later call returns the same table. Adding a property to the
  // class means adding its entry here, or the stream will not know it.
  static const TClassInfo info("TShoppingCart", {
      TPropInfo::Integer("SelectedCart", &C::SelectedCart, &C::SetSelectedCart),
      TPropInfo::Boolean("AcceptCreditCardManual", &C::AcceptCreditCardManual, &C::SetAcceptCreditCardManual),
      TPropInfo::Boolean("AcceptCreditCardSilkera", &C::AcceptCreditCardSilkera, &C::SetAcceptCreditCardSilkera),
      TPropInfo::Boolean("AcceptAccount", &C::AcceptAccount, &C::SetAcceptAccount),
      TPropInfo::Boolean("AcceptCheque", &C::AcceptCheque, &C::SetAcceptCheque),
      TPropInfo::Boolean("AcceptCOD", &C::AcceptCOD, &C::SetAcceptCOD),
      TPropInfo::Boolean("AcceptMoneyOrder", &C::AcceptMoneyOrder, &C::SetAcceptMoneyOrder),
      TPropInfo::Text("Silkera_MerchantID", &C::Silkera_MerchantID, &C::SetSilkera_MerchantID),
      TPropInfo::Text("Silkera_Password", &C::Silkera_Password, &C::SetSilkera_Password),
      TPropInfo::Text("Silkera_AuthID", &C::Silkera_AuthID, &C::SetSilkera_AuthID),
      TPropInfo::List("ListAcceptedCC", &C::ListAcceptedCC, &C::SetListAcceptedCC),
      TPropInfo::List("ListAcceptedPA", &C::ListAcceptedPA, &C::SetListAcceptedPA),
      TPropInfo::Text("CreditCardInstruction", &C::CreditCardInstruction, &C::SetCreditCardInstruction),
      TPropInfo::Text("AccountInstruction", &C::AccountInstruction, &C::SetAccountInstruction),
      TPropInfo::Text("ChequeInstruction", &C::ChequeInstruction, &C::SetChequeInstruction),
      TPropInfo::Text("CODInstruction", &C::CODInstruction, &C::SetCODInstruction),
      TPropInfo::Text("MoneyOrderInstruction", &C::MoneyOrderInstruction, &C::SetMoneyOrderInstruction),
      TPropInfo::Colour("TitleColor", &C::TitleColor, &C::SetTitleColor),
      TPropInfo::Colour("TitleFontColor", &C::TitleFontColor, &C::SetTitleFontColor),
      TPropInfo::Colour("CellColor", &C::CellColor, &C::SetCellColor),
      TPropInfo::Colour("CellFontColor", &C::CellFontColor, &C::SetCellFontColor),
      TPropInfo::Boolean("DisplayQtyBox", &C::DisplayQtyBox, &C::SetDisplayQtyBox),
      TPropInfo::Boolean("DisplayIntPrice", &C::DisplayIntPrice, &C::SetDisplayIntPrice),
  });
  return info;
}
