#pragma once
// Texts in the 8-bit (or double-byte) Windows code pages that older catalogue and account files were
// written in: 1252 for English, 950 (BIG5) for Chinese Traditional, 936 (GBK) for Chinese Simplified.
#include <QByteArray>
#include <QString>

namespace kelvo {

// Whether the bytes are well-formed UTF-8.
bool IsValidUtf8(const QByteArray &bytes);

// The bytes read in Windows code page `codePage` (glibc iconv "CPnnn"); a byte sequence the code page does not
// know becomes U+FFFD. An unknown code page (or 0) reads as code page 1252.
QString DecodeCodePage(const QByteArray &bytes, int codePage);

} // namespace kelvo
