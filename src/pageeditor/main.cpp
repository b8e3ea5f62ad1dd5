// KelvoHTML: the page editor. "KelvoHTML [page file]".
#include "TfrmMain.h"
#include "TfrmMainIcons.h"
#include "ProgramFolder.h"
#include "WindowSystem.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <unistd.h>

namespace {

void PrintUsage(FILE *to) {
  std::fprintf(to, "Usage: KelvoHTML [PAGE]\n\n"
                   "Opens the page file in the HTML editor (a new, untitled page when none is given or the\n"
                   "file does not exist).\n\n"
                   "  --version   shows the version\n"
                   "  --help, -h  shows this text\n");
}

// The options of the command line: 0 or 2 when the program ends here, -1 when the editor starts.
int HandleOptions(int argc, char **argv) {
  if (argc < 2 || argv[1][0] != '-') return -1;
  const QByteArray option(argv[1]);
  if (option == "--help" || option == "-h") {
    PrintUsage(stdout);
    return 0;
  }
  if (option == "--version") {
    std::printf("KelvoHTML %s\n", KELVO_VERSION);
    return 0;
  }
  std::fprintf(stderr, "KelvoHTML: unknown option %s; see KelvoHTML --help.\n", argv[1]);
  return 2;
}

} // namespace

int main(int argc, char **argv) {
  if (const int done = HandleOptions(argc, argv); done >= 0) return done;
  if (!kelvo::WindowSystemAvailable()) {
    // The editor is a window: without a display it says how it can still be run.
    std::fprintf(stderr, "KelvoHTML needs a display for its window, and none was found (DISPLAY and\n"
                         "WAYLAND_DISPLAY are not set). Start it in a desktop session, or without a screen with\n"
                         "QT_QPA_PLATFORM=offscreen (for automated use).\n");
    return 1;
  }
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
    QDirIterator it(kelvo::ProgramFolder() + QStringLiteral("translations"), {QStringLiteral("*_zh_TW.qm")});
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
