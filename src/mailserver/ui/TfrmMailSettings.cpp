/*
 * Builds the mail settings dialog, loads the stored settings into it and keeps only the chosen
 * method's boxes enabled through UpdateControls. OK reaches the overridden done, which saves
 * through SaveSettings and keeps the dialog open while that refuses; Cancel or closing saves
 * nothing. The stored password is only ever written, never read back into the dialog, and
 * m_passwordStored records that one exists so that an empty password box can still be accepted.
 */
#include "TfrmMailSettings.h"

#include "TMailSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmMailSettings::TfrmMailSettings(QWidget *parent, TWording wording) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMailSettings"));
  setWindowTitle(tr("Mail Server Settings"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto *group = new QGroupBox(tr("Mail Delivery Method"), this);
  rdoDNS = new QRadioButton(group);
  rdoDNS->setObjectName(QStringLiteral("rdoDNS"));
  rdoSmartHost = new QRadioButton(group);
  rdoSmartHost->setObjectName(QStringLiteral("rdoSmartHost"));
  Label2 = new QLabel(tr("Use direct connection (default)"), group);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label1 = new QLabel(tr("Use a Smart Host (ISP's Mail server)"), group);
  Label1->setObjectName(QStringLiteral("Label1"));
  // The bold labels are a second click target for their radio buttons: the event filter turns a
  // left-button release on either label into a selection.
  for (QLabel *label : {Label1, Label2}) {
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
  }

  // With TWording::MailServer the text gains a middle sentence about this computer's name server;
  // otherwise it goes straight from the first sentence to the blank line and the advice about the
  // DNS server.
  QString direct = tr("This method will allow you to send mail without specifing a mail server name. ");
  if (wording == TWording::MailServer)
    direct += QStringLiteral("\n") + tr("When the box below is empty, the name server of this computer is used.");
  direct += QStringLiteral("\n\n") + tr("You do not need to specify a DNS server name unless there are problems "
                                        "sending email.");
  lblDNSExplanation = new QLabel(direct, group);
  lblDNSExplanation->setWordWrap(true);
  lblSmartHostExplanation =
      new QLabel(tr("This method will allow you to send emails using your ISP's mail server. This method is faster "
                    "than the direct connection method however it requires that you specify a mail server name in "
                    "the box below."),
                 group);
  lblSmartHostExplanation->setWordWrap(true);

  edtDNS = new QLineEdit(group);
  edtDNS->setObjectName(QStringLiteral("edtDNS"));
  edtSmartHost = new QLineEdit(group);
  edtSmartHost->setObjectName(QStringLiteral("edtSmartHost"));
  auto *lblDNS = new QLabel(tr("DNS Server Name (optional)"), group);
  lblDNS->setBuddy(edtDNS);
  auto *lblSmartHost = new QLabel(tr("Mail server name"), group);
  lblSmartHost->setBuddy(edtSmartHost);
  edtSmartHost->setPlaceholderText(tr("smtp.example.com or smtp.example.com:587"));

  // The login of a submission server. Its password goes only over an encrypted connection.
  chkLogin = new QCheckBox(tr("My mail server requires a login"), group);
  chkLogin->setObjectName(QStringLiteral("chkLogin"));
  edtUserName = new QLineEdit(group);
  edtUserName->setObjectName(QStringLiteral("edtUserName"));
  edtPassword = new QLineEdit(group);
  edtPassword->setObjectName(QStringLiteral("edtPassword"));
  edtPassword->setEchoMode(QLineEdit::Password);
  auto *lblUserName = new QLabel(tr("User name"), group);
  lblUserName->setBuddy(edtUserName);
  auto *lblPassword = new QLabel(tr("Password"), group);
  lblPassword->setBuddy(edtPassword);
  lblLoginExplanation = new QLabel(tr("Without a port after the name, port 587 is used with a login and port 25 "
                                      "without. The password is sent only over an encrypted connection and is kept "
                                      "in the desktop's keyring (where none runs, in a file only you can read)."),
                                   group);
  lblLoginExplanation->setWordWrap(true);
  auto *login = new QGridLayout;
  login->addWidget(lblUserName, 0, 0);
  login->addWidget(edtUserName, 0, 1);
  login->addWidget(lblPassword, 1, 0);
  login->addWidget(edtPassword, 1, 1);

  // Column 0 holds only the two radio buttons and everything else sits in column 1, kept at least
  // 380 pixels wide so that the wrapped explanations have room; row 4 stays empty as a 12-pixel
  // gap between the two methods.
  auto *grid = new QGridLayout(group);
  grid->setColumnMinimumWidth(1, 380);
  grid->addWidget(rdoDNS, 0, 0);
  grid->addWidget(Label2, 0, 1);
  grid->addWidget(lblDNSExplanation, 1, 1);
  grid->addWidget(lblDNS, 2, 1);
  grid->addWidget(edtDNS, 3, 1);
  grid->setRowMinimumHeight(4, 12);
  grid->addWidget(rdoSmartHost, 5, 0);
  grid->addWidget(Label1, 5, 1);
  grid->addWidget(lblSmartHostExplanation, 6, 1);
  grid->addWidget(lblSmartHost, 7, 1);
  grid->addWidget(edtSmartHost, 8, 1);
  grid->addWidget(chkLogin, 9, 1);
  grid->addLayout(login, 10, 1);
  grid->addWidget(lblLoginExplanation, 11, 1);

  btnOK = new QPushButton(tr("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(true);
  btnCancel = new QPushButton(tr("Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  auto *buttons = new QDialogButtonBox(this);
  buttons->addButton(btnOK, QDialogButtonBox::AcceptRole);
  buttons->addButton(btnCancel, QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // clicked is sent only for the user's clicks, not for setChecked, so the code that checks
  // buttons itself (LoadSettings and the two Select methods) calls UpdateControls directly.
  connect(rdoDNS, &QRadioButton::clicked, this, &TfrmMailSettings::UpdateControls);
  connect(rdoSmartHost, &QRadioButton::clicked, this, &TfrmMailSettings::UpdateControls);
  connect(chkLogin, &QCheckBox::clicked, this, &TfrmMailSettings::UpdateControls);
  LoadSettings();
}

void TfrmMailSettings::LoadSettings() {
  edtDNS->setText(TMailSettings::NameServer());
  edtSmartHost->setText(TMailSettings::SmartHost());
  // Any stored option other than 0 means the smart host; SaveSettings writes back only 0 or 1.
  if (TMailSettings::UseOption() != 0)
    rdoSmartHost->setChecked(true);
  else
    rdoDNS->setChecked(true);
  const QString user = TMailSettings::SmartHostUser();
  chkLogin->setChecked(!user.isEmpty());
  edtUserName->setText(user);
  // The stored password is never put into the box.
  m_passwordStored = !user.isEmpty() && TMailSettings::HasSmartHostPassword();
  if (m_passwordStored) edtPassword->setPlaceholderText(tr("(stored; type to change)"));
  UpdateControls();
}

void TfrmMailSettings::setEditEnabled(QLineEdit *edit, bool enabled) {
  edit->setEnabled(enabled);
  QPalette p = edit->palette();
  // Besides disabling the box, its background takes the dialog's button colour while disabled and
  // its base colour while enabled, set for the disabled group as well, so a disabled box looks
  // greyed in any style.
  const QColor colour = enabled ? palette().color(QPalette::Active, QPalette::Base)
                                : palette().color(QPalette::Active, QPalette::Button);
  p.setColor(QPalette::Base, colour);
  p.setColor(QPalette::Disabled, QPalette::Base, colour);
  edit->setPalette(p);
}

void TfrmMailSettings::UpdateControls() {
  const bool smartHost = rdoSmartHost->isChecked();
  setEditEnabled(edtSmartHost, smartHost);
  setEditEnabled(edtDNS, !smartHost);
  chkLogin->setEnabled(smartHost);
  // The login boxes need both the smart host and the ticked login box; chkLogin keeps its tick
  // while disabled, so going back to the smart host brings the login boxes back as they were.
  setEditEnabled(edtUserName, smartHost && chkLogin->isChecked());
  setEditEnabled(edtPassword, smartHost && chkLogin->isChecked());
}



void TfrmMailSettings::SelectSmartHost() {
  rdoSmartHost->setChecked(true);
  rdoDNS->setChecked(false);
  UpdateControls();
}

void TfrmMailSettings::SelectDirectDelivery() {
  rdoDNS->setChecked(true);
  rdoSmartHost->setChecked(false);
  UpdateControls();
}

bool TfrmMailSettings::eventFilter(QObject *watched, QEvent *event) {
  // Only a left-button release on one of the two labels is consumed; every other event goes on to
  // QDialog.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
    if (watched == Label1) {
      SelectSmartHost();
      return true;
    }
    if (watched == Label2) {
      SelectDirectDelivery();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool TfrmMailSettings::SaveSettings(int result) {
  // Rejecting (Cancel, Escape, closing the window) skips all checks and writing and lets the
  // dialog close.
  if (result != QDialog::Accepted) return true;
  const bool login = chkLogin->isChecked();
  const QString user = edtUserName->text().trimmed();
  const QString password = edtPassword->text();
  if (login && user.isEmpty()) {
    QMessageBox::warning(this, windowTitle(), tr("Type the user name of the mail server's login."));
    edtUserName->setFocus();
    return false;
  }
  // An empty password box passes this check only when a password is already stored, for example
  // when only the user name is changed.
  if (login && password.isEmpty() && !m_passwordStored) {
    QMessageBox::warning(this, windowTitle(), tr("Type the password of the mail server's login."));
    edtPassword->setFocus();
    return false;
  }
  // The password before the settings file: the server reads it again when that file changes.
  QString error;
  // With the login unticked an empty user and no password are passed; with it ticked and the box
  // empty no password is passed either, so only a typed password is handed on. A failure shows the
  // reason given and keeps the dialog open.
  if (!TMailSettings::WriteSmartHostLogin(login ? user : QString(),
                                          login && !password.isEmpty() ? std::optional<QString>(password)
                                                                       : std::nullopt,
                                          &error)) {
    QMessageBox::critical(this, windowTitle(), error);
    return false;
  }
  // From here on a password counts as stored whenever the login is ticked, so if the settings file
  // below cannot be written, the dialog stays open with an empty password box and a second OK no
  // longer asks for it.
  edtPassword->clear();
  m_passwordStored = login;
  // Both names are passed as typed, without trimming, whichever method is chosen.
  if (TMailSettings::WriteDeliveryMethod(rdoDNS->isChecked() ? 0 : 1, edtDNS->text(), edtSmartHost->text()))
    return true;
  QMessageBox::critical(this, windowTitle(), tr("The mail server settings could not be saved."));
  return false;
}

void TfrmMailSettings::done(int result) {
  // When SaveSettings refuses, QDialog::done is not called, so the dialog stays open and exec does
  // not return yet.
  if (!SaveSettings(result)) return;
  QDialog::done(result);
}
