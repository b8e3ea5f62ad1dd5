/*
 * Builds the login dialog. After exec returns Accepted, the caller reads both fields through
 * UserName and Password, which return the text exactly as typed, without trimming.
 */
#include "TfrmLogin.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmLogin::TfrmLogin(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmLogin"));
  setWindowTitle(tr("Login"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Please enter your username and password"), this));
  auto *form = new QFormLayout;
  edtUserName = new QLineEdit(this);
  edtUserName->setObjectName(QStringLiteral("edtUserName"));
  edtPassword = new QLineEdit(this);
  edtPassword->setObjectName(QStringLiteral("edtPassword"));
  // Hides the password while it is typed; the text that is read back is unchanged.
  edtPassword->setEchoMode(QLineEdit::Password);
  form->addRow(tr("Username"), edtUserName);
  form->addRow(tr("Password"), edtPassword);
  layout->addLayout(form);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // Cancel or Escape rejects the dialog, and the caller treats that as a cancelled login.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  setMinimumWidth(320);
}

QString TfrmLogin::UserName() const { return edtUserName->text(); }
QString TfrmLogin::Password() const { return edtPassword->text(); }
