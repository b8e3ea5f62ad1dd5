#pragma once
// The shopping-cart pages of a generated store. Two cart kinds, chosen by ShoppingCart.SelectedCart:
// 0, the standard cart: the cart lives in the browser cookie "Products", kept by "addproduct.js" on the
//    product pages; the cart page "viewcart.htm" writes its table with "viewcart.js" from that cookie;
// 1, the ASP cart: the cart lives in the web server's session, kept by the server-side script of
//    "viewcart.asp".
// Both cart pages post the cart as the form "ordercart" to the hosting server's checkout script.
//
// The cart templates are held here (ppStandardCart, ppASPCart, ppProductHeaderScript, ppCartHeaderScript)
// and their tags are answered by ppCartHTMLTag, with exact letter case. Every text the handler gives is safe
// in HTML content, in a quoted attribute and inside a quoted script string (the cart page's script writes
// the texts as HTML).
#include "TCartProducer.h"
#include "TPageProducer.h"

class TTallyshop_2;
class TdmTables;

class TSiteCartProducer : public TCartProducer {
public:
  TSiteCartProducer();

  QString CartScript(TdmSiteProducer &producer) override;
  QString ProductHeaderScript(TdmSiteProducer &producer) override;
  void WriteCartFiles(TdmSiteProducer &producer, const QString &siteFolder) override;

  // The tag handler of the cart templates, for the store and tables of `producer`.
  void ppCartHTMLTag(TdmSiteProducer &producer, const QString &tagName, QString &replaceText);

  // The checkout form's action: "https://" + host + "/Tallystoreserver/GetOrderInfoFwd.asp" from the
  // "servername" setting ("*" selects "http://"; missing or empty gives the default host).
  static QString ActionURL();

  // The script files of the standard cart, copied from the program folder's shared theme folder.
  static QStringList StandardCartFiles();

  TPageProducer ppStandardCart;
  TPageProducer ppASPCart;
  TPageProducer ppProductHeaderScript;
  TPageProducer ppCartHeaderScript;
};

// The factory the site producer starts with.
std::unique_ptr<TCartProducer> MakeSiteCartProducer();
