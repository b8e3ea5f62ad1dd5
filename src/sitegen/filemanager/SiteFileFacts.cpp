/*
 * Reads what the site file manager shows about a file from the file's own bytes: a kind from the
 * extension, a page title from the HTML, and picture dimensions found by walking JPEG segments or
 * GIF blocks. The picture readers work on any QIODevice. FileDescription runs them directly on an
 * open file, while JpegSize and GifSize first wrap a byte array in a QBuffer. A page is decoded as
 * UTF-8 when possible, otherwise through TPageCodec, and the title is then searched and its
 * entities turned into characters.
 */
#include "SiteFileFacts.h"

#include "TPageCodec.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <cstring>

namespace kelvo::site {
namespace {

// A page is read whole up to this size; the title sits near the top of every page.
constexpr qint64 kMaxPageBytes = 4 * 1024 * 1024;

// A short read, whether from the end of the data or an error, counts as failure; each caller then
// returns an invalid size.
bool ReadExact(QIODevice &in, char *to, qint64 n) { return in.read(to, n) == n; }

// Moves on by n bytes; false past the end.
bool Skip(QIODevice &in, qint64 n) { return in.pos() + n <= in.size() && in.seek(in.pos() + n); }

// JPEG uses big-endian values and GIF little-endian ones. For example, the bytes 0x01 0x2C give
// 300 through Be16 and 11265 through Le16.
int Be16(const unsigned char *p) { return (p[0] << 8) | p[1]; }
int Le16(const unsigned char *p) { return p[0] | (p[1] << 8); }

QSize JpegSizeOf(QIODevice &in) {
  unsigned char b[2];
  // A JPEG must begin with the start-of-image bytes FF D8; any other start gives an invalid size.
  if (!ReadExact(in, reinterpret_cast<char *>(b), 2) || b[0] != 0xFF || b[1] != 0xD8) return {};
  for (;;) {
    // Markers may be preceded by any number of fill bytes 0xFF.
    char c;
    if (!in.getChar(&c)) return {};
    if (static_cast<unsigned char>(c) != 0xFF) return {};
    unsigned char marker;
    do {
      if (!in.getChar(&c)) return {};
      marker = static_cast<unsigned char>(c);
    } while (marker == 0xFF);
    // Standalone markers (TEM and RST0 to RST7) have no length field, so the loop moves straight
    // on to the next marker.
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue; // no length
    // Reaching the end of image or the start of scan before any frame header means there is no
    // size to find; the coded data after the start of scan is not parsed.
    if (marker == 0xD9 || marker == 0xDA) return {};                      // end of image, start of scan
    unsigned char len[2];
    if (!ReadExact(in, reinterpret_cast<char *>(len), 2)) return {};
    const int length = Be16(len);
    // The length counts its own two bytes, so a value below 2 is malformed; that is also why the
    // skip below is length - 2.
    if (length < 2) return {};
    // Start-of-frame markers: C0..CF except C4 (Huffman tables), C8 (reserved) and CC (arithmetic tables).
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      unsigned char f[5];
      // A frame header begins with the precision (1 byte), then the height (2 bytes) and the width
      // (2 bytes), so a length below 7 cannot hold them. For example, the bytes 08 01 E0 02 80
      // give height 480 and width 640.
      if (length < 7 || !ReadExact(in, reinterpret_cast<char *>(f), 5)) return {};
      return QSize(Be16(f + 3), Be16(f + 1));
    }
    if (!Skip(in, length - 2)) return {};
  }
}

QSize GifSizeOf(QIODevice &in) {
  unsigned char h[13];
  if (!ReadExact(in, reinterpret_cast<char *>(h), 13)) return {};
  // The 13 bytes are the 6-byte signature followed by the logical screen descriptor, whose packed
  // flags are in byte 10.
  if (memcmp(h, "GIF87a", 6) != 0 && memcmp(h, "GIF89a", 6) != 0) return {};
  if (h[10] & 0x80) {
    // The global colour table holds 2^(N+1) RGB triples, where N is the low three bits. N = 7
    // gives 3 * 256 = 768 bytes to skip.
    const qint64 table = 3LL * (1 << ((h[10] & 0x07) + 1));
    if (!Skip(in, table)) return {};
  }
  for (;;) {
    char c;
    if (!in.getChar(&c)) return {};
    const unsigned char block = static_cast<unsigned char>(c);
    // An image descriptor stores left, top, width and height as little-endian 16-bit values, so
    // the width is at offset 4 and the height at offset 6.
    if (block == 0x2C) {
      unsigned char d[8];
      if (!ReadExact(in, reinterpret_cast<char *>(d), 8)) return {};
      return QSize(Le16(d + 4), Le16(d + 6));
    }
    // Only extension blocks (0x21) are stepped over, each through its chain of sized sub-blocks;
    // any other byte stops the search with no size.
    if (block != 0x21) return {}; // trailer or damaged
    if (!in.getChar(&c)) return {};  // extension label
    for (;;) {                        // data sub-blocks up to the terminator
      if (!in.getChar(&c)) return {};
      const int size = static_cast<unsigned char>(c);
      if (size == 0) break;
      if (!Skip(in, size)) return {};
    }
  }
}

QSize SizeOf(const QByteArray &data, QSize (*reader)(QIODevice &)) {
  QBuffer buffer;
  buffer.setData(data);
  // Every failure, including an invalid size from the reader, becomes 0 x 0 for callers that pass
  // a byte array.
  if (!buffer.open(QIODevice::ReadOnly)) return QSize(0, 0);
  const QSize size = reader(buffer);
  return size.isValid() ? size : QSize(0, 0);
}

QString DecodePage(const QByteArray &page) {
  // The whole buffer is decoded in one stateless pass, so hasError shows whether any byte sequence
  // anywhere was invalid UTF-8.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(page);
  if (!utf8.hasError()) return text;
  QString charset = TPageCodec::DeclaredCharset(page);
  if (charset.isEmpty()) charset = TPageCodec::MarketCharset();
  return TPageCodec::Decode(page, charset);
}

// The characters HTML writes as entities ("&amp;", "&#38;", "&#x26;") as the browser shows them.
QString DecodeEntities(const QString &text) {
  static const QHash<QString, QChar> named = {{"amp", u'&'}, {"lt", u'<'},   {"gt", u'>'},
                                              {"quot", u'"'}, {"apos", u'\''}, {"nbsp", QChar(0xA0)}};
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // An entity needs a ';' no more than 10 characters after the '&'; otherwise the '&' is copied
    // as plain text. "&amp;" qualifies, with a distance of 4.
    const qsizetype semi = text[i] == u'&' ? text.indexOf(u';', i + 1) : -1;
    if (semi < 0 || semi - i > 10) {
      out += text[i];
      continue;
    }
    const QString name = text.mid(i + 1, semi - i - 1);
    bool ok = false;
    uint code = 0;
    // Numeric references are read as decimal or as hex after "#x" in either case, so "&#x26;"
    // gives 0x26, which is '&'. Code 0 and codes above 0x10FFFF are not decoded. Names are
    // lower-cased before the lookup, so "&AMP;" also gives '&'.
    if (name.startsWith(u'#')) code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok);
    if (ok && code > 0 && code <= 0x10FFFF) {
      out += QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
      i = semi;
    } else if (named.contains(name.toLower())) {
      out += named.value(name.toLower());
      i = semi;
    } else {
      // An unrecognised reference stays as written, and the scan continues with the character
      // after the '&'.
      out += text[i];
    }
  }
  return out;
}

} // namespace

QString SiteFileType(const QString &fileName) {
  static const QStringList kinds = {QStringLiteral("HTM"), QStringLiteral("HTML"), QStringLiteral("JPG"),
                                    QStringLiteral("JPEG"), QStringLiteral("GIF"), QStringLiteral("BMP"),
                                    QStringLiteral("JS"),  QStringLiteral("ASP")};
  // The dot must come after the last separator of either kind, so a dot in a folder name does not
  // count. "img.v2/logo" gives "0", and "pics/a.jpeg" gives "JPEG".
  const qsizetype slash = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
  const qsizetype dot = fileName.lastIndexOf(u'.');
  if (dot <= slash) return QStringLiteral("0");
  const QString ext = fileName.mid(dot + 1).toUpper();
  return kinds.contains(ext) ? ext : QStringLiteral("0");
}

QString PageTitle(const QByteArray &page) {
  const QString text = DecodePage(page);
  const qsizetype open = text.indexOf(QLatin1String("<TITLE"), 0, Qt::CaseInsensitive);
  if (open < 0) return QString();
  const qsizetype gt = text.indexOf(u'>', open);
  if (gt < 0) return QString();
  const qsizetype close = text.indexOf(QLatin1String("</TITLE"), gt + 1, Qt::CaseInsensitive);
  // The text is trimmed both before and after entity decoding, so spaces written as entities at
  // the edges are removed too: "&#32;Shop" becomes "Shop".
  return DecodeEntities((close < 0 ? text.mid(gt + 1) : text.mid(gt + 1, close - gt - 1)).trimmed()).trimmed();
}

QSize JpegSize(const QByteArray &data) { return SizeOf(data, JpegSizeOf); }
QSize GifSize(const QByteArray &data) { return SizeOf(data, GifSizeOf); }

// known starts as true and is cleared only for kinds with no description. BMP counts as known but
// gets an empty description.
QString FileDescription(const QString &path, bool *known) {
  const QString type = SiteFileType(path);
  *known = true;
  QFile file(path);
  if (type == u"HTM" || type == u"HTML") {
    if (!file.open(QIODevice::ReadOnly)) return QString();
    // Only the first kMaxPageBytes of the page are read; a page that cannot be opened gives an
    // empty title.
    return PageTitle(file.read(kMaxPageBytes));
  }
  if (type == u"JPG" || type == u"JPEG" || type == u"GIF") {
    QSize size;
    // The picture is read straight from the open file up to its first frame header or image
    // descriptor. A file that cannot be opened or parsed reports "w:0 h:0".
    if (file.open(QIODevice::ReadOnly)) size = type == u"GIF" ? GifSizeOf(file) : JpegSizeOf(file);
    if (!size.isValid()) size = QSize(0, 0);
    return QStringLiteral("w:%1 h:%2").arg(size.width()).arg(size.height());
  }
  if (type == u"BMP") return QString();
  *known = false;
  return QString();
}

} // namespace kelvo::site
