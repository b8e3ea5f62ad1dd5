/*
 * Shows a read-only text in a modal dialog with a single OK button. ShowText builds one on the
 * stack, fills it, centres it on its screen and runs it until OK closes it.
 */
#include "TfrmServerMsg.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TfrmServerMsg::TfrmServerMsg(QWidget *parent) : QDialog(parent) {
  setObjectName("frmServerMsg");
  memText = new QPlainTextEdit(this);
  memText->setObjectName("memText");
  memText->setReadOnly(true);
  btnOK = new QPushButton(this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(memText);
  layout->addLayout(buttons);
  resize(460, 260);
  RetranslateUi();
}

void TfrmServerMsg::SetText(const QString &text) {
  QString t = text;
  // Windows line ends become single newlines, so "a\r\nb" shows as two lines; a lone carriage
  // return is left as it is.
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  memText->setPlainText(t);
}

QString TfrmServerMsg::Text() const { return memText->toPlainText(); }

void TfrmServerMsg::ShowText(const QString &text, QWidget *parent) {
  TfrmServerMsg window(parent);
  window.SetText(text);
  // Centred in the dialog's screen area; without a screen the dialog keeps its default position.
  if (QScreen *screen = window.screen()) window.move(screen->availableGeometry().center() - window.rect().center());
  window.exec();
}

void TfrmServerMsg::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmServerMsg::RetranslateUi() {
  setWindowTitle(tr("Status"));
  btnOK->setText(tr("OK"));
}
