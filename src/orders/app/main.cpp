// TallyCustMngmt: the customer and order manager.
#include "TApp.h"
#include "TLanguages.h"
#include "TOrderCommands.h"
#include "TPlatformCheck.h"
#include "TTranslationLoader.h"
#include "TfrmOrderMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <unistd.h>

namespace {
bool isCommand(int argc, char **argv) { return argc > 1 && QByteArray(argv[1]).startsWith("--"); }
} // namespace

int main(int argc, char **argv) {
  if (isCommand(argc, argv) && QByteArray(argv[1]) == "--report") {
    // The PDF report is laid out with fonts: a GUI application object, on the offscreen platform when
    // there is no display (scripts and cron jobs).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName("TallyCustMngmt");
    TTranslationLoader::Apply(0);
    return RunOrderCommand(QCoreApplication::arguments());
  }
  if (isCommand(argc, argv)) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("TallyCustMngmt");
    TTranslationLoader::Apply(0);
    return RunOrderCommand(QCoreApplication::arguments());
  }

  // The order report uses Qt WebEngine, which shares OpenGL contexts with the windows.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // The web engine refuses its sandbox to root.
  if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QApplication app(argc, argv);
  QApplication::setApplicationName("TallyCustMngmt");
  QString message;
  if (!CheckHtmlEngine(&message)) {
    TTranslationLoader::Apply(kelvo::DefaultLanguage().lcid);
    QMessageBox::information(nullptr, QApplication::translate("TfrmOrderMain", "Kelvo Customer Management"), message);
    return 1;
  }
  TApp orderModel;
  TfrmOrderMain window(orderModel);
  window.show();
  if (!window.Start(QApplication::arguments().mid(1))) return 1;
  return app.exec();
}
