/*
 * Maps registry-style keys onto per-program INI files handled through QSettings. LocateRegistryKey
 * turns a key into a program and a section. Each public call then opens a fresh QSettings on the
 * file and uses existingGroup and existingKey to match the section and value name to the spelling
 * already in the file. toStored and convert translate values between the caller's type and the
 * stored text. Reads try the user's file, then the system file; writes and deletes touch only the
 * user's file, and the root argument is ignored throughout.
 */
#include "RegistryStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace kelvo {
namespace {

QString configHome() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = QDir::homePath() + "/.config";
  return base;
}

// The canonical spelling of the programs' own key names; the registry ignores case, the INI file does not.
QString canonicalProgram(const QString &p) {
  // Known names get one fixed spelling, so any letter case opens the same file; unknown names keep
  // the caller's case.
  static const QStringList known = {"TallyBrisk", "CustomerMgt", "TallyMailer", "Tallypro", "KelvoHTML",
                                    "KelvoSMTPServer", "TallyCustMngmt"};
  for (const QString &k : known)
    if (k.compare(p, Qt::CaseInsensitive) == 0) return k;
  return p;
}

// Finds the group name actually used in the file for `section`, ignoring letter case.
QString existingGroup(QSettings &s, const QString &section) {
  if (section.isEmpty()) return section;
  const QStringList parts = section.split('/');
  QString path;
  // Walks segment by segment, listing the child groups under the path resolved so far. A segment
  // absent from the file keeps the given spelling, so a new group is created as asked. Example:
  // "Grids/products" against a file holding "grids/Products" yields "grids/Products".
  for (const QString &part : parts) {
    s.beginGroup(path);
    QString found = part;
    for (const QString &g : s.childGroups())
      if (g.compare(part, Qt::CaseInsensitive) == 0) { found = g; break; }
    s.endGroup();
    path = path.isEmpty() ? found : path + "/" + found;
  }
  return path;
}

QString existingKey(QSettings &s, const QString &group, const QString &name) {
  s.beginGroup(group);
  QString found = name;
  for (const QString &k : s.childKeys())
    if (k.compare(name, Qt::CaseInsensitive) == 0) { found = k; break; }
  s.endGroup();
  return found;
}

QVariant convert(const QVariant &v, TRegistryValueType type) {
  switch (type) {
  case TRegistryValueType::Text: return v.toString();
  case TRegistryValueType::Integer: return v.toLongLong();
  case TRegistryValueType::Number:
  case TRegistryValueType::Money: return v.toDouble();
  case TRegistryValueType::Boolean: {
    // Empty, "0", "false" and "no" in any case read false and everything else reads true, so both
    // the stored 1/0 and texts such as "Yes" or "2" work.
    const QString t = v.toString().trimmed().toLower();
    return !(t.isEmpty() || t == "0" || t == "false" || t == "no");
  }
  // Text that is not ISO 8601 gives an invalid date or time, not the default value.
  case TRegistryValueType::DateTime: return QDateTime::fromString(v.toString(), Qt::ISODate);
  case TRegistryValueType::Date: return QDate::fromString(v.toString(), Qt::ISODate);
  case TRegistryValueType::Time: return QTime::fromString(v.toString(), Qt::ISODate);
  }
  return v;
}

QVariant toStored(const QVariant &v, TRegistryValueType type) {
  switch (type) {
  // Booleans are written as 1/0 and dates and times as ISO 8601 text, the forms convert reads
  // back.
  case TRegistryValueType::Boolean: return v.toBool() ? 1 : 0;
  case TRegistryValueType::DateTime: return v.toDateTime().toString(Qt::ISODate);
  case TRegistryValueType::Date: return v.toDate().toString(Qt::ISODate);
  case TRegistryValueType::Time: return v.toTime().toString(Qt::ISODate);
  case TRegistryValueType::Integer: return v.toLongLong();
  case TRegistryValueType::Number:
  case TRegistryValueType::Money: return v.toDouble();
  case TRegistryValueType::Text: return v.toString();
  }
  return v;
}

bool readFrom(const QString &file, const RegistryLocation &loc, const QString &name, QVariant &out) {
  // A missing file is skipped without being created, so the caller can fall back to the next file.
  if (!QFileInfo::exists(file)) return false;
  QSettings s(file, QSettings::IniFormat);
  const QString group = existingGroup(s, loc.section);
  const QString key = existingKey(s, group, name);
  s.beginGroup(group);
  if (!s.contains(key)) return false;
  out = s.value(key);
  return true;
}

} // namespace

RegistryLocation LocateRegistryKey(const QString &key) {
  QString k = key;
  k.replace('\\', '/');
  QStringList parts = k.split('/', Qt::SkipEmptyParts);
  // Backslashes become '/' and empty parts are dropped, so leading, doubled or trailing separators
  // do not matter. After the optional "Software" part come the fixed vendor part, the program and
  // then the section, e.g. trailing parts "grids" and "Products" give section "grids/Products";
  // fewer than two parts left gives an empty location.
  if (parts.size() >= 1 && parts[0].compare("Software", Qt::CaseInsensitive) == 0) parts.removeFirst();
  if (parts.size() < 2 || parts[0].compare("Kelvo", Qt::CaseInsensitive) != 0) return {};
  RegistryLocation loc;
  loc.program = canonicalProgram(parts[1]);
  loc.section = parts.mid(2).join('/');
  return loc;
}

QString UserSettingsFile(const QString &program) { return configHome() + "/Kelvo/" + program + ".conf"; }
QString SystemSettingsFile(const QString &program) { return "/etc/xdg/Kelvo/" + program + ".conf"; }

} // namespace kelvo

using namespace kelvo;

QVariant ReadRegistryValue(TRegistryRoot, const QString &key, const QString &name, TRegistryValueType type,
                           const QVariant &defaultValue) {
  const RegistryLocation loc = LocateRegistryKey(key);
  // An empty program means a key outside the store; the default is returned without touching any
  // file.
  if (loc.program.isEmpty()) return defaultValue;
  QVariant raw;
  // The system file is consulted only when the user's file lacks the value.
  if (readFrom(UserSettingsFile(loc.program), loc, name, raw) ||
      readFrom(SystemSettingsFile(loc.program), loc, name, raw))
    return convert(raw, type);
  return defaultValue;
}

bool WriteRegistryValue(TRegistryRoot, const QString &key, const QString &name, TRegistryValueType type,
                        const QVariant &value) {
  const RegistryLocation loc = LocateRegistryKey(key);
  if (loc.program.isEmpty()) return false;
  const QString file = UserSettingsFile(loc.program);
  QDir().mkpath(QFileInfo(file).absolutePath());
  // Settings files hold scrambled passwords and account details: readable by the owner only. A new file is
  // made owner-only before the first value goes in; rewriting keeps its permissions.
  if (!QFileInfo::exists(file)) {
    QFile created(file);
    // NewOnly does not truncate a file that appeared after the exists check.
    if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      created.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
      created.close();
    }
  }
  QSettings s(file, QSettings::IniFormat);
  const QString group = existingGroup(s, loc.section);
  const QString k = existingKey(s, group, name);
  s.beginGroup(group);
  s.setValue(k, toStored(value, type));
  s.endGroup();
  s.sync();
  // Applied after every sync, so a file that already existed with wider permissions also ends up
  // owner-only.
  QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
  return s.status() == QSettings::NoError;
}

void DeleteRegistryValue(TRegistryRoot, const QString &key, const QString &name) {
  const RegistryLocation loc = LocateRegistryKey(key);
  if (loc.program.isEmpty()) return;
  const QString file = UserSettingsFile(loc.program);
  // Only the user's file changes, so a value also present in the system file is read from there
  // afterwards.
  if (!QFileInfo::exists(file)) return;
  QSettings s(file, QSettings::IniFormat);
  const QString group = existingGroup(s, loc.section);
  const QString k = existingKey(s, group, name);
  s.beginGroup(group);
  s.remove(k);
  s.endGroup();
  s.sync();
}

QStringList RegistryValueNames(TRegistryRoot, const QString &key) {
  const RegistryLocation loc = LocateRegistryKey(key);
  if (loc.program.isEmpty()) return {};
  // System-file values are not listed; a missing user file gives an empty list.
  QSettings s(UserSettingsFile(loc.program), QSettings::IniFormat);
  const QString group = existingGroup(s, loc.section);
  s.beginGroup(group);
  return s.childKeys();
}
