#pragma once
// Turns the bytes of a text file into text in pieces, in the character set the merchant chose: UTF-8 (with
// or without a byte-order mark), UTF-16, BIG5, GBK, the Windows code pages and every other set glibc's iconv
// knows. A multi-byte character cut at the end of a piece is carried over to the next one; a byte sequence
// the set does not know becomes U+FFFD and is counted, so a wrong choice can be shown to the merchant.
#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <memory>

class TTextDecoder {
public:
  // `encoding` is a name iconv knows ("BIG5", "CP1252", "ISO-8859-1") or "UTF-8", "UTF-16", "UTF-16LE",
  // "UTF-16BE"; empty reads as UTF-8. A byte-order mark at the start of the text is honoured and skipped
  // whatever the name says (a UTF-8 mark in a file declared BIG5 still means UTF-8).
  explicit TTextDecoder(const QString &encoding);
  ~TTextDecoder();
  TTextDecoder(const TTextDecoder &) = delete;
  TTextDecoder &operator=(const TTextDecoder &) = delete;

  // Whether the character set is known (the constructor never throws).
  bool IsValid() const;
  // Decodes the next piece; `last` flushes what is carried over (an incomplete character becomes U+FFFD).
  QString Decode(QByteArrayView bytes, bool last = false);
  // Decodes a complete text of its own (a field of a record), independent of the pieces before it; no
  // byte-order mark is looked for.
  QString DecodeAll(QByteArrayView bytes);
  // Byte sequences that could not be read so far.
  qint64 InvalidSequences() const { return invalid_; }
  // The set actually used (after a byte-order mark decided it).
  QString EffectiveEncoding() const { return effective_; }

  // The character sets the import offers by name (the most common first).
  static QStringList CommonEncodings();
  // Whether iconv (or Qt, for the UTF sets) knows the name.
  static bool IsKnownEncoding(const QString &encoding);

private:
  void Start(QByteArrayView &bytes);
  QString DecodeIconv(QByteArrayView bytes, bool last);

  QString requested_;
  QString effective_;
  bool started_ = false;
  QByteArray head_; // bytes kept until the byte-order mark can be told
  std::unique_ptr<QStringDecoder> utf_;
  void *iconv_ = nullptr; // iconv_t
  QByteArray carry_;
  qint64 invalid_ = 0;
};
