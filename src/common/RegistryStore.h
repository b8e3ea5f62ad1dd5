#pragma once
// The settings store that stands in for the registry.
//
// A key "Software\Kelvo\PROGRAM\REST" (either root, any letter case) and its value V live in the INI file
// $XDG_CONFIG_HOME/Kelvo/PROGRAM.conf, section REST with "\" turned into "/" (top level when REST is empty),
// key V. A value missing from the user's file is looked up in the same file under /etc/xdg/Kelvo/.
// Reads go to the file each time, so two programs of the same user see each other's writes.
#include <QString>
#include <QStringList>
#include <QVariant>

enum class TRegistryRoot { CurrentUser, LocalMachine };

enum class TRegistryValueType { Text, Integer, DateTime, Number, Boolean, Date, Time, Money };

// Returns `defaultValue` when the key or value does not exist.
QVariant ReadRegistryValue(TRegistryRoot root, const QString &key, const QString &name, TRegistryValueType type,
                           const QVariant &defaultValue);
// Creates the key when needed. Returns false when the store cannot be written.
bool WriteRegistryValue(TRegistryRoot root, const QString &key, const QString &name, TRegistryValueType type,
                        const QVariant &value);
// Removes one value; missing values are fine.
void DeleteRegistryValue(TRegistryRoot root, const QString &key, const QString &name);
// The value names under a key (in the user's file).
QStringList RegistryValueNames(TRegistryRoot root, const QString &key);

namespace kelvo {

// Where a registry key lives: the program file and the INI section. Keys outside "Software\Kelvo" give an
// empty program.
struct RegistryLocation {
  QString program; // "TallyBrisk", "CustomerMgt", "TallyMailer", "Tallypro"
  QString section; // "Settings", "history", "grids/Products"; empty for the top level
};
RegistryLocation LocateRegistryKey(const QString &key);

// The INI file of a program in the user's configuration folder, and in the system's.
QString UserSettingsFile(const QString &program);
QString SystemSettingsFile(const QString &program);

} // namespace kelvo
