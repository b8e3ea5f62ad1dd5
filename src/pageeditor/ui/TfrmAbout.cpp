/*
 * Builds a small dialog with the application icon, name, version and an address label that behaves
 * as a link. An event filter catches mouse releases on that label and calls OpenLink, which hands
 * the address to the replaceable OpenUrl function and shows a warning when it reports failure.
 */
#include "TfrmAbout.h"

#include "TfrmMainIcons.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace kelvo::pageeditor {

TfrmAbout::TfrmAbout(QWidget *parent) : QDialog(parent) {
  setWindowTitle(tr("About"));
  setObjectName(QStringLiteral("frmAbout"));
  // This is the default opener. OpenUrl is a public member, so a caller can replace it after
  // construction, and then no browser is started.
  OpenUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
  auto *layout = new QGridLayout(this);
  auto *picture = new QLabel(this);
  picture->setPixmap(ApplicationIcon().pixmap(64, 64));
  layout->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
  auto *name = new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Kelvo HTML Editor")), this);
  layout->addWidget(name, 0, 1, 1, 2);
  layout->addWidget(new QLabel(tr("Version"), this), 1, 1);
  // The program's version, as the build stamps it into the program.
  lblVersion = new QLabel(QCoreApplication::applicationVersion(), this);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  layout->addWidget(lblVersion, 1, 2);
  lblLink = new QLabel(QStringLiteral("www.kelvo.example"), this);
  lblLink->setObjectName(QStringLiteral("lblLink"));
  lblLink->setStyleSheet(QStringLiteral("color: #0645ad; text-decoration: underline;"));
  lblLink->setCursor(Qt::PointingHandCursor);
  // Without this filter the label would only show text; eventFilter turns its mouse releases into
  // OpenLink calls.
  lblLink->installEventFilter(this);
  layout->addWidget(lblLink, 2, 1, 1, 2);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons, 3, 0, 1, 3);
}

void TfrmAbout::OpenLink() {
  if (!OpenUrl(QUrl(QStringLiteral("http://") + lblLink->text())))
    QMessageBox::warning(this, windowTitle(), tr("An error occurred while trying to execute your Internet Browser."));
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event) {
  // Only a release on the link label is consumed, since returning true stops further handling.
  // Every other event goes to the base dialog.
  if (watched == lblLink && event->type() == QEvent::MouseButtonRelease) {
    OpenLink();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace kelvo::pageeditor
