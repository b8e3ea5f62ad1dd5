/*
 * Tests a settings store that keeps registry-style keys in per-program INI files, read and written
 * through QSettings. LocateRegistryKey turns a key path into a program, which picks the file, and
 * a section inside it; the read, write, delete and listing functions then work on that file and
 * section. Key segments and value names match regardless of letter case. Tests that write share
 * one per-user file, so each test keeps to its own section, and the last one also checks the
 * file's permission bits after every write.
 */
#include "RegistryStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

// One key path with the program and section the locator must return; two empty strings mean the
// key belongs to no program.
struct LocationCase {
  const char *key;
  const char *program;
  const char *section;
};

// The cases cover: an optional leading backslash, a program key with no section, lower-case vendor
// and program segments that come back in the program's own spelling, deeper segments joined by "/"
// as written, a trailing backslash, and a key outside the vendor path.
TEST(RegistryStore, KeysMapToProgramFileAndSection) {
  const LocationCase cases[] = {
      {"\\Software\\Kelvo\\TallyBrisk\\Settings", "TallyBrisk", "Settings"},
      {"SOFTWARE\\Kelvo\\TallyMailer", "TallyMailer", ""},
      {"\\software\\kelvo\\tallybrisk\\grids\\Products", "TallyBrisk", "grids/Products"},
      {"\\Software\\Kelvo\\TallyBrisk\\", "TallyBrisk", ""},
      {"\\Software\\Microsoft\\Internet Explorer", "", ""},
  };
  for (const auto &c : cases) {
    const auto loc = kelvo::LocateRegistryKey(c.key);
    // Streaming the key names the failing case in the test output.
    EXPECT_EQ(loc.program, QString(c.program)) << c.key;
    EXPECT_EQ(loc.section, QString(c.section)) << c.key;
  }
}

TEST(RegistryStore, WriteThenReadEveryType) {
  const QString key = "\\Software\\Kelvo\\TallyBrisk\\Settings";
  // One value of each value type goes into the same section, and each is then read back.
  WriteRegistryValue(TRegistryRoot::CurrentUser, key, "AppDir", TRegistryValueType::Text, "/opt/tally/");
  WriteRegistryValue(TRegistryRoot::CurrentUser, key, "Count", TRegistryValueType::Integer, 42);
  WriteRegistryValue(TRegistryRoot::CurrentUser, key, "Flag", TRegistryValueType::Boolean, false);
  WriteRegistryValue(TRegistryRoot::CurrentUser, key, "Rate", TRegistryValueType::Number, 2.5);
  // Every read passes a default that differs from the stored value, so a pass shows the stored
  // value was found and not the default.
  EXPECT_EQ(ReadRegistryValue(TRegistryRoot::CurrentUser, key, "AppDir", TRegistryValueType::Text, "").toString(),
            "/opt/tally/");
  EXPECT_EQ(ReadRegistryValue(TRegistryRoot::CurrentUser, key, "Count", TRegistryValueType::Integer, 0).toInt(), 42);
  EXPECT_FALSE(ReadRegistryValue(TRegistryRoot::CurrentUser, key, "Flag", TRegistryValueType::Boolean, true).toBool());
  EXPECT_DOUBLE_EQ(ReadRegistryValue(TRegistryRoot::CurrentUser, key, "Rate", TRegistryValueType::Number, 0).toDouble(),
                   2.5);
  // Booleans are stored as 0/1 in the file, readable by any INI tool.
  QSettings raw(kelvo::UserSettingsFile("TallyBrisk"), QSettings::IniFormat);
  // Reading through plain QSettings goes around the store; the INI key is the section "Settings"
  // plus the value name, and "0" shows false was written as a number rather than as "false".
  EXPECT_EQ(raw.value("Settings/Flag").toString(), "0");
}

TEST(RegistryStore, LetterCaseOfKeysAndValuesIsIgnored) {
  WriteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\TallyBrisk\\History", "File0",
                     TRegistryValueType::Text, "/a.tally");
  // Every segment and the value name are spelled in another letter case here, yet the value
  // written above is found.
  EXPECT_EQ(ReadRegistryValue(TRegistryRoot::CurrentUser, "\\SOFTWARE\\kelvo\\tallybrisk\\history", "file0",
                              TRegistryValueType::Text, "")
                .toString(),
            "/a.tally");
  // A second write under another spelling updates the same value instead of adding one.
  WriteRegistryValue(TRegistryRoot::CurrentUser, "\\software\\kelvo\\TALLYBRISK\\HISTORY", "FILE0",
                     TRegistryValueType::Text, "/b.tally");
  // The listing still holds one name, so the upper-case "FILE0" write replaced the existing entry.
  EXPECT_EQ(RegistryValueNames(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\TallyBrisk\\history").size(), 1);
}

TEST(RegistryStore, MissingValueGivesDefault) {
  // A value never written under the local-machine root falls back to the given default.
  EXPECT_EQ(ReadRegistryValue(TRegistryRoot::LocalMachine, "SOFTWARE\\Kelvo\\TallyMailer", "Nothing",
                              TRegistryValueType::Text, "dflt")
                .toString(),
            "dflt");
  // A key outside the vendor path maps to no program (see the first test), so the read gives the
  // default "0".
  EXPECT_EQ(ReadRegistryValue(TRegistryRoot::LocalMachine, "Software\\Microsoft\\Internet Explorer", "Version",
                              TRegistryValueType::Text, "0")
                .toString(),
            "0");
}

TEST(RegistryStore, DeleteRemovesOneValue) {
  // A section of its own, so values from other tests do not show in the listing below.
  const QString key = "\\Software\\Kelvo\\TallyBrisk\\del";
  WriteRegistryValue(TRegistryRoot::CurrentUser, key, "A", TRegistryValueType::Text, "1");
  WriteRegistryValue(TRegistryRoot::CurrentUser, key, "B", TRegistryValueType::Text, "2");
  // The lower-case name "a" deletes "A", while the listing keeps "B" as it was written.
  DeleteRegistryValue(TRegistryRoot::CurrentUser, key, "a");
  EXPECT_EQ(RegistryValueNames(TRegistryRoot::CurrentUser, key), QStringList{"B"});
}

TEST(RegistryStore, SettingsFilesAreReadableByTheOwnerOnly) {
  // A settings file holds scrambled passwords: new ones and rewritten ones are the owner's only.
  const QString file = kelvo::UserSettingsFile("TallyMailer");
  // Removing the file first makes the next write create it, which is the first case checked.
  QFile::remove(file);
  WriteRegistryValue(TRegistryRoot::CurrentUser, "SOFTWARE\\Kelvo\\TallyMailer", "SmartHost", TRegistryValueType::Text,
                     "mail.example.com");
  const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
  const auto access = [&] {
    // Only the six read and write bits are compared, so execute bits and Qt's separate
    // current-user bits do not affect the result.
    return QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                                            QFile::WriteOther | QFile::ReadOwner | QFile::WriteOwner);
  };
  EXPECT_EQ(access(), ownerOnly);
  // A file another version left readable by everyone is closed up on the next write.
  ASSERT_TRUE(QFile::setPermissions(file, ownerOnly | QFile::ReadGroup | QFile::ReadOther));
  WriteRegistryValue(TRegistryRoot::CurrentUser, "SOFTWARE\\Kelvo\\TallyMailer", "Port", TRegistryValueType::Integer, 25);
  // A write of a different value narrows the existing file back to owner read and write.
  EXPECT_EQ(access(), ownerOnly);
}

} // namespace

