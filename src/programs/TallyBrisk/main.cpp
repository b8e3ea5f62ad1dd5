// TallyBrisk: the catalogue builder.
#include "THeadlessCommands.h"
#include "TPlatformCheck.h"
#include "TLanguages.h"
#include "TTranslationLoader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <unistd.h>
#include <QGuiApplication>
#include <QMessageBox>

#ifdef HAVE_KELVO_CATALOGUE_UI
#include "TfrmMain.h"
#endif
#ifdef HAVE_KELVO_ADMIN_UI
#include "TfrmAdmin.h"
#endif
#ifdef HAVE_KELVO_IMPORT_UI
#include "TfrmImport.h"
#endif
#ifdef HAVE_KELVO_SITEGEN_UI
#include "TCatalogueWindows.h"
#include "TfrmBuildWebsite.h"
#endif
#if defined(HAVE_KELVO_CATALOGUE_UI) && defined(HAVE_KELVO_EDITORS_UI)
#include "TCatalogueWindows.h"
#include "TfrmProducts.h"
#endif

namespace {
bool isHeadless(int argc, char **argv) { return argc > 1 && QByteArray(argv[1]).startsWith("--"); }
} // namespace

int main(int argc, char **argv) {
  if (isHeadless(argc, argv)) {
    // Headless commands draw (navigation buttons) but never show a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
      const QByteArray runtime = QDir::tempPath().toUtf8() + "/runtime-" + QByteArray::number(getuid());
      QDir().mkpath(QString::fromUtf8(runtime));
      QFile::setPermissions(QString::fromUtf8(runtime), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      qputenv("XDG_RUNTIME_DIR", runtime);
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("TallyBrisk");
    TTranslationLoader::Apply(0);
    return RunHeadlessCommand(QGuiApplication::arguments());
  }

  // The previews use Qt WebEngine, which shares OpenGL contexts with the windows.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QApplication::setApplicationName("TallyBrisk");
  // The window caption carries the program's title itself; a display name would be appended to it again.
  const QString title = QStringLiteral("Kelvo Tallyshop Brisk");
  TTranslationLoader::Apply(kelvo::DefaultLanguage().lcid);
  QString message;
  if (!CheckHtmlEngine(&message)) {
    QMessageBox::information(nullptr, title, message);
    return 1;
  }
#ifdef HAVE_KELVO_ADMIN_UI
  // The catalogue window's "Administration" command opens the Administration window.
  RegisterAdministrationWindow();
#endif
#ifdef HAVE_KELVO_IMPORT_UI
  // The catalogue window's Import commands open the "Import Data" wizard.
  RegisterImportWindows();
#endif
#ifdef HAVE_KELVO_SITEGEN_UI
  // "Build Web Site" opens the build window.
  TCatalogueWindows::BuildWebSite = &TfrmBuildWebsite::Execute;
#endif
#if defined(HAVE_KELVO_CATALOGUE_UI) && defined(HAVE_KELVO_EDITORS_UI)
  // "Add" and "Modify" open the product window.
  TCatalogueWindows::ProductEditor = TfrmProducts::EditCatalogueProduct;
#endif
#ifdef HAVE_KELVO_CATALOGUE_UI
  TfrmMain window;
  window.show();
  window.Start(QApplication::arguments().mid(1));
  return app.exec();
#else
  QMessageBox::information(nullptr, title,
                           QApplication::translate("TfrmMain", "The catalogue window is not part of this build."));
  return 1;
#endif
}
