/*
 * Checks the fields of a new customer-management account and writes it: first the account's
 * settings file, then the order tables unpacked from a template archive into a "cmDB" folder
 * beside that file. Create runs the checks in a fixed order and stops at the first problem,
 * returning its kind and, through message, its text. The static helpers give the proposed folder,
 * the password rule with its messages, and the archive location and its password, which are read
 * from stored settings with fallbacks.
 */
#include "TNewAccount.h"

#include "FileHelpers.h"
#include "ProgramFolder.h"
#include "RegistryStore.h"
#include "TCustomerMgt.h"
#include "ZipArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// Translations use the "TNewAccount" context because the class is not a QObject.
QString tr(const char *text) { return QCoreApplication::translate("TNewAccount", text); }
} // namespace

QString TNewAccount::ProposeFolder() {
  const QString base = kelvo::UserDataFolder("TallyBrisk") + "cm/";
  QDir().mkpath(base);
  // Both the base folder and the proposed folder below it are created before the path is returned.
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
  return tr("Please enter a valid password. Valid passwords\r\nmust be at least %1 characters long and only contain "
            "letters and numbers")
      .arg(kMinPasswordLength);
}

QString TNewAccount::NotConfirmedMessage() { return tr("The password was not confirmed correctly"); }

QString TNewAccount::CustomerManagerFolder() {
  return AddPathSeparator(ReadRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\CustomerMgt\\settings",
                                            "AppDir", TRegistryValueType::Text, kelvo::ProgramFolder())
                              .toString());
}

QString TNewAccount::AccountArchivePassword() {
  return ReadRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\Tallypro", "AccountTemplatePassword",
                           TRegistryValueType::Text, QStringLiteral("Rq7Wn4Hc9Tz"))
      .toString();
}

TNewAccount::TProblem TNewAccount::Create(const TFields &fields, QString *message, QString *accountFile) {
  // Writes the message only when the caller passed somewhere to put it, and returns the problem,
  // so each check is a single return.
  auto fail = [message](TProblem problem, const QString &text) {
    if (message) *message = text;
    return problem;
  };
  if (fields.fileName.trimmed().isEmpty()) return fail(TProblem::FileName, tr("Please enter a file name first"));
  if (fields.registrationId.trimmed().isEmpty())
    return fail(TProblem::RegistrationId, tr("Please enter a Registration ID"));
  if (!IsValidPassword(fields.password)) return fail(TProblem::Password, InvalidPasswordMessage());
  // The two fields are compared in full, leading spaces included, even though the length rule
  // ignores those spaces.
  if (fields.password != fields.confirmation) return fail(TProblem::Confirmation, NotConfirmedMessage());

  // A relative folder is resolved against the current directory.
  const QString folder = AddPathSeparator(QFileInfo(fields.folder).absoluteFilePath());
  const QString archive = CustomerManagerFolder() + "newaccount.dat";
  // The archive is looked for first, so a failed creation leaves no half account behind.
  if (!QFileInfo(archive).isFile())
    return fail(TProblem::Archive, tr("The data file '%1' could not be located.").arg(archive));

  TCustomerMgt account;
  account.SetRegistrationID(fields.registrationId);
  account.SetPassword(fields.password);
  account.SetMerchantName(fields.businessName);
  account.SetEmailAddress(fields.emailAddress);
  // completeBaseName drops only the last suffix: "shop.txt" gives "shop.ord" and "a.b.txt" gives
  // "a.b.ord".
  const QString path = folder + QFileInfo(fields.fileName).completeBaseName() + ".ord";
  QString error;
  // The message is whatever SaveSettings wrote into error; when mkpath fails first, error is still
  // empty.
  if (!QDir().mkpath(folder + "cmDB") || !account.SaveSettings(path, &error))
    return fail(TProblem::Write, error);
  // The tables go into cmDB/ under the archive password. An empty reason means the extraction
  // succeeded.
  const QString reason = kelvo::ExtractZipArchive(archive, folder + "cmDB/", AccountArchivePassword());
  if (!reason.isEmpty()) return fail(TProblem::Archive, tr("The data file '%1' could not be read: %2").arg(archive, reason));
  // accountFile is set only on success.
  if (accountFile) *accountFile = path;
  return TProblem::None;
}
