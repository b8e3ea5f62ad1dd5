/*
 * Reversibly scrambles short texts with a 16-bit running key that is fed back from each scrambled
 * byte, writing each byte as three hex digits. The default constructor takes its four parameters
 * from registry settings, and ScrambleText and UnscrambleText must use the same parameters. A
 * random numeric prefix placed in front of the text is removed again on unscrambling.
 */
#include "TTallyEncrypt.h"

#include "RegistryStore.h"

#include <QRandomGenerator>

namespace {

quint32 readSetting(const char *name, quint32 defaultValue, quint32 lo, quint32 hi) {
  const qint64 v = ReadRegistryValue(TRegistryRoot::CurrentUser, TTallyEncrypt::SettingsKey(), name,
                                     TRegistryValueType::Integer, qint64(defaultValue))
                       .toLongLong();
  // A value outside lo..hi, including a negative one, falls back to the built-in default.
  if (v < lo || v > hi) return defaultValue;
  return quint32(v);
}

int hexDigit(QChar c) {
  const ushort u = c.unicode();
  // Returns -1 for anything that is not a hexadecimal digit in either case.
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  return -1;
}

} // namespace

TTallyEncrypt::TTallyEncrypt()
    : TTallyEncrypt(quint16(readSetting("StartKey", kDefaultStartKey, 0, 65535)),
                    quint16(readSetting("Multiplier", kDefaultMultiplier, 0, 65535)),
                    quint16(readSetting("Addend", kDefaultAddend, 0, 65535)),
                    readSetting("PrefixBound", kDefaultPrefixBound, 1, 100000000)) {}

TTallyEncrypt::TTallyEncrypt(quint16 startKey, quint16 multiplier, quint16 addend, quint32 prefixBound)
    : m_startKey(startKey), m_multiplier(multiplier), m_addend(addend),
      m_prefixBound(qBound<quint32>(1, prefixBound, 100000000)) {}

QString TTallyEncrypt::ScrambleText(const QString &plain) const {
  if (plain.isEmpty()) return {};
  const QByteArray digits = QByteArray::number(QRandomGenerator::global()->bounded(m_prefixBound));
  // The layout is a length digit, then the random digits, then the text. Example: a random 42 and
  // the text "ab" give "342ab"; the marker 3 counts itself plus the two digits.
  const QByteArray work = QByteArray::number(digits.size() + 1) + digits + plain.toUtf8();
  QString out;
  out.reserve(work.size() * 3);
  quint16 key = m_startKey;
  for (char ch : work) {
    const quint8 c = quint8(ch) ^ quint8(key >> 8);
    // The key advances on the scrambled byte, not the plain one, so unscrambling can advance it
    // the same way from the byte it reads.
    key = quint16(m_addend + m_multiplier * (key + c));
    // Byte values are at most 255, so the first of the three digits is always 0.
    out += QString::asprintf("%03X", c);
  }
  return out;
}

QString TTallyEncrypt::UnscrambleText(const QString &scrambled) const {
  if (scrambled.isEmpty() || scrambled.size() % 3 != 0) return {};
  QByteArray plain;
  plain.reserve(scrambled.size() / 3);
  quint16 key = m_startKey;
  for (qsizetype i = 0; i < scrambled.size(); i += 3) {
    int value = 0;
    for (int j = 0; j < 3; ++j) {
      const int d = hexDigit(scrambled[i + j]);
      if (d < 0) return {};
      value = value * 16 + d;
    }
    // Three hex digits can reach 4095; any value above one byte means the text is damaged.
    if (value > 255) return {};
    const quint8 c = quint8(value);
    plain.append(char(c ^ quint8(key >> 8)));
    key = quint16(m_addend + m_multiplier * (key + c));
  }
  if (plain.isEmpty() || plain[0] < '1' || plain[0] > '9') return {};
  const int prefix = plain[0] - '0';
  // Checks the marker and the prefix digits, then drops them; a wrong marker or a non-digit gives
  // an empty result. Example: "342ab" has marker 3, "42" is checked, and "ab" is returned.
  if (prefix > plain.size()) return {};
  for (int i = 1; i < prefix; ++i)
    if (plain[i] < '0' || plain[i] > '9') return {};
  return QString::fromUtf8(plain.mid(prefix));
}
