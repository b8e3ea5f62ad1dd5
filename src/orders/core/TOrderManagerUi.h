#pragma once
// What the order manager's account operations need from whoever started them: messages and the account
// password. The main window answers with message boxes and the password dialog; the command line prints
// the messages and reads the password from standard input.
#include "Table.h"

#include <QString>

class TAccountLogin;

class TOrderManagerUi {
public:
  virtual ~TOrderManagerUi() = default;
  // Shows a message of the given kind and waits until the merchant has read it.
  virtual void ShowMessage(kelvo::MessageKind kind, const QString &text) = 0;
  // Asks for the password of the account `login` has read (TAccountLogin::Check counts the attempts);
  // true when the right password was given.
  virtual bool AskPassword(TAccountLogin &login) = 0;
};
