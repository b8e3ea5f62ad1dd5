/*
 * Checks account creation and login. TNewAccount::Create checks the fields in a fixed order. It
 * then unpacks a password-protected template archive, found through the AppDir value in the
 * settings store, into the account folder and writes the account settings file. TAccountLogin
 * opens that file and checks passwords against the stored digest, counting failed attempts for the
 * whole run. makeAccountTemplate must run before any Create that is meant to succeed, because it
 * builds the archive and points the settings at it.
 */
#include "RegistryStore.h"
#include "TAccountLogin.h"
#include "TNewAccount.h"
#include "TestEnvironment.h"

#include "ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Builds a password-protected template archive holding one table file, as the order manager ships it.
QString makeAccountTemplate() {
  const QString folder = kelvo::test::MakeTempFolder("cmapp") + "/";
  QFile table(folder + "orders.db");
  EXPECT_TRUE(table.open(QIODevice::WriteOnly));
  table.write("order table");
  table.close();
  // The archive must use the same password that Create unpacks with, so the password is taken from
  // TNewAccount itself.
  EXPECT_EQ(kelvo::CreateZipArchive(folder + "newaccount.dat", folder, {"orders.db"}, TNewAccount::AccountArchivePassword()),
            QString());
  // Only the archive is left in the folder, so any table that appears later can only have come
  // from unpacking it.
  QFile::remove(folder + "orders.db");
  // Create finds the archive through this AppDir value, so each call replaces the folder that
  // earlier tests set.
  WriteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\CustomerMgt\\settings", "AppDir",
                     TRegistryValueType::Text, folder);
  return folder;
}

TNewAccount::TFields validFields() {
  // All of these fields pass the checks. Each test either keeps them all or breaks one of them.
  TNewAccount::TFields f;
  f.folder = kelvo::test::MakeTempFolder("account");
  f.fileName = "Orders.txt";
  f.registrationId = "1001";
  f.businessName = "Tea House";
  f.emailAddress = "shop@example.com";
  f.password = f.confirmation = "secret7";
  return f;
}

TEST(TNewAccount, PasswordRule) {
  const std::pair<const char *, bool> cases[] = {{"abc123", true},   {"   abc123", true}, {"abc12", false},
                                                 {"abc 123", false}, {"abc12!", false},  {"", false},
                                                 {"ABCDEFGH", true}};
  // A password needs at least six characters, all letters and digits. Leading spaces are accepted,
  // but a space inside is not.
  for (const auto &[password, ok] : cases) EXPECT_EQ(TNewAccount::IsValidPassword(password), ok) << password;
}

TEST(TNewAccount, OkChecksInOrder) {
  struct Case {
    void (*change)(TNewAccount::TFields &);
    TNewAccount::TProblem problem;
    const char *message;
  };
  const Case cases[] = {
      {[](TNewAccount::TFields &f) { f.fileName.clear(); }, TNewAccount::TProblem::FileName,
       "Please enter a file name first"},
      {[](TNewAccount::TFields &f) { f.registrationId.clear(); }, TNewAccount::TProblem::RegistrationId,
       "Please enter a Registration ID"},
      {[](TNewAccount::TFields &f) { f.password = f.confirmation = "abc"; }, TNewAccount::TProblem::Password,
       "Please enter a valid password. Valid passwords\r\nmust be at least 6 characters long and only contain "
       "letters and numbers"},
      {[](TNewAccount::TFields &f) { f.confirmation = "secret8"; }, TNewAccount::TProblem::Confirmation,
       "The password was not confirmed correctly"},
  };
  // Each case starts from valid fields and breaks exactly one. The problem returned therefore
  // names the check that fails, and the message is that check's text.
  for (const Case &c : cases) {
    TNewAccount::TFields f = validFields();
    c.change(f);
    QString message;
    EXPECT_EQ(TNewAccount::Create(f, &message), c.problem) << c.message;
    EXPECT_EQ(message, QString(c.message));
    EXPECT_TRUE(QDir(f.folder).isEmpty()) << "nothing is written when a check fails";
  }
}

TEST(TNewAccount, MissingTemplateArchiveIsReported) {
  const QString folder = kelvo::test::MakeTempFolder("noapp") + "/";
  WriteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\CustomerMgt\\settings", "AppDir",
                     TRegistryValueType::Text, folder);
  TNewAccount::TFields f = validFields();
  QString message;
  EXPECT_EQ(TNewAccount::Create(f, &message), TNewAccount::TProblem::Archive);
  // The message names the full archive path, built from AppDir with its trailing separator.
  EXPECT_EQ(message, "The data file '" + folder + "newaccount.dat' could not be located.");
  // The account file is not written when the archive is missing.
  EXPECT_FALSE(QFileInfo::exists(f.folder + "/Orders.ord"));
}

TEST(TNewAccount, CreatedAccountOpensWithItsPasswordOnly) {
  makeAccountTemplate();
  TNewAccount::TFields f = validFields();
  QString message, file;
  ASSERT_EQ(TNewAccount::Create(f, &message, &file), TNewAccount::TProblem::None) << message.toStdString();
  // The extension of the file name is replaced by .ord, and the tables land in a cmDB folder
  // inside the account folder.
  EXPECT_TRUE(file.endsWith("/Orders.ord"));
  EXPECT_TRUE(QFileInfo::exists(f.folder + "/cmDB/orders.db"));

  // Failed attempts are counted across the whole process. The count is therefore cleared here and
  // again at the end, so that no other login is affected.
  TAccountLogin::ResetFailedAttemptsForTests();
  TAccountLogin login;
  ASSERT_TRUE(login.Open(file, &message));
  EXPECT_EQ(login.Account().RegistrationID(), "1001");
  EXPECT_EQ(login.Account().MerchantName(), "Tea House");
  EXPECT_FALSE(login.Account().StoredPassword().contains("secret7")) << "the password is never stored in the clear";
  EXPECT_EQ(login.Check("secret7", &message), TAccountLogin::TResult::Accepted);
  // With a limit of N, the first N-1 wrong tries give Wrong and the Nth gives TooManyAttempts.
  for (int i = 1; i < TAccountLogin::kMaxAttempts; ++i) {
    EXPECT_EQ(login.Check("wrong", &message), TAccountLogin::TResult::Wrong);
    EXPECT_EQ(message, "The password is incorrect");
  }
  EXPECT_EQ(login.Check("wrong", &message), TAccountLogin::TResult::TooManyAttempts);
  EXPECT_EQ(message, "Max number of password attempts - please contact Kelvo to access this account");
  // Once the limit is reached even the right password is refused for the rest of the run.
  EXPECT_EQ(login.Check("secret7", &message), TAccountLogin::TResult::TooManyAttempts);
  TAccountLogin::ResetFailedAttemptsForTests();
}

TEST(TNewAccount, NeverCreatesOverAnExistingAccount) {
  makeAccountTemplate();
  TNewAccount::TFields first = validFields();
  QString message, file;
  ASSERT_EQ(TNewAccount::Create(first, &message, &file), TNewAccount::TProblem::None) << message.toStdString();
  // The account file's bytes are kept so that the test can show below that the refused calls do
  // not rewrite it.
  const QByteArray accountBefore = [&] {
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  // The table is changed here, so a refused Create that had unpacked the template again would show
  // up as lost orders.
  QFile table(first.folder + "/cmDB/orders.db");
  ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Append));
  table.write(" with the merchant's orders");
  table.close();

  // Same folder, another file name: the folder's tables are the other account's.
  TNewAccount::TFields sameFolder = first;
  sameFolder.fileName = "Second";
  sameFolder.password = sameFolder.confirmation = "other99";
  EXPECT_EQ(TNewAccount::Create(sameFolder, &message), TNewAccount::TProblem::Exists);
  EXPECT_TRUE(message.contains("already holds a customer management account")) << message.toStdString();
  EXPECT_FALSE(QFileInfo::exists(first.folder + "/Second.ord"));

  // An account file of that name exists (its tables were moved away): refused too.
  TNewAccount::TFields sameFile = first;
  // With the tables moved away, the refusal here comes from the existing account file alone.
  QDir(first.folder).rename("cmDB", "moved");
  EXPECT_EQ(TNewAccount::Create(sameFile, &message), TNewAccount::TProblem::Exists);
  EXPECT_TRUE(message.contains("already exists")) << message.toStdString();

  QFile after(file);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), accountBefore) << "the account file is untouched";
  QFile kept(first.folder + "/moved/orders.db");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "order table with the merchant's orders");
}

TEST(TNewAccount, LanguageIsStoredWithTheAccount) {
  makeAccountTemplate();
  TNewAccount::TFields f = validFields();
  // The language chosen at creation is stored in the account file and read back by the login.
  f.language = 3081;
  QString message, file;
  ASSERT_EQ(TNewAccount::Create(f, &message, &file), TNewAccount::TProblem::None) << message.toStdString();
  TAccountLogin login;
  ASSERT_TRUE(login.Open(file, &message));
  EXPECT_EQ(login.Account().language(), 3081);
  EXPECT_EQ(login.Account().EmailAddress(), "shop@example.com");
}

TEST(TAccountLogin, UnreadableAccountFile) {
  TAccountLogin login;
  QString message;
  // A file that cannot be opened gives this fixed message.
  EXPECT_FALSE(login.Open("/nonexistent/account.ord", &message));
  EXPECT_EQ(message, "An error occurred while opening this catalogue. \r\n\r\nPlease ensure it is the correct version.");
}

} // namespace
