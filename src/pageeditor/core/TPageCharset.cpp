/*
 * Turns page files into QString and back according to the character set the page declares.
 * DecodePage strips a UTF-8 byte-order mark and looks for a meta charset; without one it tries
 * UTF-8, then the default set, then Latin-1. EncodePage reads the declaration again from the text
 * being saved, so an edited meta tag changes the output set. Sets other than UTF-8 go through
 * iconv to and from UTF-16LE, whose output units are taken directly as QChars. Decoding is strict
 * and fails rather than substituting characters.
 */
#include "TPageCharset.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cerrno>
#include <iconv.h>

namespace kelvo::pageeditor {
namespace {

// The pattern is compiled once. Capture 1 stops at blanks, quotes, '>', ';' or '/', so both
// charset="utf-8" and content="text/html; charset=big5" give the bare name.
const QRegularExpression &MetaCharsetPattern() {
  // <meta ... charset=NAME> covers both the HTML5 form and the charset inside a Content-Type value.
  static const QRegularExpression re(
      QStringLiteral("<meta\\b[^>]*?\\bcharset\\s*=\\s*[\"']?\\s*([^\\s\"'>;/]+)"),
      QRegularExpression::CaseInsensitiveOption);
  return re;
}

// Owns one iconv descriptor for a single conversion. A failed iconv_open leaves (iconv_t)-1, which
// ok() reports and the destructor does not close.
class TIconv {
public:
  TIconv(const char *to, const char *from) : cd_(iconv_open(to, from)) {}
  ~TIconv() {
    if (ok()) iconv_close(cd_);
  }
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

private:
  iconv_t cd_;
};

bool IsAscii(const QByteArray &bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

} // namespace

QByteArray DefaultPageCharset() { return QByteArrayLiteral("big5"); }

QByteArray DeclaredCharset(const QString &text) {
  const auto m = MetaCharsetPattern().match(text);
  if (!m.hasMatch()) return {};
  const QString name = m.captured(1);
  if (name.startsWith(QLatin1Char('<'))) return {}; // a template tag stands for the charset
  return name.toLower().toLatin1();
}

// Only the first 64 KiB are searched for the declaration.
QByteArray DeclaredCharset(const QByteArray &bytes) {
  // Only ASCII matters for the declaration; Latin-1 keeps every byte in place.
  return DeclaredCharset(QString::fromLatin1(bytes.left(64 * 1024)));
}

QByteArray IconvName(const QByteArray &charset) {
  const QByteArray c = charset.toLower();
  // A declared Big5 becomes CP950. Names not listed are only upper-cased, so iconv itself decides
  // whether it knows them.
  if (c == "big5" || c == "x-x-big5" || c == "cp950") return "CP950";
  if (c == "utf8" || c == "unicode-1-1-utf-8") return "UTF-8";
  return c.toUpper();
}

bool DecodeText(const QByteArray &bytes, const QByteArray &charset, QString *text) {
  const QByteArray name = IconvName(charset);
  if (name == "UTF-8") {
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // QStringDecoder replaces invalid input; check validity by a strict round trip.
    const QString s = dec(bytes);
    // For example, a stray 0xFF byte decodes to U+FFFD, which re-encodes to other bytes, so the
    // comparison rejects the page.
    if (dec.hasError() || s.toUtf8() != bytes) return false;
    *text = s;
    return true;
  }
  TIconv cd("UTF-16LE", name.constData());
  if (!cd.ok()) return false;
  // Two output bytes per input byte plus some slack is only a first guess; on E2BIG the buffer
  // doubles.
  QByteArray out(bytes.size() * 2 + 16, Qt::Uninitialized);
  char *in = const_cast<char *>(bytes.constData());
  size_t inLeft = static_cast<size_t>(bytes.size());
  char *o = out.data();
  size_t outLeft = static_cast<size_t>(out.size());
  while (inLeft > 0) {
    // iconv advances in and o and lowers both counts itself, so after E2BIG the loop resumes
    // exactly where the call stopped. The output pointer is rebuilt from its offset because resize
    // may move the data.
    if (iconv(cd.get(), &in, &inLeft, &o, &outLeft) == static_cast<size_t>(-1)) {
      if (errno == E2BIG) {
        const qsizetype used = o - out.data();
        out.resize(out.size() * 2);
        o = out.data() + used;
        outLeft = static_cast<size_t>(out.size() - used);
        continue;
      }
      return false; // EILSEQ or EINVAL: not valid text in this character set
    }
  }
  const qsizetype used = o - out.data();
  *text = QString(reinterpret_cast<const QChar *>(out.constData()), used / 2);
  return true;
}

bool EncodeText(const QString &text, const QByteArray &charset, QByteArray *bytes) {
  const QByteArray name = IconvName(charset);
  if (name == "UTF-8") {
    *bytes = text.toUtf8();
    return true;
  }
  TIconv cd(name.constData(), "UTF-16LE");
  if (!cd.ok()) return false;
  QByteArray result;
  result.reserve(text.size() * 2);
  char buffer[16];
  // One character (one code point) at a time, so a character the set cannot hold becomes a reference.
  for (qsizetype i = 0; i < text.size();) {
    // A valid surrogate pair is converted together as one code point; a lone surrogate goes alone.
    const qsizetype len = (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
    const char16_t *units = reinterpret_cast<const char16_t *>(text.constData() + i);
    char *in = reinterpret_cast<char *>(const_cast<char16_t *>(units));
    size_t inLeft = static_cast<size_t>(len * 2);
    char *o = buffer;
    size_t outLeft = sizeof buffer;
    if (iconv(cd.get(), &in, &inLeft, &o, &outLeft) == static_cast<size_t>(-1)) {
      // A call with null buffers resets the converter's shift state, so the next character starts
      // clean after a failure.
      iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
      // The reference holds the code point in decimal: the pair for U+1F600 writes &#128512;.
      const char32_t code = len == 2 ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
      result += "&#" + QByteArray::number(static_cast<uint>(code)) + ';';
    } else {
      result.append(buffer, o - buffer);
    }
    i += len;
  }
  *bytes = result;
  return true;
}

bool DecodePage(const QByteArray &raw, TPageText *page, QString *error) {
  QByteArray bytes = raw;
  // The mark is remembered for saving and removed before decoding, so it never reaches the text.
  page->bom = bytes.startsWith("\xEF\xBB\xBF");
  if (page->bom) bytes.remove(0, 3);
  const QByteArray declared = DeclaredCharset(bytes);
  // A declared set is final: bytes that are not valid in it make loading fail instead of falling
  // back.
  if (!declared.isEmpty()) {
    if (DecodeText(bytes, declared, &page->text)) {
      page->charset = declared;
      return true;
    }
    if (error)
      *error = QCoreApplication::translate("TPageDocument", "The page is not valid %1 text.")
                   .arg(QString::fromLatin1(declared));
    return false;
  }
  // A mark forces UTF-8. Otherwise UTF-8 is chosen only for non-ASCII bytes that decode, since
  // pure ASCII falls through to the default set. For a page with a mark, the next line is the only
  // validity check.
  if (page->bom || (!IsAscii(bytes) && DecodeText(bytes, "utf-8", &page->text))) {
    if (!DecodeText(bytes, "utf-8", &page->text)) {
      if (error)
        *error = QCoreApplication::translate("TPageDocument", "The page is not valid %1 text.")
                     .arg(QStringLiteral("utf-8"));
      return false;
    }
    page->charset = "utf-8";
    return true;
  }
  if (DecodeText(bytes, DefaultPageCharset(), &page->text)) {
    page->charset = DefaultPageCharset();
    return true;
  }
  // Latin-1 maps each byte to one character, so this last step cannot fail.
  page->charset = "iso-8859-1";
  page->text = QString::fromLatin1(bytes);
  return true;
}

bool EncodePage(const QString &text, const QByteArray &fallbackCharset, bool bom, QByteArray *bytes,
                QByteArray *usedCharset, QString *error) {
  QByteArray charset = DeclaredCharset(text);
  // A page read as utf-8 whose meta was removed is written in utf-8 again, through the fallback
  // the document passes. With no fallback, the default set is used.
  if (charset.isEmpty()) charset = fallbackCharset.isEmpty() ? DefaultPageCharset() : fallbackCharset;
  QByteArray out;
  if (!EncodeText(text, charset, &out)) {
    if (error)
      *error = QCoreApplication::translate("TPageDocument", "The character set %1 is not known.")
                   .arg(QString::fromLatin1(charset));
    return false;
  }
  // The mark is written back only when the set used is UTF-8.
  if (bom && IconvName(charset) == "UTF-8") out.prepend("\xEF\xBB\xBF");
  *bytes = out;
  if (usedCharset) *usedCharset = charset;
  return true;
}

} // namespace kelvo::pageeditor
