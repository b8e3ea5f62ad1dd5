/*
 * Builds the XML reply for the order download. The reply holds the count of orders still waiting
 * and, when there is one, an order with its customer, totals, payment details and product lines.
 * TXmlOut appends elements straight into one byte array and converts UTF-16 text to UTF-8 by hand.
 * dateTimeText writes the order time. OrderReplyXml uses both to write the elements in a fixed
 * order with no whitespace between them.
 */
#include "TOrderXml.h"

#include "TFormFields.h"

namespace kelvo::hosting {
namespace {

// The reply is written directly as UTF-8 bytes (the order download asks for it over and over while it
// fetches, so no text is built twice): text is escaped as an XML writer escapes it, and characters that
// XML 1.0 does not allow are left out, so a shopper's stray control character can never make the reply
// unreadable.
class TXmlOut {
public:
  explicit TXmlOut(QByteArray &out) : out_(out) {}
  // Element names are written without escaping, so callers pass only fixed literal names.
  void Start(const char *name) { out_.append('<').append(name).append('>'); }
  void End(const char *name) { out_.append("</").append(name).append('>'); }
  void Text(const char *name, const QString &text) {
    Start(name);
    escaped(text, false);
    End(name);
  }
  // Text that is plain ASCII without markup (numbers, amounts, times).
  void Plain(const char *name, QByteArrayView text) {
    Start(name);
    out_.append(text);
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
    const qsizetype n = text.size();
    // QString stores UTF-16 code units, so they are read directly as char16_t.
    const char16_t *s = reinterpret_cast<const char16_t *>(text.constData());
    for (qsizetype i = 0; i < n; ++i) {
      const char16_t u = s[i];
      // Markup characters become entities. Attributes are double-quoted, so '"' must be escaped
      // there. Tab, LF and CR stay literal in text but become character references in attributes,
      // so they survive attribute normalisation. Other controls below 0x20 are dropped.
      if (u < 0x80) {
        switch (u) {
        case '&': out_.append("&amp;"); break;
        case '<': out_.append("&lt;"); break;
        case '>': out_.append("&gt;"); break;
        case '"': out_.append("&quot;"); break;
        case '\t': out_.append(attribute ? "&#9;" : "\t"); break;
        case '\n': out_.append(attribute ? "&#10;" : "\n"); break;
        case '\r': out_.append(attribute ? "&#13;" : "\r"); break;
        default:
          if (u >= 0x20) out_.append(char(u));
        }
      } else if (u < 0x800) {
        // Two bytes for U+0080 to U+07FF. For example, é (U+00E9) becomes 0xC3 0xA9.
        out_.append(char(0xC0 | (u >> 6))).append(char(0x80 | (u & 0x3F)));
      } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
        // A complete surrogate pair becomes one code point written as four bytes. For example,
        // U+1F600 becomes F0 9F 98 80.
        const char32_t c = QChar::surrogateToUcs4(u, s[++i]);
        out_.append(char(0xF0 | (c >> 18))).append(char(0x80 | ((c >> 12) & 0x3F)));
        out_.append(char(0x80 | ((c >> 6) & 0x3F))).append(char(0x80 | (c & 0x3F)));
      } else if (!QChar::isSurrogate(u) && u != 0xFFFE && u != 0xFFFF) {
        out_.append(char(0xE0 | (u >> 12))).append(char(0x80 | ((u >> 6) & 0x3F))).append(char(0x80 | (u & 0x3F)));
      }
    }
  }
  QByteArray &out_;
};

// "yyyy-MM-dd HH:mm:ss" without a formatter.
QByteArray dateTimeText(const QDateTime &t) {
  const QDate d = t.date();
  const QTime h = t.time();
  // Invalid times, and years without exactly four digits, fall back to Qt's own formatting. The
  // fast path below always writes exactly four year digits.
  if (!t.isValid() || d.year() < 1000 || d.year() > 9999) return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
  char b[19];
  const auto two = [&](int at, int v) {
    b[at] = char('0' + v / 10);
    b[at + 1] = char('0' + v % 10);
  };
  // The year is written as two pairs of digits: 2024 gives "20" and then "24".
  two(0, d.year() / 100);
  two(2, d.year() % 100);
  b[4] = '-';
  two(5, d.month());
  b[7] = '-';
  two(8, d.day());
  b[10] = ' ';
  two(11, h.hour());
  b[13] = ':';
  two(14, h.minute());
  b[16] = ':';
  two(17, h.second());
  // Exactly 19 bytes with an explicit length, so no terminating NUL is needed.
  return QByteArray(b, sizeof b);
}

} // namespace

QByteArray OrderReplyXml(const std::optional<TOrder> &order, qint64 waiting) {
  QByteArray out;
  out.reserve(4096);
  TXmlOut w(out);
  // No indentation: the payment details' element must hold only its detail elements.
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  w.Start("orderreply");
  // When there is no order, this element is 0 whatever `waiting` says.
  w.Plain("ordersleft", QByteArray::number(order ? waiting : 0));
  if (order) {
    const TOrder &o = *order;
    w.Start("order");
    w.Plain("OrderNumber", QByteArray::number(o.orderNumber));
    w.Plain("DateTime", dateTimeText(o.placed));
    w.Plain("Geography", QByteArray::number(o.geography));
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
    w.Plain("SubTotal", FormatMoney(o.subTotal).toLatin1());
    w.Plain("FreightTotal", FormatMoney(o.freight).toLatin1());
    w.Plain("PromotionTotal", FormatMoney(o.promotion).toLatin1());
    w.Plain("TaxTotal", FormatMoney(o.tax).toLatin1());
    w.Plain("Total", FormatMoney(o.total).toLatin1());
    w.Start("PaymentMethod");
    // Each payment detail becomes one detail element, with its title in an attribute.
    for (const TPaymentDetail &d : o.payment) w.Detail(d.title, d.value);
    w.End("PaymentMethod");
    w.Start("products");
    for (const TOrderLine &l : o.lines) {
      w.Start("product");
      w.Plain("Quantity", QByteArray::number(l.quantity));
      w.Text("ProductName", l.productName);
      w.Text("ProductCode", l.productCode);
      w.Plain("UnitPrice", FormatMoney(l.unitPrice).toLatin1());
      // Uses up to 10 significant digits, so 0.1 is written as "0.1" without trailing zeros.
      w.Plain("TaxRate", QByteArray::number(l.taxRate, 'g', 10));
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
