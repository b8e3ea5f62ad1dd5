#pragma once
// The order manager's help pages: HTML pages in the program folder's "help/ENU/CustomerManagement/" (English)
// or "help/CHT/CustomerManagement/" (Chinese Traditional), opened in the web browser.
#include <QString>

class QWidget;

class TOrderManagerHelp {
public:
  // Chooses the help folder for the user-interface language.
  static void SetLanguage(int lcid);
  static QString ContentsFile();
  // Opens the contents in the browser; false (after the warning) when the browser could not be started.
  static bool ShowContents(QWidget *parent);
  // Opens an address in the browser; warns "An error occurred while trying to execute your Internet
  // Browser." when that fails.
  static bool OpenAddress(const QString &address, QWidget *parent);
};
