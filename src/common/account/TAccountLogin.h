#pragma once
// Opening a customer-management account: read the account file, then check the password the merchant
// types, with a limit of five failed attempts per program run.
#include "TCustomerMgt.h"

#include <QString>

class TAccountLogin {
public:
  static constexpr int kMaxAttempts = 5;

  enum class TResult { Accepted, Wrong, TooManyAttempts };

  // Reads the account file; false with `message` set to the system's text when it cannot be read.
  bool Open(const QString &path, QString *message);
  const TCustomerMgt &Account() const { return m_account; }

  // Compares the typed password with the account's. A wrong one sets `message` to "The password is
  // incorrect"; the fifth wrong one in this run gives TooManyAttempts and its message.
  TResult Check(const QString &typed, QString *message);

  // Failed attempts in this program run (shared by every account opened).
  static int FailedAttempts();
  static void ResetFailedAttemptsForTests();

private:
  TCustomerMgt m_account;
};
