/*
 * Converts generated pages between Qt strings and the bytes of their character set. Templates are
 * tried as UTF-8 first and otherwise decoded through iconv in their declared or default set.
 * Output is encoded through iconv, and characters the set lacks become numeric references. iconv
 * descriptors are opened on first use, cached per thread and per direction, and counted across the
 * process so OpenConverters can report them.
 */
#include "TPageCodec.h"

#include "TLanguages.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <atomic>
#include <cerrno>
#include <iconv.h>
#include <map>
#include <string>

namespace {

// Labels are trimmed and upper-cased first. Big5 aliases map to CP950, and Latin-1, ASCII and
// Windows-1252 labels map to CP1252. Any other label goes to iconv as it is; for example, " euc-kr
// " becomes "EUC-KR".
std::string IconvName(const QString &charset) {
  const QString c = charset.trimmed().toUpper();
  if (c == u"BIG5" || c == u"BIG-5" || c == u"CN-BIG5" || c == u"CP950" || c == u"X-X-BIG5") return "CP950";
  // Browsers read a page labelled Latin-1 as Windows-1252, which also holds the euro sign and typographic quotes.
  if (c == u"ISO-8859-1" || c == u"ISO8859-1" || c == u"LATIN1" || c == u"US-ASCII" || c == u"WINDOWS-1252") return "CP1252";
  return c.toStdString();
}

bool IsUtf8(const QString &charset) {
  const QString c = charset.trimmed().toUpper();
  return c == u"UTF-8" || c == u"UTF8";
}

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);
std::atomic<int> g_openConverters{0};

// The converters of one thread, one per direction and character set (pages are written by the thousand in
// one run), closed when the thread ends.
class TConverters {
public:
  TConverters() = default;
  TConverters(const TConverters &) = delete;
  TConverters &operator=(const TConverters &) = delete;
  ~TConverters() {
    for (auto &entry : m_open)
      if (entry.second != kNoConverter) {
        iconv_close(entry.second);
        --g_openConverters;
      }
  }
  // A set iconv cannot open is cached as kNoConverter too, so it is not retried for every page. A
  // reused descriptor is reset first, so state left by an earlier conversion cannot leak into the
  // next one.
  iconv_t Get(const std::string &to, const std::string &from) {
    const auto key = std::make_pair(to, from);
    auto it = m_open.find(key);
    if (it != m_open.end()) {
      if (it->second != kNoConverter) iconv(it->second, nullptr, nullptr, nullptr, nullptr); // reset shift state
      return it->second;
    }
    const iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd != kNoConverter) ++g_openConverters;
    m_open.emplace(key, cd);
    return cd;
  }

private:
  std::map<std::pair<std::string, std::string>, iconv_t> m_open;
};

iconv_t Converter(const std::string &to, const std::string &from) {
  thread_local TConverters converters;
  return converters.Get(to, from);
}

} // namespace

QString TPageCodec::MarketCharset() { return kelvo::DefaultLanguage().charset; }
int TPageCodec::MarketCodePage() { return kelvo::DefaultLanguage().codePage; }

// An unknown language (lcid 0 in the lookup result), or one without a charset, falls back to the
// market's default.
QString TPageCodec::CharsetOfLanguage(int lcid) {
  const TLCIDKelvoInfo info = kelvo::LanguageByLcid(lcid);
  return info.lcid != 0 && !info.charset.isEmpty() ? info.charset : MarketCharset();
}

int TPageCodec::CodePageOfLanguage(int lcid) {
  const TLCIDKelvoInfo info = kelvo::LanguageByLcid(lcid);
  return info.lcid != 0 && info.codePage != 0 ? info.codePage : MarketCodePage();
}

int TPageCodec::OpenConverters() { return g_openConverters.load(); }

// Copies the runs between line breaks in one pass, and a CR directly followed by LF counts as one
// break. Example: "a\rb\r\nc" gives "a\r\nb\r\nc\r\n", and an empty text gives "\r\n".
QString TPageCodec::CrLfLines(QStringView text) {
  QString out;
  out.reserve(text.size() + text.size() / 16 + 2);
  const QChar *p = text.data();
  const QChar *const end = p + text.size();
  const QChar *run = p; // the start of the text not yet copied
  for (; p < end; ++p) {
    if (*p != u'\r' && *p != u'\n') continue;
    out.append(run, p - run);
    out.append(QLatin1String("\r\n"));
    if (*p == u'\r' && p + 1 < end && p[1] == u'\n') ++p;
    run = p + 1;
  }
  out.append(run, end - run);
  if (!out.endsWith(QLatin1String("\r\n"))) out.append(QLatin1String("\r\n"));
  return out;
}

QString TPageCodec::DeclaredCharset(const QByteArray &page) {
  static const QRegularExpression re(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"),
                                     QRegularExpression::CaseInsensitiveOption);
  // Only the first 4096 bytes are searched, read as Latin-1 so every byte maps to one character. A
  // value written as a tag is never captured, because '<' is outside the character class.
  const QString head = QString::fromLatin1(page.left(4096));
  const auto m = re.match(head);
  if (!m.hasMatch()) return {};
  return m.captured(1);
}

QString TPageCodec::DecodeTemplate(const QByteArray &bytes, const QString &defaultCharset, QString *writeCharset) {
  const QString declared = DeclaredCharset(bytes);
  if (writeCharset) *writeCharset = declared.isEmpty() ? defaultCharset : declared;
  // The byte-order mark is dropped only for the UTF-8 attempt. The stateless decoder reports any
  // invalid sequence through hasError, and in that case the original bytes go to Decode unchanged.
  QByteArrayView body(bytes);
  if (body.startsWith("\xEF\xBB\xBF")) body = body.sliced(3);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
  QString text = utf8.decode(body);
  if (!utf8.hasError()) return text;
  return Decode(bytes, declared.isEmpty() ? defaultCharset : declared);
}

QString TPageCodec::ReadTemplateFile(const QString &path, QString *writeCharset, const QString &defaultCharset) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    if (writeCharset) *writeCharset = defaultCharset;
    return {};
  }
  return DecodeTemplate(f.readAll(), defaultCharset, writeCharset);
}

QString TPageCodec::Decode(const QByteArray &bytes, const QString &charset) {
  if (IsUtf8(charset)) return QString::fromUtf8(bytes);
  iconv_t cd = Converter("UTF-8", IconvName(charset));
  if (cd == kNoConverter) return QString::fromUtf8(bytes); // unknown set: take it as UTF-8
  QByteArray out;
  // Allows four output bytes per input byte plus slack; E2BIG still grows the buffer and keeps
  // what was already written. Each undecodable or truncated byte becomes one U+FFFD, so a lead
  // byte cut off at the end shows as a single replacement.
  out.resize(bytes.size() * 4 + 16);
  char *in = const_cast<char *>(bytes.constData());
  size_t inLeft = size_t(bytes.size());
  char *dst = out.data();
  size_t outLeft = size_t(out.size());
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &dst, &outLeft) != size_t(-1)) break;
    if (errno == E2BIG) { // cannot happen with four bytes per input byte, but stay safe
      const qsizetype used = dst - out.data();
      out.resize(out.size() * 2);
      dst = out.data() + used;
      outLeft = size_t(out.size() - used);
      continue;
    }
    // EILSEQ or EINVAL: skip one byte and write U+FFFD.
    if (outLeft < 3) break;
    memcpy(dst, "\xEF\xBF\xBD", 3);
    dst += 3;
    outLeft -= 3;
    ++in;
    --inLeft;
  }
  out.resize(dst - out.data());
  return QString::fromUtf8(out);
}

QByteArray TPageCodec::Encode(const QString &text, const QString &charset) {
  if (IsUtf8(charset)) return text.toUtf8();
  bool ascii = true;
  for (QChar c : text)
    if (c.unicode() >= 0x80) {
      ascii = false;
      break;
    }
  // Text with no character at or above 0x80 is written one byte per character without iconv.
  if (ascii) return text.toLatin1();
  iconv_t cd = Converter(IconvName(charset), "UTF-32LE");
  if (cd == kNoConverter) return text.toUtf8();
  // toUcs4 joins surrogate pairs, so each element is one code point. The loop can therefore step
  // four bytes at a time, and a reference carries the real code point; for example, U+20AC missing
  // from the set is written as "&#8364;".
  const QList<uint> ucs = text.toUcs4();
  QByteArray out;
  out.reserve(text.size() * 2);
  QByteArray chunk(64, '\0');
  // Convert run by run; a character the set lacks becomes a numeric character reference.
  qsizetype i = 0;
  const qsizetype n = ucs.size();
  while (i < n) {
    char *in = reinterpret_cast<char *>(const_cast<uint *>(ucs.constData() + i));
    size_t inLeft = size_t(n - i) * 4;
    while (inLeft > 0) {
      char *dst = chunk.data();
      size_t outLeft = size_t(chunk.size());
      // The 64-byte chunk is appended after every call. E2BIG only means the chunk filled up, so
      // conversion resumes where iconv stopped.
      const size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
      out.append(chunk.constData(), dst - chunk.data());
      if (r != size_t(-1)) break;
      if (errno == E2BIG) continue;
      // EILSEQ: the character at `in` is not in the set.
      const uint cp = *reinterpret_cast<const uint *>(in);
      out += "&#" + QByteArray::number(cp) + ';';
      in += 4;
      inLeft -= 4;
      // Resets the shift state after a skipped character, so the rest converts from the initial
      // state.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    i = n;
  }
  // Flush the shift state.
  char *dst = chunk.data();
  size_t outLeft = size_t(chunk.size());
  // A stateful set may need a closing sequence, and this call writes it into the chunk.
  iconv(cd, nullptr, nullptr, &dst, &outLeft);
  out.append(chunk.constData(), dst - chunk.data());
  return out;
}
