#pragma once
// The "Download Orders" dialog: the merchant's user name and password on the hosting server, a progress bar
// and its label ("Downloading Order N of M"). OK runs the download (TOrders::DownloadOrders) with the boxes
// disabled, shows its outcome in the status window and closes; Cancel during the download ends it between
// steps (the orders stored so far stay).
#include <QDialog>
#include <memory>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TOrders;

class TfrmOrderDownload : public QDialog {
  Q_OBJECT
public:
  TfrmOrderDownload(std::shared_ptr<TOrders> orders, QWidget *parent = nullptr);

  // The message of the last download (empty before one ran).
  QString Message() const { return m_message; }
  bool Running() const { return m_running; }

  QLineEdit *edtUserName = nullptr;
  QLineEdit *edtPassword = nullptr;
  QProgressBar *pbDownload = nullptr;
  QLabel *lblProgress = nullptr;
  QPushButton *btnOK = nullptr;
  QPushButton *btnCancel = nullptr;

public slots:
  void accept() override;
  void reject() override;

protected:
  void changeEvent(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

private:
  void RetranslateUi();
  void ShowProgress(int done, int total);
  void setControlsEnabled(bool enabled);

  std::shared_ptr<TOrders> m_orders;
  QString m_message;
  bool m_running = false;
  QLabel *m_lblUserName = nullptr;
  QLabel *m_lblPassword = nullptr;
};
