#pragma once
// The merchant of the open account: its name and e-mail address, read from the account file's settings
// object at the moment they are asked for (empty without an account).
#include <QString>

class TCustomerMgt;

class TMerchant {
public:
  explicit TMerchant(const TCustomerMgt *account) : m_account(account) {}
  QString Name() const;
  QString EmailAddress() const;
  QString RegistrationID() const;

private:
  const TCustomerMgt *m_account;
};
