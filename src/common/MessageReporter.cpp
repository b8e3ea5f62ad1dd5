/*
 * Writes each message to the stream as one line; the message kind is ignored.
 */
#include "MessageReporter.h"

#include <QTextStream>

namespace kelvo {

void StreamReporter::ShowMessage(MessageKind, const QString &text) { m_stream << PlainText(text) << Qt::endl; }

QString StreamReporter::PlainText(const QString &text) {
  // "\r\n" is replaced first, or each one would become two breaks.
  return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

} // namespace kelvo
