#include "TAdminServices.h"

#include "TAccountLogin.h"
#include "TMessageDlg.h"
#include "TNewAccount.h"
#include "TfrmTextEdit.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

std::optional<QString> TAdminServices::EditHtmlText(QWidget *parent, const QString &caption, const QString &text) {
  TfrmTextEdit editor(caption, text, parent);
  if (editor.exec() != QDialog::Accepted || editor.Text() == text) return std::nullopt;
  return editor.Text();
}

std::optional<QString> TAdminServices::NewAccount(QWidget *parent, const QString &merchantId) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QCoreApplication::translate("TAdminServices", "New Customer Management Account"));
  auto *form = new QFormLayout(&dialog);
  auto *folder = new QLineEdit(TNewAccount::ProposeFolder(), &dialog);
  auto *name = new QLineEdit(&dialog);
  auto *id = new QLineEdit(merchantId, &dialog);
  id->setReadOnly(true);
  auto *business = new QLineEdit(&dialog);
  auto *email = new QLineEdit(&dialog);
  auto *password = new QLineEdit(&dialog);
  auto *confirm = new QLineEdit(&dialog);
  password->setEchoMode(QLineEdit::Password);
  confirm->setEchoMode(QLineEdit::Password);
  form->addRow(QCoreApplication::translate("TAdminServices", "Folder"), folder);
  form->addRow(QCoreApplication::translate("TAdminServices", "File Name"), name);
  form->addRow(QCoreApplication::translate("TAdminServices", "Registration ID"), id);
  form->addRow(QCoreApplication::translate("TAdminServices", "Business Name"), business);
  form->addRow(QCoreApplication::translate("TAdminServices", "Email Address"), email);
  form->addRow(QCoreApplication::translate("TAdminServices", "Password"), password);
  form->addRow(QCoreApplication::translate("TAdminServices", "Confirm Password"), confirm);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  form->addRow(buttons);
  QString created;
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
    QString message;
    const TNewAccount::TProblem problem = TNewAccount::Create(
        {folder->text(), name->text(), id->text(), business->text(), email->text(), password->text(), confirm->text()},
        &message, &created);
    if (problem == TNewAccount::TProblem::None) {
      dialog.accept();
      return;
    }
    if (problem == TNewAccount::TProblem::RegistrationId) TMessageDlg::Warning(message, &dialog);
    else TMessageDlg::Error(message, &dialog);
  });
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return created;
}

bool TAdminServices::AskAccountPassword(QWidget *parent, const QString &accountFile) {
  TAccountLogin login;
  QString message;
  if (!login.Open(accountFile, &message)) {
    TMessageDlg::Error(message, parent);
    return false;
  }
  for (;;) {
    bool ok = false;
    const QString typed = QInputDialog::getText(parent, QFileInfo(accountFile).fileName(),
                                                QCoreApplication::translate("TAdminServices", "Password"),
                                                QLineEdit::Password, QString(), &ok);
    if (!ok) return false;
    switch (login.Check(typed, &message)) {
    case TAccountLogin::TResult::Accepted: return true;
    case TAccountLogin::TResult::Wrong: TMessageDlg::Error(message, parent); break;
    case TAccountLogin::TResult::TooManyAttempts: TMessageDlg::Error(message, parent); return false;
    }
  }
}

TAdminServices &DefaultAdminServices() {
  static TAdminServices services;
  return services;
}
