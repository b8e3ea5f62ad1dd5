/*
 * Builds the path of the help contents page under the program folder, in a language subfolder that
 * SetLanguage picks, and opens that page or any address with the desktop's URL handler, warning
 * the user when the open fails.
 */
#include "TOrderManagerHelp.h"

#include "ProgramFolder.h"
#include "TLanguages.h"
#include "TMessageDlg.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
// The folder name is held in a function-local static, so it is "ENU" until SetLanguage is first
// called.
QString &helpFolder() {
  static QString folder = QStringLiteral("ENU");
  return folder;
}
} // namespace

void TOrderManagerHelp::SetLanguage(int lcid) {
  // Only the lcid equal to kelvo::DefaultLanguage().lcid picks "CHT"; every other lcid falls back
  // to "ENU".
  helpFolder() = lcid == kelvo::DefaultLanguage().lcid ? QStringLiteral("CHT") : QStringLiteral("ENU");
}

QString TOrderManagerHelp::ContentsFile() {
  return kelvo::ProgramFolder() + "help/" + helpFolder() + "/CustomerManagement/index.html";
}

bool TOrderManagerHelp::OpenAddress(const QString &address, QWidget *parent) {
  const QUrl url = QUrl::fromUserInput(address);
  if (url.isValid() && QDesktopServices::openUrl(url)) return true;
  TMessageDlg::Warning(
      QCoreApplication::translate("TfrmMain", "An error occurred while trying to execute your Internet Browser."),
      parent);
  return false;
}

bool TOrderManagerHelp::ShowContents(QWidget *parent) {
  const QString file = ContentsFile();
  // A missing contents file returns false without any warning; only a failed open warns.
  if (!QFileInfo::exists(file)) return false;
  return OpenAddress(QUrl::fromLocalFile(file).toString(), parent);
}
