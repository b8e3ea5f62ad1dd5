#include "DeleteProductImages.h"

#include "TProductImages.h"
#include "TProductImagesDialogs.h"

#include <QCoreApplication>

namespace {
// The texts the questions use, for the translation tools.
[[maybe_unused]] const char *const kTexts[] = {QT_TRANSLATE_NOOP("DeleteProductImages", "Yes to &All")};
} // namespace

void DeleteProductImages(TdmTables &tables, const QString &imagesFolder, QWidget *parent) {
  TProductImagesDialogs dialogs(parent);
  // The images folder lies directly in the catalogue folder.
  QString catalogueFolder = imagesFolder;
  while (catalogueFolder.endsWith(QLatin1Char('/'))) catalogueFolder.chop(1);
  catalogueFolder.chop(QStringLiteral("images").size());
  TProductImages(tables, catalogueFolder, dialogs).DeleteProductImages();
}
