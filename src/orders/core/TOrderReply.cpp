/*
 * Turns the server's XML reply into a TOrderReply and throws TOrderReplyError at the first missing
 * or malformed value, so nothing half-read is returned. Parse reads the top-level fields through a
 * Reader scoped to the document element. It then reads each line through its own Reader scoped to
 * a product element, and finally the payment children. A Reader's error messages name the order
 * once its number is known.
 */
#include "TOrderReply.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QLocale>
#include <QRegularExpression>

namespace {

// A value is present only as an element; "first element of the name below `scope`".
bool find(const QDomElement &scope, const QString &name, QString *text) {
  // elementsByTagName searches all descendants, not only direct children, so a value nested deeper
  // still counts; the first one in document order wins.
  const QDomNodeList found = scope.elementsByTagName(name);
  if (found.isEmpty()) return false;
  *text = found.item(0).toElement().text();
  return true;
}

class Reader {
public:
  Reader(const QDomElement &scope, QString order) : m_scope(scope), m_order(std::move(order)) {}

  QString Text(const QString &name) const {
    QString t;
    if (!find(m_scope, name, &t)) missing(name);
    return t;
  }
  qint64 Integer(const QString &name, qint64 min, qint64 max) const {
    const QString t = Text(name).trimmed();
    // At most 18 digits always fits in qint64, so toLongLong cannot overflow; the range check does
    // the rest, e.g. "0" for OrderNumber, whose minimum is 1, is refused.
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]{1,18}$"));
    bool ok = whole.match(t).hasMatch();
    const qint64 v = ok ? t.toLongLong(&ok) : 0;
    if (!ok || v < min || v > max) notNumber(name, t);
    return v;
  }
  // An amount: 0 when the element is missing; a malformed one is refused.
  double Money(const QString &name) const {
    QString t;
    if (!find(m_scope, name, &t)) return 0;
    return Decimal(name, t);
  }
  double Number(const QString &name) const { return Decimal(name, Text(name)); }

private:
  double Decimal(const QString &name, QString t) const {
    t = t.trimmed();
    // The pattern lets "12", "12.5" and ".5" through and stops "1,5", "1e3" and empty text;
    // QLocale::c() then reads "." as the separator whatever the system locale.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    bool ok = decimal.match(t).hasMatch();
    const double v = ok ? QLocale::c().toDouble(t, &ok) : 0;
    if (!ok) notNumber(name, t);
    return v;
  }
  // An empty order text means the order number is not read yet, so the message cannot name it.
  [[noreturn]] void missing(const QString &name) const {
    if (m_order.isEmpty()) throw TOrderReplyError(QCoreApplication::translate("TOrderReply", "The server's reply has no %1 element.").arg(name), false);
    throw TOrderReplyError(QCoreApplication::translate("TOrderReply", "Order %1 was not stored: the server's reply has no %2 element.").arg(m_order, name),
                           false);
  }
  [[noreturn]] void notNumber(const QString &name, const QString &text) const {
    if (m_order.isEmpty())
      throw TOrderReplyError(QCoreApplication::translate("TOrderReply", "The server's reply holds '%1' in %2, which is not a number.").arg(text, name), false);
    throw TOrderReplyError(
        QCoreApplication::translate("TOrderReply", "Order %1 was not stored: the server's reply holds '%2' in %3, which is not a number.").arg(m_order, text, name),
        false);
  }

  QDomElement m_scope;
  QString m_order;
};

} // namespace

QDateTime TOrderReply::ParseDateTime(const QString &text, const QDateTime &now) {
  static const QRegularExpression number(QStringLiteral("[0-9]+"));
  QList<int> n;
  // Takes up to six runs of digits, whatever separates them, each cut to 9 digits so toInt cannot
  // overflow.
  for (auto it = number.globalMatch(text); it.hasNext() && n.size() < 6;) n << it.next().captured().left(9).toInt();
  const QDate today = now.date();
  // Missing numbers fall back to today's parts: a text holding only "12" and "3" gives year 12,
  // month 3 and today's day.
  const QDate date(n.size() > 0 ? n[0] : today.year(), n.size() > 1 ? n[1] : today.month(),
                   n.size() > 2 ? n[2] : today.day());
  // An impossible date, such as month 13, gives `now` whole, its time included.
  if (!date.isValid()) return now;
  const QTime time(n.value(3, 0), n.value(4, 0), n.value(5, 0));
  // A valid date with an impossible time, such as hour 25, keeps the date at midnight.
  return QDateTime(date, time.isValid() ? time : QTime(0, 0));
}

TOrderReply TOrderReply::Parse(const QByteArray &reply, const QDateTime &now) {
  QDomDocument document;
  // When the reply is not XML at all, the raw reply becomes the message, flagged so the merchant
  // sees the server's own text.
  if (!document.setContent(reply)) throw TOrderReplyError(QString::fromUtf8(reply), true);
  const QDomElement root = document.documentElement();
  TOrderReply r;
  r.ordersLeft = int(Reader(root, QString()).Integer(QStringLiteral("ordersleft"), 0, 1000000000));
  // With no order waiting, every other field keeps its default.
  if (r.ordersLeft == 0) return r;

  // The minimum of 1 means a parsed order number is never 0.
  r.orderNumber = quint32(Reader(root, QString()).Integer(QStringLiteral("OrderNumber"), 1, 0xFFFFFFFFLL));
  // From here on, errors name this order number.
  const Reader order(root, QString::number(r.orderNumber));
  r.date = ParseDateTime(order.Text(QStringLiteral("DateTime")), now);
  {
    // Where the order goes: 1, 2 or 3; anything else is kept as an unknown destination.
    const QString g = order.Text(QStringLiteral("Geography")).trimmed();
    bool ok = false;
    const int v = g.toInt(&ok);
    // "2" gives 2; "x", "0" or "-1" give 0.
    r.locality = ok && v > 0 ? quint32(v) : 0;
  }
  r.customerName = order.Text(QStringLiteral("CustomerName"));
  r.customerEmail = order.Text(QStringLiteral("CustomerEmail"));
  r.phone = order.Text(QStringLiteral("Phone"));
  r.fax = order.Text(QStringLiteral("Fax"));
  r.address1 = order.Text(QStringLiteral("Address1"));
  r.address2 = order.Text(QStringLiteral("Address2"));
  r.city = order.Text(QStringLiteral("City"));
  r.state = order.Text(QStringLiteral("StateProvince"));
  r.postCode = order.Text(QStringLiteral("PostCode"));
  r.country = order.Text(QStringLiteral("Country"));
  r.instructions = order.Text(QStringLiteral("AdditionalInstructions"));
  r.subTotal = order.Money(QStringLiteral("SubTotal"));
  r.freight = order.Money(QStringLiteral("FreightTotal"));
  r.promotion = order.Money(QStringLiteral("PromotionTotal"));
  r.tax = order.Money(QStringLiteral("TaxTotal"));
  r.total = order.Money(QStringLiteral("Total"));

  // Every product element anywhere in the document becomes a line, in document order; when there
  // are none, the list stays empty.
  const QDomNodeList products = root.elementsByTagName(QStringLiteral("product"));
  for (int i = 0; i < products.size(); ++i) {
    const Reader line(products.item(i).toElement(), QString::number(r.orderNumber));
    TOrderReplyLine l;
    // A quantity of 0 is accepted; a negative one falls outside the range and is refused.
    l.quantity = quint32(line.Integer(QStringLiteral("Quantity"), 0, 0xFFFFFFFFLL));
    l.productName = line.Text(QStringLiteral("ProductName"));
    l.productCode = line.Text(QStringLiteral("ProductCode"));
    l.unitPrice = line.Money(QStringLiteral("UnitPrice"));
    l.taxRate = line.Number(QStringLiteral("TaxRate"));
    l.customFields = line.Text(QStringLiteral("CustomFields"));
    r.lines << l;
  }

  // Payment details: the children of the first "PaymentMethod", each a title attribute and a text. A child
  // without a title ends the list (the details before it are kept).
  const QDomNodeList methods = root.elementsByTagName(QStringLiteral("PaymentMethod"));
  if (!methods.isEmpty()) {
    for (QDomElement d = methods.item(0).firstChildElement(); !d.isNull(); d = d.nextSiblingElement()) {
      if (!d.hasAttribute(QStringLiteral("title"))) break;
      r.payment.append({d.attribute(QStringLiteral("title")), d.text()});
    }
  }
  return r;
}
