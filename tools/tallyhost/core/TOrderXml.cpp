#include "TOrderXml.h"

#include "TFormFields.h"

namespace kelvo::hosting {
namespace {

// The reply is written directly (the order download asks for it over and over while it fetches): text is
// escaped as an XML writer escapes it, and characters that XML 1.0 does not allow are left out, so a shopper's
// stray control character can never make the reply unreadable.
class TXmlOut {
public:
  explicit TXmlOut(QByteArray &out) : out_(out) {}
  void Start(const char *name) { out_ += '<' + QByteArray(name) + '>'; }
  void End(const char *name) { out_ += "</" + QByteArray(name) + '>'; }
  void Text(const char *name, const QString &text) {
    Start(name);
    escaped(text, false);
    End(name);
  }
  void Detail(const QString &title, const QString &value) {
    out_ += "<detail title=\"";
    escaped(title, true);
    out_ += "\">";
    escaped(value, false);
    out_ += "</detail>";
  }

private:
  void escaped(const QString &text, bool attribute) {
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar c = text.at(i);
      const char16_t u = c.unicode();
      if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        clean += c;
        clean += text.at(++i);
        continue;
      }
      if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF || (u < 0x20 && u != '\t' && u != '\n' && u != '\r'))
        continue;
      switch (u) {
      case '&': clean += u"&amp;"; break;
      case '<': clean += u"&lt;"; break;
      case '>': clean += u"&gt;"; break;
      case '"': clean += u"&quot;"; break;
      case '\t': clean += attribute ? QStringView(u"&#9;") : QStringView(u"\t"); break;
      case '\n': clean += attribute ? QStringView(u"&#10;") : QStringView(u"\n"); break;
      case '\r': clean += attribute ? QStringView(u"&#13;") : QStringView(u"\r"); break;
      default: clean += c;
      }
    }
    out_ += clean.toUtf8();
  }
  QByteArray &out_;
};

} // namespace

QByteArray OrderReplyXml(const std::optional<TOrder> &order, qint64 waiting) {
  QByteArray out;
  out.reserve(2048);
  TXmlOut w(out);
  // No indentation: the payment details' element must hold only its detail elements.
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  w.Start("orderreply");
  w.Text("ordersleft", QString::number(order ? waiting : 0));
  if (order) {
    const TOrder &o = *order;
    w.Start("order");
    w.Text("OrderNumber", QString::number(o.orderNumber));
    w.Text("DateTime", o.placed.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    w.Text("Geography", QString::number(o.geography));
    w.Text("CustomerName", o.customerName);
    w.Text("CustomerEmail", o.customerEmail);
    w.Text("Phone", o.phone);
    w.Text("Fax", o.fax);
    w.Text("Address1", o.address1);
    w.Text("Address2", o.address2);
    w.Text("City", o.city);
    w.Text("StateProvince", o.stateProvince);
    w.Text("PostCode", o.postCode);
    w.Text("Country", o.country);
    w.Text("AdditionalInstructions", o.instructions);
    w.Text("SubTotal", FormatMoney(o.subTotal));
    w.Text("FreightTotal", FormatMoney(o.freight));
    w.Text("PromotionTotal", FormatMoney(o.promotion));
    w.Text("TaxTotal", FormatMoney(o.tax));
    w.Text("Total", FormatMoney(o.total));
    w.Start("PaymentMethod");
    for (const TPaymentDetail &d : o.payment) w.Detail(d.title, d.value);
    w.End("PaymentMethod");
    w.Start("products");
    for (const TOrderLine &l : o.lines) {
      w.Start("product");
      w.Text("Quantity", QString::number(l.quantity));
      w.Text("ProductName", l.productName);
      w.Text("ProductCode", l.productCode);
      w.Text("UnitPrice", FormatMoney(l.unitPrice));
      w.Text("TaxRate", QString::number(l.taxRate, 'g', 10));
      w.Text("CustomFields", l.customFields);
      w.End("product");
    }
    w.End("products");
    w.End("order");
  }
  w.End("orderreply");
  out += '\n';
  return out;
}

} // namespace kelvo::hosting
