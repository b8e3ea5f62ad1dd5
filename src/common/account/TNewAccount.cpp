/*
 * Validates the fields of a new customer-management account, then builds it in a fixed order:
 * refuse an existing account or file, find the template archive, create "cmDB/", extract the order
 * tables into it, and only then write the ".ord" file. A failure after the tables folder is made
 * removes the extracted tables again. The helpers that locate the program folder, the template
 * archive and its password read per-user registry settings and fall back to built-in values.
 */
#include "TNewAccount.h"

#include "FileHelpers.h"
#include "ProgramFolder.h"
#include "RegistryStore.h"
#include "TCustomerMgt.h"
#include "ZipArchive.h"
#include "language/TLanguages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString TNewAccount::ProposeFolder() {
  const QString base = kelvo::UserDataFolder("TallyBrisk") + "cm/";
  QDir().mkpath(base);
  // The free name comes from NextFreeFolderName over the entries of base. The returned path ends
  // with a separator, so callers can append file names directly.
  const QString folder = base + NextFreeFolderName(base, "order");
  QDir().mkpath(folder);
  return AddPathSeparator(folder);
}

bool TNewAccount::IsValidPassword(const QString &password) {
  int start = 0;
  while (start < password.size() && password[start] == ' ') ++start;
  const QString rest = password.mid(start);
  if (rest.size() < kMinPasswordLength) return false;
  for (const QChar c : rest)
    if (!(c.isLetterOrNumber() && c.unicode() < 128)) return false;
  return true;
}

QString TNewAccount::InvalidPasswordMessage() {
  return QCoreApplication::translate("TNewAccount", "Please enter a valid password. Valid passwords\r\nmust be at least %1 characters long and only contain "
            "letters and numbers")
      .arg(kMinPasswordLength);
}

QString TNewAccount::NotConfirmedMessage() { return QCoreApplication::translate("TNewAccount", "The password was not confirmed correctly"); }

QString TNewAccount::CustomerManagerFolder() {
  // When the "AppDir" value is missing, the program's own bin folder is used. Either way a
  // separator is added.
  return AddPathSeparator(ReadRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\CustomerMgt\\settings",
                                            "AppDir", TRegistryValueType::Text, kelvo::ProgramBinFolder())
                              .toString());
}

QString TNewAccount::DefaultAccountArchivePassword() { return QStringLiteral("Rq7Wn4Hc9Tz"); }

QString TNewAccount::AccountArchivePassword() {
  // When the setting is absent, DefaultAccountArchivePassword is used.
  return ReadRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\Tallypro", "AccountTemplatePassword",
                           TRegistryValueType::Text, DefaultAccountArchivePassword())
      .toString();
}

QString TNewAccount::TemplateArchive() { return kelvo::DataFolderOf(CustomerManagerFolder()) + "newaccount.dat"; }

bool TNewAccount::HoldsAccount(const QString &folder) {
  const QDir tables(AddPathSeparator(folder) + "cmDB");
  // Only ".db"/".DB" files directly inside "cmDB" count. An empty "cmDB", or one holding only
  // other files, does not make the folder an account.
  return tables.exists() && !tables.entryList({"*.db", "*.DB"}, QDir::Files).isEmpty();
}

QString TNewAccount::AccountFile(const TFields &fields) {
  // completeBaseName drops only the last extension, and a relative folder is made absolute against
  // the current directory. Example: folder "data" with file name "shop.v2.txt" gives "<current
  // dir>/data/shop.v2.ord".
  return AddPathSeparator(QFileInfo(fields.folder).absoluteFilePath()) + QFileInfo(fields.fileName).completeBaseName() +
         ".ord";
}

TNewAccount::TProblem TNewAccount::Create(const TFields &fields, QString *message, QString *accountFile) {
  // Sets the message only when the caller passed one, and hands back the problem so each check can
  // return in one line.
  auto fail = [message](TProblem problem, const QString &text) {
    if (message) *message = text;
    return problem;
  };
  // The checks run in this order and only the first failing one is reported. A name such as ".ord"
  // has an empty base name and is refused here.
  if (fields.fileName.trimmed().isEmpty() || QFileInfo(fields.fileName).completeBaseName().trimmed().isEmpty())
    return fail(TProblem::FileName, QCoreApplication::translate("TNewAccount", "Please enter a file name first"));
  if (fields.registrationId.trimmed().isEmpty())
    return fail(TProblem::RegistrationId, QCoreApplication::translate("TNewAccount", "Please enter a Registration ID"));
  if (!IsValidPassword(fields.password)) return fail(TProblem::Password, InvalidPasswordMessage());
  // The password is compared, and later digested, whole, including any leading blanks
  // IsValidPassword skipped.
  if (fields.password != fields.confirmation) return fail(TProblem::Confirmation, NotConfirmedMessage());

  const QString folder = AddPathSeparator(QFileInfo(fields.folder).absoluteFilePath());
  const QString path = AccountFile(fields);
  // Another account's tables or file are never replaced: that would empty the merchant's order tables and
  // change the password.
  if (HoldsAccount(folder))
    return fail(TProblem::Exists, QCoreApplication::translate("TNewAccount", "The folder '%1' already holds a customer management account. Please choose "
                                     "another folder.")
                                      .arg(QDir::toNativeSeparators(folder)));
  if (QFileInfo::exists(path))
    return fail(TProblem::Exists,
                QCoreApplication::translate("TNewAccount", "The account file '%1' already exists. Please choose another file name.").arg(QDir::toNativeSeparators(path)));

  const QString archive = TemplateArchive();
  // The archive is looked for first, so a failed creation leaves no half account behind.
  if (!QFileInfo(archive).isFile())
    return fail(TProblem::Archive, QCoreApplication::translate("TNewAccount", "The data file '%1' could not be located.").arg(archive));

  TCustomerMgt account;
  account.SetRegistrationID(fields.registrationId.trimmed());
  account.SetPassword(fields.password);
  account.SetMerchantName(fields.businessName);
  account.SetEmailAddress(fields.emailAddress);
  // A language of 0 takes the default language of the build's market.
  account.Setlanguage(fields.language ? fields.language : quint16(kelvo::DefaultLanguage().lcid));
  const QString tables = folder + "cmDB/";
  if (!QDir().mkpath(tables))
    return fail(TProblem::Write, QCoreApplication::translate("TNewAccount", "Error creating directory '%1'").arg(QDir::toNativeSeparators(tables)));
  // What a failed creation wrote is taken away again (the folder held no tables before).
  auto removeTables = [&tables] {
    for (const QString &f : QDir(tables).entryList({"*.db", "*.DB"}, QDir::Files)) QFile::remove(tables + f);
    // rmdir removes the folder only when it is empty, so any non-table files left in it keep it in
    // place.
    QDir().rmdir(tables);
  };
  // The reason text ExtractZipArchive returns is placed into the message shown to the user.
  const QString reason = kelvo::ExtractZipArchive(archive, tables, AccountArchivePassword());
  if (!reason.isEmpty()) {
    removeTables();
    return fail(TProblem::Archive, QCoreApplication::translate("TNewAccount", "The data file '%1' could not be read: %2").arg(archive, reason));
  }
  // The account file last: an account appears only when its tables are there.
  QString error;
  // SaveSettings' own reason is handed to the caller unchanged, with no translated prefix.
  if (!account.SaveSettings(path, &error)) {
    removeTables();
    return fail(TProblem::Write, error);
  }
  if (accountFile) *accountFile = path;
  return TProblem::None;
}
