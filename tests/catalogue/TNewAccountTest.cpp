/*
 * Tests that creating an account turns a password-protected template archive into a working
 * account file, and that the result opens only with its own password. `makeAccountTemplate` writes
 * an AES-256 zip holding one entry, `orders.db`, under `TNewAccount::AccountArchivePassword`, then
 * points the `AppDir` registry setting at that folder, which `Create` reads to find
 * `newaccount.dat`. `validFields` gives a field set that passes every check, and each test breaks
 * it one field at a time. On success `Create` leaves an `.ord` file plus `cmDB/orders.db`, which
 * `TAccountLogin` opens. The failed-attempt count is reset through a static call, so the login
 * test resets it before and after its run.
 */
#include "RegistryStore.h"
#include "TAccountLogin.h"
#include "TNewAccount.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

// Builds a password-protected template archive holding one table file, as the order manager ships it.
QString makeAccountTemplate() {
  // The trailing "/" is needed because "newaccount.dat" is appended to the `AppDir` value
  // directly, as the expected message in `MissingTemplateArchiveIsReported` shows.
  const QString folder = kelvo::test::MakeTempFolder("cmapp") + "/";
  const QByteArray path = QFile::encodeName(folder + "newaccount.dat");
  int error = 0;
  zip_t *za = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  static const char content[] = "order table";
  // Passing `sizeof content - 1` leaves out the terminating NUL, so the entry holds exactly the 11
  // text bytes. The last argument of 0 keeps libzip from freeing the static buffer.
  zip_source_t *src = zip_source_buffer(za, content, sizeof content - 1, 0);
  const zip_int64_t index = zip_file_add(za, "orders.db", src, ZIP_FL_OVERWRITE);
  const QByteArray pw = TNewAccount::AccountArchivePassword().toUtf8();
  // The encryption has to be set before `zip_close`, which is when the archive is written. The
  // password must be the same one `Create` uses to open it.
  zip_file_set_encryption(za, zip_uint64_t(index), ZIP_EM_AES_256, pw.constData());
  zip_close(za);
  // The setting is written only after the archive is closed, so the file exists by the time
  // `Create` looks it up through `AppDir`.
  WriteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\CustomerMgt\\settings", "AppDir",
                     TRegistryValueType::Text, folder);
  return folder;
}

// Every field passes the checks: "secret7" is 7 letters and digits, and the confirmation equals
// it.
TNewAccount::TFields validFields() {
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
  // The cases show the rule: at least 6 characters, letters and digits only. "abc12" fails with 5,
  // and an inner blank or "!" fails. Leading blanks are accepted, and all letters with no digit is
  // fine.
  const std::pair<const char *, bool> cases[] = {{"abc123", true},   {"   abc123", true}, {"abc12", false},
                                                 {"abc 123", false}, {"abc12!", false},  {"", false},
                                                 {"ABCDEFGH", true}};
  for (const auto &[password, ok] : cases) EXPECT_EQ(TNewAccount::IsValidPassword(password), ok) << password;
}

TEST(TNewAccount, OkChecksInOrder) {
  struct Case {
    void (*change)(TNewAccount::TFields &);
    TNewAccount::TProblem problem;
    const char *message;
  };
  // Each case starts from valid fields and breaks one, so it shows which problem and exact message
  // each check reports. The password case also changes the confirmation, so only the password rule
  // fails.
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
  for (const Case &c : cases) {
    TNewAccount::TFields f = validFields();
    c.change(f);
    QString message;
    EXPECT_EQ(TNewAccount::Create(f, &message), c.problem) << c.message;
    EXPECT_EQ(message, QString(c.message));
    // A failed check must leave the new account folder empty, so the checks all run before
    // anything is written.
    EXPECT_TRUE(QDir(f.folder).isEmpty()) << "nothing is written when a check fails";
  }
}

TEST(TNewAccount, MissingTemplateArchiveIsReported) {
  // `AppDir` points at a folder that has no `newaccount.dat`, so `Create` stops at the archive
  // step.
  const QString folder = kelvo::test::MakeTempFolder("noapp") + "/";
  WriteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\CustomerMgt\\settings", "AppDir",
                     TRegistryValueType::Text, folder);
  TNewAccount::TFields f = validFields();
  QString message;
  EXPECT_EQ(TNewAccount::Create(f, &message), TNewAccount::TProblem::Archive);
  EXPECT_EQ(message, "The data file '" + folder + "newaccount.dat' could not be located.");
  // The account file name keeps "Orders" but takes the ".ord" extension in place of ".txt", as the
  // successful test confirms.
  EXPECT_FALSE(QFileInfo::exists(f.folder + "/Orders.ord"));
}

TEST(TNewAccount, CreatedAccountOpensWithItsPasswordOnly) {
  // Only the side effects are needed here (the archive and the registry setting), so the returned
  // folder is ignored.
  makeAccountTemplate();
  TNewAccount::TFields f = validFields();
  QString message, file;
  ASSERT_EQ(TNewAccount::Create(f, &message, &file), TNewAccount::TProblem::None) << message.toStdString();
  EXPECT_TRUE(file.endsWith("/Orders.ord"));
  // The archive's `orders.db` entry is extracted into a `cmDB` subfolder of the account folder.
  EXPECT_TRUE(QFileInfo::exists(f.folder + "/cmDB/orders.db"));

  // The attempt count is reset through a static call, so it outlives any one login; resetting
  // keeps earlier runs from counting here.
  TAccountLogin::ResetFailedAttemptsForTests();
  TAccountLogin login;
  ASSERT_TRUE(login.Open(file, &message));
  EXPECT_EQ(login.Account().RegistrationID(), "1001");
  EXPECT_EQ(login.Account().MerchantName(), "Tea House");
  EXPECT_FALSE(login.Account().StoredPassword().contains("secret7")) << "the password is never stored in the clear";
  EXPECT_EQ(login.Check("secret7", &message), TAccountLogin::TResult::Accepted);
  // The accepted check before this loop does not add to the count. So kMaxAttempts − 1 wrong tries
  // get `Wrong`, and the kMaxAttempts-th wrong try gets `TooManyAttempts`.
  for (int i = 1; i < TAccountLogin::kMaxAttempts; ++i) {
    EXPECT_EQ(login.Check("wrong", &message), TAccountLogin::TResult::Wrong);
    EXPECT_EQ(message, "The password is incorrect");
  }
  EXPECT_EQ(login.Check("wrong", &message), TAccountLogin::TResult::TooManyAttempts);
  EXPECT_EQ(message, "Max number of password attempts - please contact Kelvo to access this account");
  // Once the limit is reached even the right password is refused for the rest of the run.
  EXPECT_EQ(login.Check("secret7", &message), TAccountLogin::TResult::TooManyAttempts);
  // The limit stays in force for the rest of the run, so it is cleared here; otherwise later
  // logins in the same process would be refused.
  TAccountLogin::ResetFailedAttemptsForTests();
}

TEST(TAccountLogin, UnreadableAccountFile) {
  TAccountLogin login;
  QString message;
  // An account file that cannot be read makes `Open` return false with the version hint, not
  // throw.
  EXPECT_FALSE(login.Open("/nonexistent/account.ord", &message));
  EXPECT_EQ(message, "An error occurred while opening this catalogue. \r\n\r\nPlease ensure it is the correct version.");
}

} // namespace
