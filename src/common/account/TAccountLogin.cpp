/*
 * Opens an account file and checks typed passwords against it, with one failed-attempt counter for
 * the whole process that every TAccountLogin shares. Open must succeed before Check is called,
 * since Check asks the TCustomerMgt it loaded.
 */
#include "TAccountLogin.h"

#include <QCoreApplication>

namespace {
// Shared by all instances and only lowered by ResetFailedAttemptsForTests.
int g_failedAttempts = 0;
}

bool TAccountLogin::Open(const QString &path, QString *message) {
  QString error;
  if (m_account.LoadSettings(path, &error)) return true;
  if (message)
    *message = QCoreApplication::translate(
        "TAccountLogin", "An error occurred while opening this catalogue. \r\n\r\nPlease ensure it is the correct version.");
  return false;
}

TAccountLogin::TResult TAccountLogin::Check(const QString &typed, QString *message) {
  // Once the limit is reached, even the right password is refused without being checked. Example
  // with the limit of 5: wrong tries one to four return Wrong with the counter at 1 to 4. The
  // fifth raises it to 5 and returns TooManyAttempts, and so does every later call.
  if (g_failedAttempts < kMaxAttempts && m_account.CheckPassword(typed)) return TResult::Accepted;
  if (g_failedAttempts < kMaxAttempts) ++g_failedAttempts;
  if (g_failedAttempts >= kMaxAttempts) {
    if (message)
      *message = QCoreApplication::translate(
          "TAccountLogin", "Max number of password attempts - please contact Kelvo to access this account");
    return TResult::TooManyAttempts;
  }
  if (message) *message = QCoreApplication::translate("TAccountLogin", "The password is incorrect");
  return TResult::Wrong;
}

int TAccountLogin::FailedAttempts() { return g_failedAttempts; }
void TAccountLogin::ResetFailedAttemptsForTests() { g_failedAttempts = 0; }
