/*
 * Reads a whole INI file once in the constructor into a map from lower-case section names to
 * sections. Each section holds its keys in file order plus a lower-case key-to-value map. Every
 * Read and Exists method then looks up by lower-cased names and falls back to the caller's
 * default. ReadBool builds on ReadInteger, and ReadInteger builds on ReadString.
 */
#include "TIniFile.h"

#include <QFile>
#include <QStringDecoder>

TIniFile::TIniFile(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return;
  m_exists = true;
  QByteArray bytes = f.readAll();
  // The UTF-8 byte order mark is dropped so that it does not become part of the first line.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  // If any byte sequence is not valid UTF-8, the whole file is decoded as Latin-1 instead.
  if (utf8.hasError()) text = QString::fromLatin1(bytes);

  Section ignored;
  Section *current = nullptr;
  for (QString line : text.split(QLatin1Char('\n'))) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    if (line.startsWith(QLatin1Char('['))) {
      const qsizetype close = line.indexOf(QLatin1Char(']'));
      // A header missing its "]" still counts: "[Main" and "[ MAIN ]" both give the section
      // "main".
      const QString name = (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed().toLower();
      if (m_sections.contains(name)) {
        // Keys of a repeated section go into this scratch section and are thrown away, leaving the
        // first section untouched.
        current = &ignored; // the first section of a name wins
        ignored = {};
      } else {
        current = &m_sections[name];
      }
      continue;
    }
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // Lines before any section, lines with no "=", and lines starting with "=" (no key) are
    // skipped.
    if (!current || eq <= 0) continue;
    const QString key = line.left(eq).trimmed();
    QString value = line.mid(eq + 1).trimmed();
    // Only a matching pair is removed: "\"abc\"" gives abc, while "\"abc'" or a lone "\"" is kept
    // as it is.
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
      value = value.mid(1, value.size() - 2);
    const QString lower = key.toLower();
    if (current->values.contains(lower)) continue; // the first key of a name wins
    current->keys << key;
    current->values.insert(lower, value);
  }
}

bool TIniFile::SectionExists(const QString &section) const { return m_sections.contains(section.toLower()); }

bool TIniFile::ValueExists(const QString &section, const QString &key) const {
  const auto it = m_sections.constFind(section.toLower());
  return it != m_sections.constEnd() && it->values.contains(key.toLower());
}

QString TIniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const {
  const auto it = m_sections.constFind(section.toLower());
  if (it == m_sections.constEnd()) return defaultValue;
  const auto v = it->values.constFind(key.toLower());
  return v == it->values.constEnd() ? defaultValue : *v;
}

int TIniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const {
  QString s = ReadString(section, key, QString());
  bool ok = false;
  int value = 0;
  // "0x1F" gives 31, "$FF" gives 255 and "12" gives 12. "0x" alone is parsed as decimal and fails,
  // as does any text or a missing key, so the default is returned.
  if (s.size() > 2 && s[0] == QLatin1Char('0') && (s[1] == QLatin1Char('x') || s[1] == QLatin1Char('X')))
    value = s.mid(2).toInt(&ok, 16);
  else if (s.size() > 1 && s[0] == QLatin1Char('$'))
    value = s.mid(1).toInt(&ok, 16);
  else
    value = s.toInt(&ok, 10);
  return ok ? value : defaultValue;
}

bool TIniFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const {
  // Any non-zero number, such as "2" or "-1", gives true; text that is not a number gives
  // defaultValue.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QStringList TIniFile::ReadSection(const QString &section) const {
  const auto it = m_sections.constFind(section.toLower());
  return it == m_sections.constEnd() ? QStringList() : it->keys;
}
