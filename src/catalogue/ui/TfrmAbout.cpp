/*
 * Builds the about dialog in code; all texts are filled in RetranslateUi, which runs once from the
 * constructor and again on each language change event. The support label holds a rich-text link
 * whose target is read from the user's registry settings, with a built-in default, and always
 * carries a mailto: prefix. Activating the link passes the address to OpenInBrowser. The version
 * shown is the application's version string, or a compiled-in default when that string is empty.
 */
#include "TfrmAbout.h"

#include "RegistryStore.h"
#include "TBrandPictures.h"
#include "TOpenInBrowser.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#ifndef KELVO_VERSION
// Used only when the build does not define the version; Version() still prefers the application's
// own version string.
#define KELVO_VERSION "4.2.0"
#endif

TfrmAbout::TfrmAbout(QWidget *parent) : QDialog(parent) {
  setObjectName("frmAbout");
  auto *layout = new QVBoxLayout(this);
  auto *picture = new QLabel(this);
  picture->setPixmap(TBrandPictures::Splash());
  layout->addWidget(picture);
  m_lblTitle = new QLabel(this);
  m_lblTitle->setStyleSheet("font-weight: bold; font-size: 13pt;");
  layout->addWidget(m_lblTitle);
  lblVersion = new QLabel(this);
  lblVersion->setObjectName("lblVersion");
  layout->addWidget(lblVersion);
  m_lblCopyright = new QLabel(this);
  layout->addWidget(m_lblCopyright);
  lblSupport = new QLabel(this);
  lblSupport->setObjectName("lblSupport");
  lblSupport->setTextFormat(Qt::RichText);
  // With browser interaction the link can be clicked and focused; since the label does not open
  // external links itself, the click reaches the linkActivated handler.
  lblSupport->setTextInteractionFlags(Qt::TextBrowserInteraction);
  connect(lblSupport, &QLabel::linkActivated, this, [this](const QString &link) { OpenInBrowser(link, this); });
  layout->addWidget(lblSupport);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  btnOK = new QPushButton(this);
  btnOK->setObjectName("btnOK");
  // As the default button, Enter closes the dialog.
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(btnOK);
  layout->addLayout(buttons);
  RetranslateUi();
}

QString TfrmAbout::SupportAddress() {
  // Read on every call, so a changed setting shows on the next retranslation.
  QString address = ReadRegistryValue(TRegistryRoot::CurrentUser, QStringLiteral("\\Software\\Kelvo\\TallyBrisk\\Settings"),
                                      QStringLiteral("SupportEmail"), TRegistryValueType::Text,
                                      QStringLiteral("support@kelvo.com"))
                        .toString();
  // The check ignores case, so "MAILTO:x" is kept as it is and no second prefix is added.
  if (!address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) address.prepend(QLatin1String("mailto:"));
  return address;
}

QString TfrmAbout::Version() {
  const QString v = QCoreApplication::applicationVersion();
  return v.isEmpty() ? QStringLiteral(KELVO_VERSION) : v;
}

void TfrmAbout::changeEvent(QEvent *event) {
  // Retranslates first, then hands the event to the base class as well.
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmAbout::RetranslateUi() {
  setWindowTitle(tr("About Kelvo"));
  m_lblTitle->setText(tr("Kelvo Tallyshop Brisk"));
  lblVersion->setText(tr("Version %1").arg(Version()));
  m_lblCopyright->setText(tr("Build and run your online shop from your desktop."));
  // Both the address and the caption are HTML-escaped, so a quote or < in either cannot break the
  // link markup.
  lblSupport->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(SupportAddress().toHtmlEscaped(),
                                                                  tr("Customer Support").toHtmlEscaped()));
  btnOK->setText(tr("OK"));
}
