#pragma once
// Opens the order manager's main window on an account as the merchant does: the password typed into the
// account password dialog.
#include "TModalScript.h"
#include "TfrmAccountPassword.h"
#include "TfrmOrderMain.h"
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Starts `window` on `accountFile`, answering the password dialog with `password`; true when the account
// opened and the dialog was answered.
inline bool StartWithPassword(TfrmOrderMain &window, const QString &accountFile, const QString &password) {
  TModalScript script;
  script.Then("password", [password](QWidget *w) {
    auto *d = qobject_cast<TfrmAccountPassword *>(w);
    QVERIFY(d);
    d->edtPassword->setText(password);
    d->btnBox->button(QDialogButtonBox::Ok)->click();
  }, "TfrmAccountPassword");
  const bool started = window.Start({accountFile});
  return started && script.Done();
}
