/*
 * Percent-encodes form names and values from their UTF-8 bytes and joins them as name=value pairs
 * separated by "&". The decoding side splits a body back into pairs and turns "+" and valid "%XX"
 * escapes into bytes before reading them as UTF-8.
 */
#include "TFormEncoding.h"

namespace kelvo::net {
namespace {

bool passesUnchanged(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  switch (c) {
  case '!': case '$': case '\'': case '(': case ')': case '*': case '-': case '.': case '@': case '_':
    return true;
  default:
    return false;
  }
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

QString decodeText(const QByteArray &text) {
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return QString::fromUtf8(out);
}

} // namespace

QByteArray EncodeFormText(const QString &text) {
  static const char hex[] = "0123456789ABCDEF";
  const QByteArray bytes = text.toUtf8();
  QByteArray out;
  // Three output bytes per input byte is the most any byte can need. For example, "é" is two UTF-8
  // bytes and becomes "%C3%A9".
  out.reserve(bytes.size() * 3);
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (passesUnchanged(c)) {
      out += char(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 0x0F];
    }
  }
  return out;
}

QByteArray EncodeFormFields(const TFormFields &fields) {
  QByteArray body;
  for (const auto &field : fields) {
    if (!body.isEmpty()) body += '&';
    body += EncodeFormText(field.first) + '=' + EncodeFormText(field.second);
  }
  return body;
}

TFormFields DecodeFormFields(const QByteArray &body) {
  TFormFields fields;
  for (const QByteArray &pair : body.split('&')) {
    if (pair.isEmpty()) continue;
    // Only the first "=" splits, so "a=b=c" gives the value "b=c". A pair without "=" gets an
    // empty value, and empty pairs from "&&" are skipped.
    const qsizetype eq = pair.indexOf('=');
    if (eq < 0) fields.append({decodeText(pair), QString()});
    else fields.append({decodeText(pair.left(eq)), decodeText(pair.mid(eq + 1))});
  }
  return fields;
}

QByteArray CodePageHeaderLine() { return "CodePage: " + QByteArray::number(kFormCodePage); }

} // namespace kelvo::net
