/*
 * A stay-on-top password dialog bound to a TAccountLogin it does not own. OK runs the login's
 * check on the typed text, and the result decides whether the dialog accepts, asks again or closes
 * as cancelled. Its texts are set at construction and again on each language change.
 */
#include "TfrmAccountPassword.h"

#include "TMessageDlg.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAccountPassword::TfrmAccountPassword(TAccountLogin &login, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_login(login) {
  setObjectName("frmAccountPassword");
  auto *layout = new QVBoxLayout(this);
  m_lblPrompt = new QLabel(this);
  layout->addWidget(m_lblPrompt);
  edtPassword = new QLineEdit(this);
  edtPassword->setObjectName("edtPassword");
  edtPassword->setEchoMode(QLineEdit::Password);
  m_lblPrompt->setBuddy(edtPassword);
  layout->addWidget(edtPassword);
  btnBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(btnBox);
  // OK goes to the overridden accept, so the dialog closes only once the check passes.
  connect(btnBox, &QDialogButtonBox::accepted, this, &TfrmAccountPassword::accept);
  connect(btnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  setMinimumWidth(320);
  RetranslateUi();
}

bool TfrmAccountPassword::Ask(TAccountLogin &login, QWidget *parent) {
  TfrmAccountPassword dialog(login, parent);
  return dialog.exec() == QDialog::Accepted;
}

void TfrmAccountPassword::accept() {
  QString message;
  // The message filled by Check is shown for Wrong and TooManyAttempts; after TooManyAttempts,
  // reject makes Ask return false.
  switch (m_login.Check(edtPassword->text(), &message)) {
  case TAccountLogin::TResult::Accepted:
    // The box is emptied on every outcome, so no typed password stays in the widget.
    edtPassword->clear();
    QDialog::accept();
    return;
  case TAccountLogin::TResult::Wrong:
    TMessageDlg::Error(message, this);
    edtPassword->clear();
    edtPassword->setFocus();
    return;
  case TAccountLogin::TResult::TooManyAttempts:
    TMessageDlg::Error(message, this);
    edtPassword->clear();
    reject();
    return;
  }
}

void TfrmAccountPassword::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmAccountPassword::RetranslateUi() {
  setWindowTitle(tr("Kelvo Customer Management"));
  m_lblPrompt->setText(tr("Please enter the account password"));
  btnBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  btnBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
}
