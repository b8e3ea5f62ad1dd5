#pragma once
// What the order manager's account operations need from whoever started them: messages and the account
// password. The main window answers with message boxes and the password dialog; the command line prints
// the messages and reads the password from standard input.
#include "MessageReporter.h"

#include <QString>

class TAccountLogin;

// Messages go through the reporter's ShowMessage (shown, and waited for until the merchant has read them).
class TOrderManagerUi : public kelvo::MessageReporter {
public:
  // Asks for the password of the account `login` has read (TAccountLogin::Check counts the attempts);
  // true when the right password was given.
  virtual bool AskPassword(TAccountLogin &login) = 0;
};
