#pragma once
// The mail server settings dialog: direct delivery (with an optional name server) or a smart host, with
// its port and an optional login. Shown by the mail server and by the order manager, on the same settings.
// The login's password is written to the keyring (or the owner-only secrets file) and never shown: the box
// stays empty, and left empty it keeps the stored password.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TfrmMailSettings : public QDialog {
  Q_OBJECT
public:
  // The order manager's dialog leaves out the sentence about the name server used when none is given.
  enum class TWording { MailServer, OrderManager };
  explicit TfrmMailSettings(QWidget *parent = nullptr, TWording wording = TWording::MailServer);

  QRadioButton *rdoDNS;
  QRadioButton *rdoSmartHost;
  QLabel *Label1; // "Use a Smart Host (ISP's Mail server)"
  QLabel *Label2; // "Use direct connection (default)"
  QLabel *lblDNSExplanation;
  QLabel *lblSmartHostExplanation;
  QLabel *lblLoginExplanation;
  QLineEdit *edtDNS;
  QLineEdit *edtSmartHost;
  QCheckBox *chkLogin;   // "My mail server requires a login"
  QLineEdit *edtUserName;
  QLineEdit *edtPassword;
  QPushButton *btnOK;
  QPushButton *btnCancel;

  void UpdateControls();

public slots:
  void done(int result) override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
  void SelectSmartHost();
  void SelectDirectDelivery();

private:
  void LoadSettings();
  bool SaveSettings(int result);
  void setEditEnabled(QLineEdit *edit, bool enabled);
  bool m_passwordStored = false;
};
