/*
 * Holds free functions for outgoing mail text: a recipient check, a subject cleanup, and the
 * wrapping and unwrapping of a stored HTML body. For an inner body without BODY tags of its own,
 * InnerBody returns exactly what WrapBody wrapped, so reading a stored body and saving it again
 * keeps one document shell.
 */
#include "TEmailMessage.h"

#include <QRegularExpression>

namespace TEmailMessage {

bool IsValidRecipient(const QString &address) {
  // Five characters is the shortest length that can pass the checks below.
  if (address.size() <= 4) return false;
  const qsizetype at = address.indexOf(QLatin1Char('@'));
  if (at < 1) return false;
  if (address.size() - at - 1 <= 3) return false;
  for (const char *bad : {".@", "@.", "/", "\\"})
    if (address.contains(QLatin1String(bad))) return false;
  for (const QChar c : address)
    if (c.isSpace() || c.category() == QChar::Other_Control || c == ',' || c == ';' || c == '<' || c == '>' ||
        c == '"')
      return false;
  return true;
}

QString SubjectToSend(const QString &subject) {
  QString s = subject;
  s.replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
  // Tested after line breaks become blanks, so a subject made only of CR and LF also becomes "no
  // subject".
  if (s.trimmed().isEmpty() || s == QLatin1String("(null)")) return QStringLiteral("no subject");
  return s;
}

QString WrapBody(const QString &innerHtml) {
  return QStringLiteral("<HTML><HEAD><META http-equiv=Content-Type content=\"text/html; charset=utf-8\"></HEAD><BODY>") +
         innerHtml + QStringLiteral("</BODY></HTML>");
}

QString InnerBody(const QString &document) {
  static const QRegularExpression open(QStringLiteral("<body\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression close(QStringLiteral("</body\\s*>"), QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch start = open.match(document);
  if (!start.hasMatch()) return document;
  const qsizetype from = start.capturedEnd();
  qsizetype to = document.size();
  QRegularExpressionMatchIterator it = close.globalMatch(document, from);
  while (it.hasNext()) to = it.next().capturedStart(); // the last closing tag
  return document.mid(from, to - from);
}

} // namespace TEmailMessage
