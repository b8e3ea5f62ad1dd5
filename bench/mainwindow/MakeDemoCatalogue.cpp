// Writes the demo catalogue (or a synthetic one) through the catalogue core.
//   kelvo_make_demo FOLDER                         the demo shop "Demo.tally" in FOLDER (must be empty)
//   kelvo_make_demo FOLDER CATEGORIES PRODUCTS     a synthetic catalogue "Synthetic.tally"
#include "ProgramFolder.h"
#include "TDemoCatalogueBuilder.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2 && args.size() != 4) {
    std::fprintf(stderr, "usage: kelvo_make_demo FOLDER [CATEGORIES PRODUCTS-PER-CATEGORY]\n");
    return 2;
  }
  kelvo::SetProgramFolder(QStringLiteral(KELVO_BIN_DIR));
  const QString folder = QDir(args[1]).absolutePath();
  if (QDir(folder).exists() && !QDir(folder).isEmpty()) {
    std::fprintf(stderr, "%s is not empty\n", qPrintable(folder));
    return 2;
  }
  TDemoCatalogueBuilder builder;
  const bool ok = args.size() == 2 ? builder.BuildDemo(folder)
                                   : builder.BuildSynthetic(folder, args[2].toInt(), args[3].toInt());
  if (!ok) return 1;
  std::printf("%s\n", qPrintable(folder));
  return 0;
}
