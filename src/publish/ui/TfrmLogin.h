#pragma once
// "Login": the merchant's user name and password on the hosting server, asked at every upload and never
// stored.
#include <QDialog>

class QLineEdit;

class TfrmLogin : public QDialog {
  Q_OBJECT
public:
  explicit TfrmLogin(QWidget *parent = nullptr);
  QString UserName() const;
  QString Password() const;
  QLineEdit *edtUserName;
  QLineEdit *edtPassword;
};
