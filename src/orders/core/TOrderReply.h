#pragma once
// One reply of the hosting server's order fetch ("GetSingleOrder"), read and checked whole before anything
// is stored. The reply is an XML document; a value is the text of the first element of its name below the
// document element (a line's values below its "product" element).
//
// Checks: "ordersleft" and "OrderNumber" are whole numbers; every text element is present; amounts, tax
// rates and quantities are numbers written with "." as the decimal separator, whatever the desktop's
// regional settings (a missing amount counts as 0; a malformed one is refused, naming the order and the
// element). "DateTime" is read from its six numbers (year, month, day, hour, minutes, seconds).
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <stdexcept>

struct TOrderReplyLine {
  quint32 quantity = 0;
  QString productName;
  QString productCode;
  double unitPrice = 0;
  double taxRate = 0;
  QString customFields;
};

struct TOrderReply {
  // Orders waiting on the server, this one included; 0: the reply carries no order.
  int ordersLeft = 0;
  quint32 orderNumber = 0;
  QDateTime date;
  quint32 locality = 0;
  QString customerName, customerEmail, phone, fax, address1, address2, city, state, postCode, country;
  QString instructions;
  double subTotal = 0, freight = 0, promotion = 0, tax = 0, total = 0;
  QList<TOrderReplyLine> lines;
  QList<QPair<QString, QString>> payment; // title, value; in the order the server sent them

  // Reads a reply. Throws TOrderReplyError.
  static TOrderReply Parse(const QByteArray &reply, const QDateTime &now = QDateTime::currentDateTime());
  // The date and time of a "DateTime" text; see the header comment.
  static QDateTime ParseDateTime(const QString &text, const QDateTime &now);
};

class TOrderReplyError : public std::runtime_error {
public:
  // `notXml`: the reply is not an XML document at all (the server's text for a wrong login, an error page);
  // the merchant then sees the reply's own text.
  TOrderReplyError(const QString &message, bool notXml)
      : std::runtime_error(message.toStdString()), m_message(message), m_notXml(notXml) {}
  QString Message() const { return m_message; }
  bool NotXml() const { return m_notXml; }

private:
  QString m_message;
  bool m_notXml;
};
