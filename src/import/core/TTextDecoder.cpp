/*
 * Turns bytes in a chosen character set into text, piece by piece. The first bytes are held until
 * a byte-order mark can be recognised; a mark overrides the chosen set. UTF-8 and UTF-16 then go
 * through Qt's decoder, and every other set goes through iconv into UTF-16LE. Sequences that
 * cannot be read become replacement characters and are counted in invalid_. An iconv piece that
 * ends mid-character is carried over to the next call.
 */
#include "TTextDecoder.h"

#include <cerrno>
#include <iconv.h>

namespace {

const iconv_t kNoIconv = reinterpret_cast<iconv_t>(-1);

// The UTF sets Qt reads itself (faster than iconv, and stateful across pieces).
std::optional<QStringConverter::Encoding> UtfEncoding(const QString &name) {
  // Letter case, outer spaces, '-' and '_' are ignored, so "utf_8", "Utf-8" and "UTF8" match. An
  // empty name means UTF-8, and a plain "UTF-16" without a mark is read as little-endian.
  const QString n = name.trimmed().toUpper().remove('-').remove('_');
  if (n.isEmpty() || n == QLatin1String("UTF8")) return QStringConverter::Utf8;
  if (n == QLatin1String("UTF16") || n == QLatin1String("UTF16LE")) return QStringConverter::Utf16LE;
  if (n == QLatin1String("UTF16BE")) return QStringConverter::Utf16BE;
  return std::nullopt;
}

} // namespace

TTextDecoder::TTextDecoder(const QString &encoding) : requested_(encoding.trimmed()) {
  if (requested_.isEmpty()) requested_ = QStringLiteral("UTF-8");
  effective_ = requested_;
}

TTextDecoder::~TTextDecoder() {
  if (iconv_) iconv_close(static_cast<iconv_t>(iconv_));
}

QStringList TTextDecoder::CommonEncodings() {
  return {QStringLiteral("UTF-8"),  QStringLiteral("UTF-16"),     QStringLiteral("BIG5"),
          QStringLiteral("CP950"),  QStringLiteral("BIG5-HKSCS"), QStringLiteral("GBK"),
          QStringLiteral("GB18030"), QStringLiteral("CP1252"),    QStringLiteral("ISO-8859-1"),
          QStringLiteral("ISO-8859-15"), QStringLiteral("CP1250"), QStringLiteral("CP1251"),
          QStringLiteral("SHIFT_JIS"), QStringLiteral("EUC-KR"),  QStringLiteral("CP437"),
          QStringLiteral("CP850")};
}

bool TTextDecoder::IsKnownEncoding(const QString &encoding) {
  if (UtfEncoding(encoding)) return true;
  // A set counts as known when iconv can open a converter from it; the converter is closed again
  // straight away.
  const iconv_t cd = iconv_open("UTF-16LE", encoding.trimmed().toLatin1().constData());
  if (cd == kNoIconv) return false;
  iconv_close(cd);
  return true;
}

bool TTextDecoder::IsValid() const { return IsKnownEncoding(requested_); }

void TTextDecoder::Start(QByteArrayView &bytes) {
  started_ = true;
  // A byte-order mark decides the set whatever was chosen.
  std::optional<QStringConverter::Encoding> utf = UtfEncoding(requested_);
  // The mark is cut from the bytes so it never reaches the text, and effective_ records the set
  // actually used.
  if (bytes.startsWith(QByteArrayView("\xEF\xBB\xBF", 3))) {
    utf = QStringConverter::Utf8;
    bytes = bytes.sliced(3);
    effective_ = QStringLiteral("UTF-8");
  } else if (bytes.startsWith(QByteArrayView("\xFF\xFE", 2))) {
    utf = QStringConverter::Utf16LE;
    bytes = bytes.sliced(2);
    effective_ = QStringLiteral("UTF-16LE");
  } else if (bytes.startsWith(QByteArrayView("\xFE\xFF", 2))) {
    utf = QStringConverter::Utf16BE;
    bytes = bytes.sliced(2);
    effective_ = QStringLiteral("UTF-16BE");
  }
  if (utf) {
    utf_ = std::make_unique<QStringDecoder>(*utf, QStringConverter::Flag::Default);
    return;
  }
  const iconv_t cd = iconv_open("UTF-16LE", requested_.toLatin1().constData());
  // An unknown set reads as UTF-8 (IsValid() lets the caller refuse it first).
  if (cd == kNoIconv) utf_ = std::make_unique<QStringDecoder>(QStringConverter::Utf8);
  else iconv_ = cd;
}

QString TTextDecoder::Decode(QByteArrayView bytes, bool last) {
  QByteArray joined;
  if (!started_) {
    // Up to three bytes are needed to tell a byte-order mark.
    if (head_.size() + bytes.size() < 3 && !last) {
      head_.append(bytes.data(), bytes.size());
      return {};
    }
    if (!head_.isEmpty()) {
      joined = head_ + QByteArray(bytes.data(), bytes.size());
      head_.clear();
      bytes = joined;
    }
    Start(bytes);
  }
  if (utf_) {
    QString text = utf_->decode(bytes);
    if (last) text += utf_->decode(QByteArrayView());
    // The count for a piece is the number of replacement characters in it, or at least one. The
    // decoder is reset so its error flag reflects only later pieces.
    if (utf_->hasError()) {
      const qint64 before = invalid_;
      invalid_ = before + text.count(QChar::ReplacementCharacter);
      if (invalid_ == before) ++invalid_;
      utf_->resetState();
    }
    return text;
  }
  return DecodeIconv(bytes, last);
}

// Decodes one self-contained text, clearing carried bytes and iconv state from earlier pieces. A
// decoder not yet started is started with no bytes, so no mark is looked for and the requested set
// is used.
QString TTextDecoder::DecodeAll(QByteArrayView bytes) {
  if (!started_) {
    QByteArrayView none;
    Start(none);
  }
  if (utf_) {
    utf_->resetState();
    return Decode(bytes, true);
  }
  carry_.clear();
  iconv(static_cast<iconv_t>(iconv_), nullptr, nullptr, nullptr, nullptr);
  return DecodeIconv(bytes, true);
}

QString TTextDecoder::DecodeIconv(QByteArrayView bytes, bool last) {
  const auto cd = static_cast<iconv_t>(iconv_);
  QByteArray in = carry_;
  in.append(bytes.data(), bytes.size());
  carry_.clear();
  QString out;
  out.reserve(in.size());
  char *src = in.data();
  size_t srcLeft = size_t(in.size());
  char16_t buffer[2048];
  while (srcLeft > 0) {
    char *dst = reinterpret_cast<char *>(buffer);
    size_t dstLeft = sizeof(buffer);
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(QStringView(buffer, qsizetype((sizeof(buffer) - dstLeft) / sizeof(char16_t))));
    // E2BIG only means the 2048-unit buffer filled up; what fit is already appended, so the loop
    // goes round again with an empty buffer.
    if (rc != size_t(-1) || errno == E2BIG) continue;
    // EINVAL in a middle piece means the last character is incomplete. Its bytes wait in carry_
    // and are placed before the next piece's bytes.
    if (errno == EINVAL && !last) {
      // A character cut at the end of the piece: the rest comes with the next one.
      carry_ = QByteArray(src, qsizetype(srcLeft));
      break;
    }
    // A sequence the set does not know, or a character cut at the end of the text.
    out.append(QChar::ReplacementCharacter);
    ++invalid_;
    ++src;
    --srcLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}
