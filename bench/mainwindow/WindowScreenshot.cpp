// Opens a catalogue in the catalogue window, shows one of its product categories, and saves a picture of
// the window.
//   kelvo_window_screenshot CATALOGUE.tally OUT.png [LCID [CATEGORY]]
#include "ProgramFolder.h"
#include "TCategoryTreeModel.h"
#include "TfrmMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QTableView>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: kelvo_window_screenshot CATALOGUE.tally OUT.png [LCID [CATEGORY]]\n");
    return 2;
  }
  // The built program folder holds the translations and help; a copy of it beside this tool is used first.
  const QString beside = QCoreApplication::applicationDirPath() + "/../bin/";
  kelvo::SetProgramFolder(QFileInfo::exists(beside + "translations") ? beside : QStringLiteral(KELVO_BIN_DIR) + "/");
  TfrmMain window;
  window.resize(1180, 720);
  window.show();
  if (!window.OpenCatalogueFromFile(QFileInfo(args[1]).absoluteFilePath())) return 1;
  if (args.size() > 3) window.ApplyLanguage(args[3].toInt());
  window.ExpandAllCategories();
  const QString category = args.size() > 4 ? args[4] : QStringLiteral("Oolong");
  TCategoryTreeModel *model = window.CategoryModel();
  for (int id : model->PreOrderCategoryIDs())
    if (model->IndexOfCategory(id).data().toString() == category) window.SelectCategory(id);
  window.grdProducts->selectRow(0);
  QTimer::singleShot(400, &app, [&] {
    const bool saved = window.grab().save(args[2]);
    std::printf("%s\n", saved ? qPrintable(args[2]) : "could not save the picture");
    window.Session().ReleaseCatalogue(false);
    app.exit(saved ? 0 : 1);
  });
  return app.exec();
}
