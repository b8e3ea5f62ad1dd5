// KelvoHTML: the page editor. "KelvoHTML [page file]".
#include "TfrmMain.h"
#include "TfrmMainIcons.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KelvoHTML"));
  QApplication::setApplicationVersion(QStringLiteral(KELVO_VERSION));
  QApplication::setOrganizationName(QStringLiteral("Kelvo"));
  // The market's language when the desktop speaks Chinese: every "*_zh_TW.qm" beside the program.
  if (QLocale().name().startsWith(QStringLiteral("zh"))) {
    QDirIterator it(QCoreApplication::applicationDirPath() + QStringLiteral("/translations"), {QStringLiteral("*_zh_TW.qm")});
    while (it.hasNext()) {
      auto *t = new QTranslator(&app);
      if (t->load(it.next())) QCoreApplication::installTranslator(t);
    }
  }
  kelvo::pageeditor::TfrmMain window;
  QApplication::setWindowIcon(kelvo::pageeditor::ApplicationIcon());
  if (!window.OpenFromCommandLine(QCoreApplication::arguments())) return 1;
  window.show();
  return app.exec();
}
