/*
 * Parses application/x-www-form-urlencoded posts without copying them. Parse splits the post at
 * "&" and "=", keeps plain names and all values as views into its own copy of the bytes, and
 * decodes a value only when Value, Values or Pairs asks for it. Escaped or non-ASCII names are
 * decoded once at parse time into own_, which also holds the fields added through Add. An
 * open-addressing table of case-folded name hashes points at the first field of each name, so Has
 * and Value see the first occurrence, while Values and Pairs scan every field in post order. Free
 * helpers decode received bytes (UTF-8, otherwise an iconv code page) and parse numbers, flags and
 * money.
 */
#include "TFormFields.h"

#include <QStringDecoder>
#include <QtMath>
#include <type_traits>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iconv.h>

namespace kelvo::hosting {
namespace {

// Gives the digit's value from 0 to 15, or -1 for any other character; callers treat -1 as the
// rejection signal.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "+" becomes a space and "%hh" becomes the byte hh, so the result is raw bytes still in the
// sender's character set. Returns nothing when a "%" lacks two hex digits after it, as in "a%4" or
// "%zz".
std::optional<QByteArray> percentDecode(QByteArrayView in) {
  QByteArray out;
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    const char c = in.at(i);
    if (c == '+') {
      out.append(' ');
    } else if (c == '%') {
      // Both digits must lie inside the input: for "%41" (size 3) i is 0, and 2 >= 3 is false, so
      // it passes.
      if (i + 2 >= in.size()) return std::nullopt;
      const int hi = hexValue(in.at(i + 1)), lo = hexValue(in.at(i + 2));
      if (hi < 0 || lo < 0) return std::nullopt;
      out.append(char(hi * 16 + lo));
      // Skips the two digits just used; the loop's ++i then moves past the last one.
      i += 2;
    } else {
      out.append(c);
    }
  }
  return out;
}

// The iconv name of a Windows code page.
QByteArray codePageName(int codePage) {
  // Code page 0 (none named) gets the same name as 950. Unlisted numbers go to iconv as "CP"
  // followed by the number, and iconv_open may refuse them.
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

// When iconv has no converter for the code page, the bytes are read as Latin-1 instead.
QString decodeWithIconv(const QByteArray &bytes, int codePage) {
  iconv_t cd = iconv_open("UTF-8", codePageName(codePage).constData());
  if (cd == iconv_t(-1)) return QString::fromLatin1(bytes);
  // Four output bytes per input byte plus slack leaves room for replacement characters, which take
  // three bytes each.
  QByteArray out(bytes.size() * 4 + 16, '\0');
  char *in = const_cast<char *>(bytes.constData());
  size_t inLeft = size_t(bytes.size());
  char *o = out.data();
  size_t outLeft = size_t(out.size());
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &o, &outLeft) == size_t(-1)) {
      // Output space ran out: conversion stops and keeps what is already converted.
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
  // outLeft is the unused tail of the buffer, so the truncation leaves only the bytes iconv wrote.
  out.truncate(out.size() - qsizetype(outLeft));
  return QString::fromUtf8(out);
}

} // namespace

// Tries the cheapest reading first: ASCII, then strict UTF-8, then the code page. Bytes that are
// valid UTF-8 are read as UTF-8 even when a code page was named.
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

// A piece of a post that reads as it stands: ASCII without escapes.
bool isPlain(QByteArrayView piece) {
  for (const char c : piece)
    if (c == '%' || c == '+' || uchar(c) >= 0x80) return false;
  return true;
}

// Every "%" of the piece is followed by two hexadecimal digits.
bool escapesValid(QByteArrayView piece) {
  // Each search resumes three bytes after a "%". A "%" at the end or "%4" at the end fails the
  // bounds check.
  for (qsizetype i = piece.indexOf('%'); i >= 0; i = piece.indexOf('%', i + 3))
    if (i + 2 >= piece.size() || hexValue(piece.at(i + 1)) < 0 || hexValue(piece.at(i + 2)) < 0) return false;
  return true;
}

// One encoded name or value as text (its escapes already checked).
QString decodePiece(QByteArrayView piece, int codePage) {
  if (isPlain(piece)) return QString::fromLatin1(piece);
  // The dereference cannot fail here because Parse has already run escapesValid on every piece it
  // passes in.
  return DecodeReceivedText(*percentDecode(piece), codePage);
}

// Names are hashed and compared without regard to letter case.
size_t foldedHash(QStringView text) {
  // This overload and the byte overload fold A–Z to a–z with the same multiplier. A plain name
  // hashed from its posted bytes and the same name asked for as UTF-16 therefore reach the same
  // slot. Non-ASCII characters use Unicode case folding.
  size_t h = 0;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    h = h * 31 + (u < 0x80 ? (u >= 'A' && u <= 'Z' ? u + 32 : u) : c.toCaseFolded().unicode());
  }
  return h;
}
size_t foldedHash(QByteArrayView ascii) {
  size_t h = 0;
  for (const char c : ascii) h = h * 31 + uchar(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return h;
}

// The bytes of a name given as Latin-1 or UTF-8 that is ASCII only; nothing for other names.
std::optional<QByteArrayView> asciiName(QAnyStringView name) {
  // UTF-16 views give nothing. Latin-1 or UTF-8 views with any byte of 0x80 or more also give
  // nothing, because such bytes mean different characters in the two encodings.
  return name.visit([](auto view) -> std::optional<QByteArrayView> {
    if constexpr (std::is_same_v<decltype(view), QStringView>) {
      return std::nullopt;
    } else {
      const QByteArrayView bytes(view.data(), view.size());
      for (const char c : bytes)
        if (uchar(c) >= 0x80) return std::nullopt;
      return bytes;
    }
  });
}

size_t nameHash(QAnyStringView name) {
  if (const auto ascii = asciiName(name)) return foldedHash(*ascii);
  // For ASCII text this equals the byte overload's value, so the hash does not depend on how the
  // caller spelled the name.
  return foldedHash(QStringView(name.toString()));
}

// ASCII-only case-insensitive equality that needs no allocation.
bool sameAscii(QByteArrayView a, QByteArrayView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    char x = a.at(i), y = b.at(i);
    if (x >= 'A' && x <= 'Z') x = char(x + 32);
    if (y >= 'A' && y <= 'Z') y = char(y + 32);
    if (x != y) return false;
  }
  return true;
}

} // namespace

std::optional<TFormFields> TFormFields::Parse(const QByteArray &encoded, int codePage) {
  TFormFields f;
  f.encoded_ = encoded; // shared: the pieces below point into this copy's bytes
  f.codePage_ = codePage;
  const QByteArrayView all(f.encoded_);
  // Counts every "&", including empty pairs that are skipped later, so this is an upper bound on
  // the number of fields.
  const qsizetype expected = all.count('&') + 1;
  f.fields_.reserve(expected);
  // Twice the expected fields, rounded up to a power of two, at least 16. "a=1&b=2&c=3" expects 3;
  // 2×3 = 6 rounds up to 8, and the minimum makes it 16. Twenty fields give 64.
  f.rehash(size_t(std::max<qsizetype>(16, qNextPowerOfTwo(quint64(expected) * 2))));
  for (qsizetype start = 0; start < all.size();) {
    qsizetype end = all.indexOf('&', start);
    if (end < 0) end = all.size();
    const QByteArrayView pair = all.sliced(start, end - start);
    start = end + 1;
    // Empty pairs from "&&" or a trailing "&" add no field.
    if (pair.isEmpty()) continue;
    const qsizetype eq = pair.indexOf('=');
    // A pair without "=" is a name with an empty value. Only the first "=" splits the pair, so
    // "a=b=c" has the value "b=c".
    const QByteArrayView name = eq < 0 ? pair : pair.first(eq);
    TField field;
    field.value = eq < 0 ? QByteArrayView() : pair.sliced(eq + 1);
    // A single bad escape in any name or value rejects the whole post, not just that field.
    if (!escapesValid(name) || !escapesValid(field.value)) return std::nullopt;
    // Plain names stay as views into encoded_. Other names are decoded now because every lookup
    // compares names, while values wait until they are asked for.
    if (isPlain(name)) {
      field.name = name;
      field.hash = foldedHash(name);
    } else {
      field.ownName = f.own_.size();
      f.own_.append(decodePiece(name, codePage));
      field.hash = foldedHash(QStringView(f.own_.constLast()));
    }
    f.append(field);
  }
  return f;
}

bool TFormFields::sameName(const TField &field, QAnyStringView name) const {
  // A plain field asked for by an ASCII name compares bytes directly. Every other combination goes
  // through Qt's case-insensitive string comparison.
  if (field.ownName < 0)
    if (const auto ascii = asciiName(name)) return sameAscii(field.name, *ascii);
  const QAnyStringView own = field.ownName < 0 ? QAnyStringView(QLatin1StringView(field.name))
                                               : QAnyStringView(own_.at(field.ownName));
  return QAnyStringView::compare(own, name, Qt::CaseInsensitive) == 0;
}

QString TFormFields::nameOf(const TField &field) const {
  // A plain name is ASCII, so reading it as Latin-1 reproduces it exactly.
  return field.ownName < 0 ? QString::fromLatin1(field.name) : own_.at(field.ownName);
}

void TFormFields::decodeValue(const TField &field, QString &out) const {
  // Values from Add are stored already decoded.
  if (field.ownValue >= 0) {
    out = own_.at(field.ownValue);
  } else if (isPlain(field.value)) {
    // A plain value is ASCII, so each byte becomes one UTF-16 unit written straight into out. A
    // caller's buffer that is large enough needs no new allocation.
    out.resize(field.value.size());
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    for (const char c : field.value) *d++ = char16_t(uchar(c));
  } else {
    out = DecodeReceivedText(*percentDecode(field.value), codePage_);
  }
}

// Linear probing runs from hash & mask until an empty slot. The table is kept at least twice as
// large as the fields, so an empty slot always exists and the loop ends.
qsizetype TFormFields::find(QAnyStringView name, size_t hash) const {
  const size_t mask = size_t(slots_.size()) - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const qsizetype at = slots_.at(qsizetype(i));
    if (at < 0) return -1;
    const TField &field = fields_.at(at);
    // The stored hash is compared first, so names are compared only on a full hash match.
    if (field.hash == hash && sameName(field, name)) return at;
  }
}

void TFormFields::rehash(size_t size) {
  // size must be a power of two for the mask to work. Every slot is reset to -1, then the fields
  // are reinserted in post order.
  slots_.fill(-1, qsizetype(size));
  const size_t mask = size - 1;
  for (qsizetype at = 0; at < fields_.size(); ++at) {
    const TField &field = fields_.at(at);
    const QString name = nameOf(field);
    // find runs on the partly rebuilt table, which holds only earlier fields, so only the first
    // field of a name takes a slot.
    if (find(name, field.hash) >= 0) continue; // a later field of a name seen before
    size_t i = field.hash & mask;
    while (slots_.at(qsizetype(i)) >= 0) i = (i + 1) & mask;
    slots_[qsizetype(i)] = at;
  }
}

void TFormFields::append(TField field) {
  // The table grows before adding, so the slots stay at least twice the fields afterwards. With 8
  // fields and 16 slots, adding a ninth doubles the table to 32.
  if (slots_.size() < 2 * (fields_.size() + 1)) rehash(size_t(std::max<qsizetype>(16, slots_.size() * 2)));
  const qsizetype at = fields_.size();
  // This is checked before the field is appended, so the table still holds only earlier fields of
  // this name.
  const bool first = field.ownName < 0 ? find(QLatin1StringView(field.name), field.hash) < 0
                                       : find(own_.at(field.ownName), field.hash) < 0;
  fields_.append(field);
  // Later fields of a name are reachable only through the linear scans in Values and Pairs.
  if (!first) return;
  const size_t mask = size_t(slots_.size()) - 1;
  size_t i = field.hash & mask;
  while (slots_.at(qsizetype(i)) >= 0) i = (i + 1) & mask;
  slots_[qsizetype(i)] = at;
}

void TFormFields::Add(const QString &name, const QString &value) {
  // Both name and value are stored as text in own_, so neither needs decoding. A name the post
  // already holds keeps returning its first, posted value from Value.
  TField field;
  field.ownName = own_.size();
  own_.append(name);
  field.ownValue = own_.size();
  own_.append(value);
  field.hash = foldedHash(QStringView(name));
  append(field);
}

bool TFormFields::Has(QAnyStringView name) const {
  // A default-constructed form has no slots. There the mask would wrap to size_t(-1), so find is
  // not called.
  return !slots_.isEmpty() && find(name, nameHash(name)) >= 0;
}

QString TFormFields::Value(QAnyStringView name) const {
  QString text;
  Value(name, text);
  return text;
}

QStringView TFormFields::Value(QAnyStringView name, QString &buffer) const {
  const qsizetype at = slots_.isEmpty() ? -1 : find(name, nameHash(name));
  if (at < 0) {
    // A missing name gives an emptied buffer and a null view.
    buffer.resize(0);
    return QStringView();
  }
  decodeValue(fields_.at(at), buffer);
  return buffer;
}

QStringList TFormFields::Values(QAnyStringView name) const {
  QStringList r;
  // Every field is scanned instead of using the table, because the table holds only the first
  // field of each name. Fields added by Add come last.
  for (const TField &field : fields_)
    if (sameName(field, name)) {
      r.append(QString());
      decodeValue(field, r.last());
    }
  return r;
}

QList<QPair<QString, QString>> TFormFields::Pairs() const {
  QList<QPair<QString, QString>> r;
  r.reserve(fields_.size());
  for (const TField &field : fields_) {
    QString value;
    decodeValue(field, value);
    r.append({nameOf(field), value});
  }
  return r;
}

std::optional<double> ParseDecimal(QStringView text) {
  // Surrounding whitespace is ignored. Text over 40 characters is rejected; each character adds at
  // most one byte, so the 48-byte buffer always fits.
  const QStringView t = text.trimmed();
  if (t.isEmpty() || t.size() > 40) return std::nullopt;
  // Checked character by character, then converted by std::from_chars (no locale, no allocation).
  char buffer[48];
  qsizetype n = 0;
  // A comma is the decimal separator only when there is no dot. "1,5" reads as 1.5, while
  // "1,234.5" is rejected at its comma.
  const bool comma = !t.contains(u'.');
  int dots = 0, digits = 0;
  bool exponent = false;
  for (qsizetype i = 0; i < t.size(); ++i) {
    QChar c = t.at(i);
    if (c == ',' && comma) c = '.';
    // Only ASCII digits count, since QChar::isDigit alone also accepts digits of other scripts.
    if (c.isDigit() && c.unicode() < 128) {
      ++digits;
    } else if (c == '.' && !exponent) {
      ++dots;
    } else if ((c == '-' || c == '+') && i == 0) {
      if (c == '+') continue; // from_chars takes no plus sign
    } else if ((c == 'e' || c == 'E') && digits > 0 && !exponent && i + 1 < t.size()) {
      // general notation may use an exponent, with a sign of its own
      exponent = true;
      // The exponent's own sign is copied and skipped. A "." or a second "e" after this point
      // falls to the rejection branch. "2.5E-3" passes; "e5" has no digit before the "e", and "1e"
      // has nothing after it.
      buffer[n++] = 'e';
      if (t.at(i + 1) == '-' || t.at(i + 1) == '+') buffer[n++] = char(t.at(++i).unicode());
      continue;
    } else {
      return std::nullopt;
    }
    buffer[n++] = char(c.unicode());
  }
  // There must be at least one digit and at most one decimal point. "1,2,3" turns into two dots
  // and fails.
  if (digits == 0 || dots > 1) return std::nullopt;
  double v = 0;
  const auto [end, ec] = std::from_chars(buffer, buffer + n, v);
  // from_chars must consume the whole buffer and give a finite result, so an out-of-range exponent
  // such as "1e999" is rejected.
  if (ec != std::errc() || end != buffer + n || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<qint64> ParseWhole(QStringView text) {
  const QStringView t = text.trimmed();
  // At most 18 characters, so even 18 digits stay below qint64's limit and toLongLong cannot
  // overflow.
  if (t.isEmpty() || t.size() > 18) return std::nullopt;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t.at(i);
    // A lone "+" or "-" is not skipped, so it fails the digit test.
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
  // Lowercasing makes "TRUE" and "True" alike. "-1" is also taken as true.
  if (t == "1" || t == "true" || t == "-1") return true;
  if (t == "0" || t == "false") return false;
  return std::nullopt;
}

bool IsDigitsOnly(const QString &text) {
  // The 18-digit limit keeps any accepted string within qint64.
  if (text.isEmpty() || text.size() > 18) return false;
  for (const QChar c : text)
    if (!(c.isDigit() && c.unicode() < 128)) return false;
  return true;
}

double RoundMoney(double value) { return std::round(value * 100.0 + (value >= 0 ? 1e-7 : -1e-7)) / 100.0; }

QString FormatMoney(double value) {
  const double r = RoundMoney(value);
  // r == 0 also holds for -0.0, which for example -0.004 rounds to, so that case is printed from
  // 0.0 and reads "0.00".
  return QString::number(r == 0 ? 0.0 : r, 'f', 2);
}

} // namespace kelvo::hosting
