#pragma once
// The account password dialog ("Please enter the account password"), kept on top of the other windows. A
// wrong password shows "The password is incorrect" and clears the box; the fifth wrong one in a program run
// shows the limit message and closes the dialog as cancelled.
#include "TAccountLogin.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

class TfrmAccountPassword : public QDialog {
  Q_OBJECT
public:
  TfrmAccountPassword(TAccountLogin &login, QWidget *parent = nullptr);

  // Asks for the password of the account `login` has read; true when the right one was typed.
  static bool Ask(TAccountLogin &login, QWidget *parent);

  QLineEdit *edtPassword = nullptr;
  QDialogButtonBox *btnBox = nullptr;

public slots:
  void accept() override;

protected:
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
  TAccountLogin &m_login;
  QLabel *m_lblPrompt = nullptr;
};
