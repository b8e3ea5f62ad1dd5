#include "DeleteProductImages.h"

#include "TMessageDlg.h"
#include "TdmTables.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {
QString say(const char *text) { return QCoreApplication::translate("DeleteProductImages", text); }
// The texts of this file, for the translation tools.
[[maybe_unused]] const char *const kTexts[] = {
    QT_TRANSLATE_NOOP("DeleteProductImages", "Are you sure you want to delete this image%1?"),
    QT_TRANSLATE_NOOP("DeleteProductImages", "Yes to &All"),
    QT_TRANSLATE_NOOP("DeleteProductImages", "There was an error deleting image. Please ensure"),
    QT_TRANSLATE_NOOP("DeleteProductImages", "that the image isn't being used or set to read only")};
} // namespace

void DeleteProductImages(TdmTables &tables, const QString &imagesFolder, QWidget *parent) {
  kelvo::Table &images = *tables.tblImages;
  if (!images.Active()) return;
  bool yesToAll = false;
  // Walk the product's image rows from the first; rows kept or refused stay behind.
  const QVector<qint64> rows = images.ViewRowIds();
  for (qint64 rowId : rows) {
    if (!images.GotoRowId(rowId)) continue;
    const QString fileName = images.Value("FileName").toString();
    bool remove = yesToAll;
    if (!remove) {
      QMessageBox box(QMessageBox::Question, QCoreApplication::translate("TMessageDlg", "Confirm"),
                      say("Are you sure you want to delete this image%1?").arg(" \"" + fileName + "\""),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll, parent);
      box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("TMessageDlg", "&Yes"));
      box.button(QMessageBox::No)->setText(QCoreApplication::translate("TMessageDlg", "&No"));
      box.button(QMessageBox::YesToAll)->setText(say("Yes to &All"));
      const int answer = box.exec();
      yesToAll = answer == QMessageBox::YesToAll;
      remove = answer == QMessageBox::Yes || yesToAll;
    }
    if (!remove) continue;
    // A bare file name only: a row that names another folder never deletes a file outside the image folder.
    const bool bare = !fileName.contains('/') && !fileName.contains('\\') && fileName != QLatin1String("..") &&
                      fileName != QLatin1String(".");
    const QString path = imagesFolder + fileName;
    if (bare && !fileName.isEmpty() && QFileInfo::exists(path) && !QFile::remove(path) && QFileInfo::exists(path)) {
      TMessageDlg::Warning(say("There was an error deleting image. Please ensure") + "\r\n" +
                               say("that the image isn't being used or set to read only"),
                           parent);
      continue;
    }
    images.Delete();
  }
}
