/*
 * Hands an address to the desktop's URL handler and shows a warning box over the given widget when
 * that fails.
 */
#include "TOpenInBrowser.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

bool OpenInBrowser(const QString &address, QWidget *parent) {
  // fromUserInput also accepts local paths and bare host names; an invalid result skips the open
  // and goes straight to the warning.
  const QUrl url = QUrl::fromUserInput(address);
  if (url.isValid() && QDesktopServices::openUrl(url)) return true;
  QMessageBox::warning(parent, QCoreApplication::applicationName(),
                       QCoreApplication::translate("TfrmMain",
                                                   "An error occurred while trying to execute your Internet Browser."));
  return false;
}
