#pragma once
// The new-account dialog ("Kelvo Customer Management: Create New Account"): file name, destination folder,
// Registration ID, business name, e-mail address and the password twice. The e-mail address and the
// passwords are checked when the merchant leaves their boxes (not when going to Cancel); OK checks again and
// creates the account through TNewAccount, which never creates over an existing account.
#include "TNewAccount.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmNewAccount : public QDialog {
  Q_OBJECT
public:
  // `registrationId`: the Registration ID to start with (TallyBrisk passes the store's; the order manager
  // none); `language`: the language identifier the new account gets.
  explicit TfrmNewAccount(const QString &registrationId = QString(), quint16 language = 0, QWidget *parent = nullptr);
  ~TfrmNewAccount() override;

  // The account file written by OK.
  QString AccountFile() const { return m_accountFile; }
  // The folder and file name after OK (the folder with a trailing separator).
  QString Folder() const;
  QString FileName() const;

  QLineEdit *edtFileName = nullptr;
  QLineEdit *edtFolder = nullptr;
  QPushButton *btnBrowse = nullptr;
  QPushButton *btnNewFolder = nullptr;
  QLineEdit *edtRegistrationID = nullptr;
  QLineEdit *edtBusinessName = nullptr;
  QLineEdit *edtEmail = nullptr;
  QLineEdit *edtPassword = nullptr;
  QLineEdit *edtConfirm = nullptr;
  QDialogButtonBox *btnBox = nullptr;
  QPushButton *btnOK = nullptr;
  QPushButton *btnCancel = nullptr;

public slots:
  void accept() override;

protected:
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
  void BrowseForFolder();
  void CreateFolder();
  // Checks run when a box loses the focus (not to Cancel, not while a message is shown).
  void EmailExit();
  void PasswordExit();
  void ConfirmExit();
  bool leavingToCancel() const;
  void clearPasswords(const QString &message);

  quint16 m_language;
  QString m_proposed; // the folder proposed on opening; removed again when left empty
  QString m_accountFile;
  bool m_checking = false;
  QList<QLabel *> m_labels;
};
