/*
 * Builds a modal About dialog with a banner, a short description, the version and a support link,
 * and one OK button. All texts are set in RetranslateUi, both at construction and again on each
 * language change, so none of them is set in the constructor.
 */
#include "TfrmOrderAbout.h"

#include "TOrderManagerPictures.h"
#include "TOrderManagerSession.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmOrderAbout::TfrmOrderAbout(QWidget *parent) : QDialog(parent) {
  setObjectName("frmOrderAbout");
  auto *layout = new QVBoxLayout(this);
  m_lblBanner = new QLabel(this);
  m_lblBanner->setPixmap(TOrderManagerPictures::Banner(380));
  layout->addWidget(m_lblBanner);
  m_lblText = new QLabel(this);
  m_lblText->setWordWrap(true);
  layout->addWidget(m_lblText);
  lblVersion = new QLabel(this);
  lblVersion->setObjectName("lblVersion");
  layout->addWidget(lblVersion);
  lblSupport = new QLabel(this);
  lblSupport->setObjectName("lblSupport");
  lblSupport->setTextFormat(Qt::RichText);
  // Qt opens the support link itself when it is clicked; the dialog handles no link signal.
  lblSupport->setOpenExternalLinks(true);
  layout->addWidget(lblSupport);
  btnOK = new QPushButton(this);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  layout->addLayout(buttons);
  RetranslateUi();
}

void TfrmOrderAbout::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmOrderAbout::RetranslateUi() {
  setWindowTitle(tr("About"));
  m_lblText->setText(tr("Download your shop's orders, look after your customers and write to them."));
  // KELVO_VERSION must be a macro that expands to a string literal, because QStringLiteral
  // requires one.
  lblVersion->setText(tr("Version %1").arg(QStringLiteral(KELVO_VERSION)));
  const QString address = TOrderManagerSession::SupportAddress();
  // The address is HTML-escaped before it goes into the href, and the link text is translated.
  lblSupport->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), tr("Customer Support")));
  btnOK->setText(tr("OK"));
}
