/*
 * Chooses an account file in Qt's own file dialog, whose accept refuses an existing file without
 * the .ord ending. The file is then opened through TAccountLogin and the password dialog. On
 * success the account is copied into a new TCustomerMgt that the caller owns.
 */
#include "TfrmOpenAccount.h"

#include "TAccountLogin.h"
#include "TMessageDlg.h"
#include "TfrmAccountPassword.h"

#include <QFileInfo>

TfrmOpenAccount::TfrmOpenAccount(const QString &folder, QWidget *parent) : QFileDialog(parent) {
  setObjectName("frmOpenAccount");
  // Qt's own dialog, so that the choice can be checked before it closes.
  setOption(QFileDialog::DontUseNativeDialog, true);
  setFileMode(QFileDialog::ExistingFile);
  setAcceptMode(QFileDialog::AcceptOpen);
  setNameFilter(Filter());
  setDefaultSuffix("ord");
  setDirectory(folder);
}

QString TfrmOpenAccount::Filter() { return tr("Customer Management Files (*%1)").arg(".ord"); }

void TfrmOpenAccount::accept() {
  const QStringList files = selectedFiles();
  const QString chosen = files.value(0);
  // Only an existing file with another ending is refused. The ending is compared
  // case-insensitively, so "SHOP.ORD" passes; an empty choice or a folder goes on to QFileDialog's
  // own handling.
  if (!chosen.isEmpty() && QFileInfo(chosen).isFile() && !chosen.toLower().endsWith(".ord")) {
    TMessageDlg::Error(tr("Please select an order file"), this);
    return;
  }
  QFileDialog::accept();
}

QString TfrmOpenAccount::ChooseFile(const QString &folder, QWidget *parent) {
  TfrmOpenAccount dialog(folder, parent);
  if (dialog.exec() != QDialog::Accepted) return QString();
  return dialog.selectedFiles().value(0);
}

std::unique_ptr<TCustomerMgt> TfrmOpenAccount::OpenAccountFile(const QString &path, QWidget *parent) {
  TAccountLogin login;
  QString message;
  if (!login.Open(path, &message)) {
    TMessageDlg::Information(message, parent);
    return nullptr;
  }
  // A false from Ask covers both Cancel and the fifth wrong password; either way no account is
  // returned.
  if (!TfrmAccountPassword::Ask(login, parent)) return nullptr;
  auto account = std::make_unique<TCustomerMgt>();
  // The account is copied out of the login, which is destroyed when this function returns.
  account->CopyFrom(login.Account());
  return account;
}

std::unique_ptr<TCustomerMgt> TfrmOpenAccount::OpenAccount(const QString &folder, QWidget *parent, QString *path) {
  const QString chosen = ChooseFile(folder, parent);
  if (chosen.isEmpty()) return nullptr;
  std::unique_ptr<TCustomerMgt> account = OpenAccountFile(chosen, parent);
  // `path` is written only when an account is returned.
  if (account && path) *path = chosen;
  return account;
}
