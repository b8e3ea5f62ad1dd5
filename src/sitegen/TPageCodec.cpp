#include "TPageCodec.h"

#include "TLanguages.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <iconv.h>
#include <map>
#include <string>

namespace {

std::string IconvName(const QString &charset) {
  const QString c = charset.trimmed().toUpper();
  if (c == u"BIG5" || c == u"BIG-5" || c == u"CN-BIG5" || c == u"CP950" || c == u"X-X-BIG5") return "CP950";
  return c.toStdString();
}

bool IsUtf8(const QString &charset) {
  const QString c = charset.trimmed().toUpper();
  return c == u"UTF-8" || c == u"UTF8";
}

// One converter per direction and character set, kept for the thread's life (pages are written by the
// thousand in one run).
iconv_t Converter(const std::string &to, const std::string &from) {
  thread_local std::map<std::pair<std::string, std::string>, iconv_t> cache;
  auto key = std::make_pair(to, from);
  auto it = cache.find(key);
  if (it != cache.end()) {
    iconv(it->second, nullptr, nullptr, nullptr, nullptr); // reset shift state
    return it->second;
  }
  iconv_t cd = iconv_open(to.c_str(), from.c_str());
  cache.emplace(key, cd);
  return cd;
}

} // namespace

QString TPageCodec::MarketCharset() { return kelvo::DefaultLanguage().charset; }
int TPageCodec::MarketCodePage() { return kelvo::DefaultLanguage().codePage; }

QString TPageCodec::DeclaredCharset(const QByteArray &page) {
  static const QRegularExpression re(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"),
                                     QRegularExpression::CaseInsensitiveOption);
  const QString head = QString::fromLatin1(page.left(4096));
  const auto m = re.match(head);
  if (!m.hasMatch()) return {};
  return m.captured(1);
}

QString TPageCodec::ReadTemplateFile(const QString &path, QString *charset) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    if (charset) *charset = MarketCharset();
    return {};
  }
  const QByteArray bytes = f.readAll();
  QString cs = DeclaredCharset(bytes);
  if (cs.isEmpty() && bytes.startsWith("\xEF\xBB\xBF")) cs = QStringLiteral("UTF-8");
  if (cs.isEmpty()) cs = MarketCharset();
  if (charset) *charset = cs;
  QByteArray body = bytes;
  if (IsUtf8(cs) && body.startsWith("\xEF\xBB\xBF")) body.remove(0, 3);
  return Decode(body, cs);
}

QString TPageCodec::Decode(const QByteArray &bytes, const QString &charset) {
  if (IsUtf8(charset)) return QString::fromUtf8(bytes);
  iconv_t cd = Converter("UTF-8", IconvName(charset));
  if (cd == reinterpret_cast<iconv_t>(-1)) return QString::fromUtf8(bytes); // unknown set: take it as UTF-8
  QByteArray out;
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
  if (ascii) return text.toLatin1();
  iconv_t cd = Converter(IconvName(charset), "UTF-32LE");
  if (cd == reinterpret_cast<iconv_t>(-1)) return text.toUtf8();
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
      const size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
      out.append(chunk.constData(), dst - chunk.data());
      if (r != size_t(-1)) break;
      if (errno == E2BIG) continue;
      // EILSEQ: the character at `in` is not in the set.
      const uint cp = *reinterpret_cast<const uint *>(in);
      out += "&#" + QByteArray::number(cp) + ';';
      in += 4;
      inLeft -= 4;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    i = n;
  }
  // Flush the shift state.
  char *dst = chunk.data();
  size_t outLeft = size_t(chunk.size());
  iconv(cd, nullptr, nullptr, &dst, &outLeft);
  out.append(chunk.constData(), dst - chunk.data());
  return out;
}
