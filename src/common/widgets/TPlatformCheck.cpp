/*
 * Checks at start-up that the HTML engine can be used: its library must load and its helper
 * process must be found, otherwise the start-up message is written to `message`.
 */
#include "TPlatformCheck.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QLibraryInfo>

bool CheckHtmlEngine(QString *message) {
  // The previews and the page editor need Qt WebEngine: its library and its helper process.
  QLibrary engine("Qt6WebEngineCore", 6);
  const bool libraryLoads = engine.load();
  const QString helper = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/QtWebEngineProcess";
  // The helper counts as found either as an executable in Qt's library-executables folder or
  // whenever QTWEBENGINEPROCESS_PATH is set, whose target is not checked.
  const bool helperExists = QFileInfo(helper).isExecutable() ||
                            !qEnvironmentVariableIsEmpty("QTWEBENGINEPROCESS_PATH");
  if (libraryLoads && helperExists) return true;
  if (message) {
    // One version text fills both placeholders; with a null `message` only false is returned.
    const QString version = QStringLiteral("5.5");
    *message = QCoreApplication::translate(
                   "TfrmMain", "This application requires Internet Explorer %1 or above to be installed on your "
                               "system.\r\nPlease install IE %2 from your CD or visit Microsoft's web site for the "
                               "latest version.")
                   .arg(version, version);
  }
  return false;
}
