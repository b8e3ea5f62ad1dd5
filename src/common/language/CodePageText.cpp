/*
 * Checks UTF-8 with Qt's decoder and converts code-page bytes to a QString through iconv, writing
 * UTF-16LE straight into a char16_t buffer and replacing bytes it cannot convert.
 */
#include "CodePageText.h"

#include <QStringDecoder>
#include <cerrno>
#include <iconv.h>
#include <memory>

namespace kelvo {
namespace {

// An iconv conversion descriptor that is closed however the conversion ends.
struct IconvHandle {
  iconv_t cd = reinterpret_cast<iconv_t>(-1);
  // iconv_open returns (iconv_t)-1 on failure, which Valid tests. Copying is deleted so the
  // descriptor is closed exactly once.
  explicit IconvHandle(const QByteArray &from) : cd(iconv_open("UTF-16LE", from.constData())) {}
  ~IconvHandle() {
    if (Valid()) iconv_close(cd);
  }
  IconvHandle(const IconvHandle &) = delete;
  IconvHandle &operator=(const IconvHandle &) = delete;
  bool Valid() const { return cd != reinterpret_cast<iconv_t>(-1); }
};

} // namespace

bool IsValidUtf8(const QByteArray &bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The decoded text is produced only so the decoder can report errors. Stateless means a sequence
  // cut off at the end also counts as an error.
  const QString text = decoder(bytes);
  return !decoder.hasError();
}

QString DecodeCodePage(const QByteArray &bytes, int codePage) {
  if (bytes.isEmpty()) return {};
  IconvHandle handle("CP" + QByteArray::number(codePage > 0 ? codePage : 1252));
  // A code page iconv does not know is retried as 1252.
  if (!handle.Valid()) return DecodeCodePage(bytes, 1252);
  QString out;
  out.reserve(bytes.size());
  // iconv takes a non-const input pointer, so the bytes are copied first.
  QByteArray in = bytes;
  char *src = in.data();
  size_t srcLeft = size_t(in.size());
  char16_t buffer[512];
  while (srcLeft > 0) {
    char *dst = reinterpret_cast<char *>(buffer);
    size_t dstLeft = sizeof(buffer);
    const size_t rc = iconv(handle.cd, &src, &srcLeft, &dst, &dstLeft);
    // Whatever was converted before a stop is kept, so text before a bad byte is not lost.
    out.append(QStringView(buffer, qsizetype((sizeof(buffer) - dstLeft) / sizeof(char16_t))));
    if (rc != size_t(-1)) continue;
    // E2BIG only means the 1024-byte buffer is full; the loop drains it and continues.
    if (errno == E2BIG) continue;
    // A byte the code page does not know (or a cut-off double-byte character): one replacement character.
    out.append(QChar::ReplacementCharacter);
    ++src;
    --srcLeft;
    // Resets the shift state after skipping the byte, so a half-read double-byte character does
    // not affect the next one.
    iconv(handle.cd, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

} // namespace kelvo
