#pragma once
// The hook through which the shopping-cart pages come into a generated site. The site producer answers the
// page tags itself and asks a cart producer for the parts that belong to the cart: the cart page's body (the
// CartScript tag), the product pages' cart script (ProductHeaderScript) and the cart's own files.
#include <QString>
#include <functional>
#include <memory>

class TdmSiteProducer;

class TCartProducer {
public:
  virtual ~TCartProducer() = default;
  // The body of the cart page ("viewcart.htm" or "viewcart.asp" by ShoppingCart.SelectedCart).
  virtual QString CartScript(TdmSiteProducer &producer) = 0;
  // The fixed script of the product pages.
  virtual QString ProductHeaderScript(TdmSiteProducer &producer) = 0;
  // Writes the cart's files (scripts) into the site folder; called once per run before the cart page.
  virtual void WriteCartFiles(TdmSiteProducer &producer, const QString &siteFolder) {
    (void)producer;
    (void)siteFolder;
  }
};

// The cart producer every new site producer starts with: set once by the cart code when it is linked in
// (for example from a static initialiser or the program's start-up); none means the cart tags give nothing.
using TCartProducerFactory = std::function<std::unique_ptr<TCartProducer>()>;
void SetCartProducerFactory(TCartProducerFactory factory);
TCartProducerFactory CartProducerFactory();
