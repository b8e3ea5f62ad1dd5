/*
 * Collects a user name and password and runs TOrders::DownloadOrders synchronously inside
 * accept(). Progress comes in through TOrders signals. While that call runs, m_running is true and
 * the DownloadWaiting handler pumps the event loop. A Cancel click or a close request therefore
 * reaches reject() or closeEvent(), which ask TOrders to cancel instead of closing the dialog.
 * When the call returns, its message is shown in the status window and the dialog closes with
 * Accepted.
 */
#include "TfrmOrderDownload.h"

#include "TOrderDownload.h"
#include "TOrders.h"
#include "TfrmServerMsg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfrmOrderDownload::TfrmOrderDownload(std::shared_ptr<TOrders> orders, QWidget *parent)
    : QDialog(parent), m_orders(std::move(orders)) {
  setObjectName("frmOrderDownload");
  auto *form = new QFormLayout;
  edtUserName = new QLineEdit(this);
  edtUserName->setObjectName("edtUserName");
  edtPassword = new QLineEdit(this);
  edtPassword->setObjectName("edtPassword");
  edtPassword->setEchoMode(QLineEdit::Password);
  m_lblUserName = new QLabel(this);
  m_lblUserName->setBuddy(edtUserName);
  m_lblPassword = new QLabel(this);
  m_lblPassword->setBuddy(edtPassword);
  form->addRow(m_lblUserName, edtUserName);
  form->addRow(m_lblPassword, edtPassword);
  pbDownload = new QProgressBar(this);
  pbDownload->setObjectName("pbDownload");
  pbDownload->setTextVisible(false);
  // The bar starts at 0 of 1 so it shows empty; a range of 0 to 0 would make Qt show its busy
  // indicator instead.
  pbDownload->setRange(0, 1);
  pbDownload->setValue(0);
  lblProgress = new QLabel(this);
  lblProgress->setObjectName("lblProgress");
  btnOK = new QPushButton(this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = new QPushButton(this);
  btnCancel->setObjectName("btnCancel");
  connect(btnOK, &QPushButton::clicked, this, &TfrmOrderDownload::accept);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmOrderDownload::reject);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(pbDownload);
  layout->addWidget(lblProgress);
  layout->addLayout(buttons);
  setMinimumWidth(380);

  // Each progress report carries both done and total, so ShowProgress sets the bar's range every
  // time.
  connect(m_orders.get(), &TOrders::DownloadProgress, this, &TfrmOrderDownload::ShowProgress);
  // While the download waits for the server the window keeps repainting and takes its Cancel.
  connect(m_orders.get(), &TOrders::DownloadWaiting, this, [] { QApplication::processEvents(); });
  RetranslateUi();
}

void TfrmOrderDownload::setControlsEnabled(bool enabled) {
  edtUserName->setEnabled(enabled);
  edtPassword->setEnabled(enabled);
  btnOK->setEnabled(enabled);
}

void TfrmOrderDownload::ShowProgress(int done, int total) {
  pbDownload->setRange(0, total);
  pbDownload->setValue(done);
  // The label reads the bar back rather than the arguments, so text and bar agree; a total of 0
  // gives the range 0 to 0, Qt's busy indicator.
  lblProgress->setText(TOrderDownload::ProgressText(pbDownload->value(), pbDownload->maximum()));
}

void TfrmOrderDownload::accept() {
  // A second OK, which could arrive while events are pumped during the download, returns at once
  // instead of starting another download.
  if (m_running) return;
  m_running = true;
  setControlsEnabled(false);
  m_message = m_orders->DownloadOrders(edtUserName->text(), edtPassword->text());
  m_running = false;
  // The password is cleared as soon as the call returns; the controls stay disabled because the
  // dialog closes right after.
  edtPassword->clear();
  TfrmServerMsg::ShowText(m_message, this);
  QDialog::accept();
}

void TfrmOrderDownload::reject() {
  // During a download Cancel only asks TOrders to stop; the dialog stays open until accept()
  // finishes and closes it with Accepted.
  if (m_running) {
    m_orders->CancelDownload();
    return;
  }
  QDialog::reject();
}

void TfrmOrderDownload::closeEvent(QCloseEvent *event) {
  // The window's close button is handled like Cancel: the event is ignored, so the dialog outlives
  // the running download.
  if (m_running) {
    m_orders->CancelDownload();
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void TfrmOrderDownload::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmOrderDownload::RetranslateUi() {
  setWindowTitle(tr("Download Orders"));
  m_lblUserName->setText(tr("User Name"));
  m_lblPassword->setText(tr("Password"));
  btnOK->setText(tr("OK"));
  btnCancel->setText(tr("Cancel"));
}
