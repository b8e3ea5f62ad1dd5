#include "TOrderXml.h"

#include "TFormFields.h"

#include <QXmlStreamWriter>

namespace kelvo::hosting {

QByteArray OrderReplyXml(const std::optional<TOrder> &order, qint64 waiting) {
  QByteArray out;
  QXmlStreamWriter w(&out);
  // No indentation: the payment details' element must hold only its detail elements.
  w.writeStartDocument();
  w.writeStartElement("orderreply");
  w.writeTextElement("ordersleft", QString::number(order ? waiting : 0));
  if (order) {
    const TOrder &o = *order;
    w.writeStartElement("order");
    w.writeTextElement("OrderNumber", QString::number(o.orderNumber));
    w.writeTextElement("DateTime", o.placed.toString("yyyy-MM-dd HH:mm:ss"));
    w.writeTextElement("Geography", QString::number(o.geography));
    w.writeTextElement("CustomerName", o.customerName);
    w.writeTextElement("CustomerEmail", o.customerEmail);
    w.writeTextElement("Phone", o.phone);
    w.writeTextElement("Fax", o.fax);
    w.writeTextElement("Address1", o.address1);
    w.writeTextElement("Address2", o.address2);
    w.writeTextElement("City", o.city);
    w.writeTextElement("StateProvince", o.stateProvince);
    w.writeTextElement("PostCode", o.postCode);
    w.writeTextElement("Country", o.country);
    w.writeTextElement("AdditionalInstructions", o.instructions);
    w.writeTextElement("SubTotal", FormatMoney(o.subTotal));
    w.writeTextElement("FreightTotal", FormatMoney(o.freight));
    w.writeTextElement("PromotionTotal", FormatMoney(o.promotion));
    w.writeTextElement("TaxTotal", FormatMoney(o.tax));
    w.writeTextElement("Total", FormatMoney(o.total));
    w.writeStartElement("PaymentMethod");
    for (const TPaymentDetail &d : o.payment) {
      w.writeStartElement("detail");
      w.writeAttribute("title", d.title);
      w.writeCharacters(d.value);
      w.writeEndElement();
    }
    w.writeEndElement();
    w.writeStartElement("products");
    for (const TOrderLine &l : o.lines) {
      w.writeStartElement("product");
      w.writeTextElement("Quantity", QString::number(l.quantity));
      w.writeTextElement("ProductName", l.productName);
      w.writeTextElement("ProductCode", l.productCode);
      w.writeTextElement("UnitPrice", FormatMoney(l.unitPrice));
      w.writeTextElement("TaxRate", QString::number(l.taxRate, 'g', 10));
      w.writeTextElement("CustomFields", l.customFields);
      w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
  }
  w.writeEndElement();
  w.writeEndDocument();
  return out;
}

} // namespace kelvo::hosting
