#pragma once
// Opening a customer-management account: the file dialog for account files ("Customer Management Files
// (*.ord)", which refuses any other file with "Please select an order file" and stays open), then reading
// the account file and asking for its password.
#include <QFileDialog>
#include <memory>

class TCustomerMgt;

class TfrmOpenAccount : public QFileDialog {
  Q_OBJECT
public:
  explicit TfrmOpenAccount(const QString &folder, QWidget *parent = nullptr);

  // Asks for an account file; empty when cancelled.
  static QString ChooseFile(const QString &folder, QWidget *parent);
  // Reads the account file (showing "An error occurred while opening this catalogue..." when it cannot)
  // and asks for its password (five wrong ones per program run close the dialog). The account's settings
  // object when the right password was typed, otherwise null.
  static std::unique_ptr<TCustomerMgt> OpenAccountFile(const QString &path, QWidget *parent);
  // Both: a chosen file and its account; null (and `path` untouched) when cancelled or refused.
  static std::unique_ptr<TCustomerMgt> OpenAccount(const QString &folder, QWidget *parent, QString *path);

  // The file-type filter: "Customer Management Files (*.ord)".
  static QString Filter();

public slots:
  void accept() override;
};
