#include "TfrmMailSettings.h"

#include "TMailSettings.h"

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
  for (QLabel *label : {Label1, Label2}) {
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
  }

  QString direct = tr("This method will allow you to send mail without specifing a mail server name. ");
  if (wording == TWording::MailServer)
    direct += QStringLiteral("\n") + tr("Windows 95 users will need to specify a DNS server name in the box below.");
  direct += QStringLiteral("\n\n") + tr("Windows 98, ME, NT and 2000 users do not need to specify a DNS server name "
                                        "unless there are problems sending email.");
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

  connect(rdoDNS, &QRadioButton::clicked, this, &TfrmMailSettings::rdoDNSClick);
  connect(rdoSmartHost, &QRadioButton::clicked, this, &TfrmMailSettings::rdoSmartHostClick);
  FormCreate();
}

void TfrmMailSettings::FormCreate() {
  edtDNS->setText(TMailSettings::NameServer());
  edtSmartHost->setText(TMailSettings::SmartHost());
  if (TMailSettings::UseOption() != 0)
    rdoSmartHost->setChecked(true);
  else
    rdoDNS->setChecked(true);
  UpdateControls();
}

void TfrmMailSettings::setEditEnabled(QLineEdit *edit, bool enabled) {
  edit->setEnabled(enabled);
  QPalette p = edit->palette();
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
}

void TfrmMailSettings::rdoDNSClick() { UpdateControls(); }
void TfrmMailSettings::rdoSmartHostClick() { UpdateControls(); }

void TfrmMailSettings::Label1Click() {
  rdoSmartHost->setChecked(true);
  rdoDNS->setChecked(false);
  UpdateControls();
}

void TfrmMailSettings::Label2Click() {
  rdoDNS->setChecked(true);
  rdoSmartHost->setChecked(false);
  UpdateControls();
}

bool TfrmMailSettings::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
    if (watched == Label1) {
      Label1Click();
      return true;
    }
    if (watched == Label2) {
      Label2Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool TfrmMailSettings::FormClose(int result) {
  if (result != QDialog::Accepted) return true;
  if (TMailSettings::WriteDeliveryMethod(rdoDNS->isChecked() ? 0 : 1, edtDNS->text(), edtSmartHost->text()))
    return true;
  QMessageBox::critical(this, windowTitle(), tr("The mail server settings could not be saved."));
  return false;
}

void TfrmMailSettings::done(int result) {
  if (!FormClose(result)) return;
  QDialog::done(result);
}
