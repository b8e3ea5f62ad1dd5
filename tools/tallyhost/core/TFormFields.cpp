#include "TFormFields.h"

#include <QStringDecoder>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iconv.h>

namespace kelvo::hosting {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<QByteArray> percentDecode(QByteArrayView in) {
  QByteArray out;
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    const char c = in.at(i);
    if (c == '+') {
      out.append(' ');
    } else if (c == '%') {
      if (i + 2 >= in.size()) return std::nullopt;
      const int hi = hexValue(in.at(i + 1)), lo = hexValue(in.at(i + 2));
      if (hi < 0 || lo < 0) return std::nullopt;
      out.append(char(hi * 16 + lo));
      i += 2;
    } else {
      out.append(c);
    }
  }
  return out;
}

// The iconv name of a Windows code page.
QByteArray codePageName(int codePage) {
  switch (codePage) {
  case 0:
  case 950: return "BIG5";
  case 936: return "GBK";
  case 932: return "SHIFT_JIS";
  case 949: return "CP949";
  case 65001: return "UTF-8";
  default: return "CP" + QByteArray::number(codePage);
  }
}

QString decodeWithIconv(const QByteArray &bytes, int codePage) {
  iconv_t cd = iconv_open("UTF-8", codePageName(codePage).constData());
  if (cd == iconv_t(-1)) return QString::fromLatin1(bytes);
  QByteArray out(bytes.size() * 4 + 16, '\0');
  char *in = const_cast<char *>(bytes.constData());
  size_t inLeft = size_t(bytes.size());
  char *o = out.data();
  size_t outLeft = size_t(out.size());
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &o, &outLeft) == size_t(-1)) {
      if (errno == E2BIG) break;
      // A byte the code page does not know: keep a replacement character and go on.
      ++in;
      --inLeft;
      if (outLeft >= 3) {
        memcpy(o, "\xEF\xBF\xBD", 3);
        o += 3;
        outLeft -= 3;
      }
    }
  }
  iconv_close(cd);
  out.truncate(out.size() - qsizetype(outLeft));
  return QString::fromUtf8(out);
}

} // namespace

QString DecodeReceivedText(const QByteArray &bytes, int codePage) {
  // Plain ASCII reads the same in every code page the programs use.
  bool ascii = true;
  for (const char c : bytes)
    if (uchar(c) >= 0x80) {
      ascii = false;
      break;
    }
  if (ascii) return QString::fromLatin1(bytes);
  // Stateless: an unfinished sequence at the end is an error, not something to wait for.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  return decodeWithIconv(bytes, codePage);
}

namespace {

// One encoded name or value as text.
std::optional<QString> decodePiece(QByteArrayView piece, int codePage) {
  bool plain = true; // ASCII without escapes: the text is the bytes
  for (const char c : piece)
    if (c == '%' || c == '+' || uchar(c) >= 0x80) {
      plain = false;
      break;
    }
  if (plain) return QString::fromLatin1(piece);
  const auto bytes = percentDecode(piece);
  if (!bytes) return std::nullopt;
  return DecodeReceivedText(*bytes, codePage);
}

} // namespace

std::optional<TFormFields> TFormFields::Parse(const QByteArray &encoded, int codePage) {
  TFormFields f;
  const qsizetype expected = encoded.count('&') + 1;
  f.pairs_.reserve(expected);
  f.first_.reserve(expected);
  for (qsizetype start = 0; start < encoded.size();) {
    qsizetype end = encoded.indexOf('&', start);
    if (end < 0) end = encoded.size();
    const QByteArrayView pair(encoded.constData() + start, end - start);
    start = end + 1;
    if (pair.isEmpty()) continue;
    const qsizetype eq = pair.indexOf('=');
    const auto name = decodePiece(eq < 0 ? pair : pair.first(eq), codePage);
    const auto value = decodePiece(eq < 0 ? QByteArrayView() : pair.sliced(eq + 1), codePage);
    if (!name || !value) return std::nullopt;
    f.Add(*name, *value);
  }
  return f;
}

size_t qHash(const TFormFields::TName &name, size_t seed) noexcept {
  size_t h = seed;
  for (const QChar c : name.text) {
    const char16_t u = c.unicode();
    h = h * 31 + (u < 0x80 ? (u >= 'A' && u <= 'Z' ? u + 32 : u) : c.toCaseFolded().unicode());
  }
  return h;
}

void TFormFields::Add(const QString &name, const QString &value) {
  if (!first_.contains(TName{name})) first_.insert(TName{name}, pairs_.size());
  pairs_.append({name, value});
}

bool TFormFields::Has(const QString &name) const { return first_.contains(TName{name}); }

QString TFormFields::Value(const QString &name) const {
  const auto it = first_.constFind(TName{name});
  return it == first_.constEnd() ? QString() : pairs_.at(*it).second;
}

QStringList TFormFields::Values(const QString &name) const {
  QStringList r;
  for (const auto &p : pairs_)
    if (p.first.compare(name, Qt::CaseInsensitive) == 0) r.append(p.second);
  return r;
}

std::optional<double> ParseDecimal(const QString &text) {
  const QString t = text.trimmed();
  if (t.isEmpty() || t.size() > 40) return std::nullopt;
  // Checked character by character, then converted by std::from_chars (no locale, no allocation).
  char buffer[48];
  qsizetype n = 0;
  const bool comma = !t.contains('.');
  int dots = 0, digits = 0;
  bool exponent = false;
  for (qsizetype i = 0; i < t.size(); ++i) {
    QChar c = t.at(i);
    if (c == ',' && comma) c = '.';
    if (c.isDigit() && c.unicode() < 128) {
      ++digits;
    } else if (c == '.' && !exponent) {
      ++dots;
    } else if ((c == '-' || c == '+') && i == 0) {
      if (c == '+') continue; // from_chars takes no plus sign
    } else if ((c == 'e' || c == 'E') && digits > 0 && !exponent && i + 1 < t.size()) {
      // general notation may use an exponent, with a sign of its own
      exponent = true;
      buffer[n++] = 'e';
      if (t.at(i + 1) == '-' || t.at(i + 1) == '+') buffer[n++] = char(t.at(++i).unicode());
      continue;
    } else {
      return std::nullopt;
    }
    buffer[n++] = char(c.unicode());
  }
  if (digits == 0 || dots > 1) return std::nullopt;
  double v = 0;
  const auto [end, ec] = std::from_chars(buffer, buffer + n, v);
  if (ec != std::errc() || end != buffer + n || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<qint64> ParseWhole(const QString &text) {
  const QString t = text.trimmed();
  if (t.isEmpty() || t.size() > 18) return std::nullopt;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t.at(i);
    if ((c == '-' || c == '+') && i == 0 && t.size() > 1) continue;
    if (!(c.isDigit() && c.unicode() < 128)) return std::nullopt;
  }
  bool ok = false;
  const qint64 v = t.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return v;
}

std::optional<bool> ParseFlag(const QString &text) {
  const QString t = text.trimmed().toLower();
  if (t == "1" || t == "true" || t == "-1") return true;
  if (t == "0" || t == "false") return false;
  return std::nullopt;
}

bool IsDigitsOnly(const QString &text) {
  if (text.isEmpty() || text.size() > 18) return false;
  for (const QChar c : text)
    if (!(c.isDigit() && c.unicode() < 128)) return false;
  return true;
}

double RoundMoney(double value) { return std::round(value * 100.0 + (value >= 0 ? 1e-7 : -1e-7)) / 100.0; }

QString FormatMoney(double value) {
  const double r = RoundMoney(value);
  return QString::number(r == 0 ? 0.0 : r, 'f', 2);
}

} // namespace kelvo::hosting
