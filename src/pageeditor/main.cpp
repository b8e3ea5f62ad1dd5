// KelvoHTML: the page editor. "KelvoHTML [page file]".
#include "TfrmMain.h"
#include "TfrmMainIcons.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <unistd.h>

int main(int argc, char **argv) {
  // Qt WebEngine shares OpenGL contexts with the windows. Its sandbox cannot start for the root user, where the
  // engine would otherwise refuse to run at all.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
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
