#pragma once
// A read-only INI file with the rules of the Windows profile functions: sections and keys are found in any
// letter case, the first of duplicate sections or keys wins, blanks around keys and values are dropped, a value
// in matching quotes loses them, lines starting with ";" are comments, and a missing file, section or key
// gives the default. The file is read as UTF-8, or as Latin-1 when it is not valid UTF-8.
#include <QHash>
#include <QString>
#include <QStringList>

class TIniFile {
public:
  explicit TIniFile(const QString &path);

  bool FileExists() const { return m_exists; }
  bool SectionExists(const QString &section) const;
  bool ValueExists(const QString &section, const QString &key) const;
  QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
  // Decimal, or hexadecimal after "0x" or "$"; a value that is not a number gives the default.
  int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
  // ReadInteger(...) != 0.
  bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;
  // The keys of a section in file order.
  QStringList ReadSection(const QString &section) const;

private:
  struct Section {
    QStringList keys;               // as spelt in the file
    QHash<QString, QString> values; // lower-case key -> value
  };
  bool m_exists = false;
  QHash<QString, Section> m_sections; // lower-case section name
};
