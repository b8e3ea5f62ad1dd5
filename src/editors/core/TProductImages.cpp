/*
 * Carries out the product window's picture commands on the image table and the catalogue's images
 * folder, keeping the two in step: each file written or renamed is matched by row changes, and
 * when the row change is refused the file change is undone. New pictures are read once, named
 * through TFileNames::MakeUniqueFileName, then written and given a row in AddPicture; renaming
 * moves the file first and then every row naming it through RenameRows. When a TProductEditSession
 * is given, created, renamed and removed files are reported to it so its Commit or Rollback can
 * follow the rows. All questions and messages go through the TProductImagesUi reference.
 */
#include "TProductImages.h"

#include "ResizeImageToFile.h"
#include "TFileNames.h"
#include "TImageScaler.h"
#include "TProductEditSession.h"
#include "TTallyshop_2.h"
#include "TdmTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using kelvo::Abort;
using kelvo::DataSetState;
using kelvo::MessageKind;
using kelvo::Table;
using kelvo::TableError;
using kelvo::TableFilter;

namespace {

// All messages of this file share the translation context "TProductImages".
QString tr(const char *text) { return QCoreApplication::translate("TProductImages", text); }

// A row's file name that stays inside the images folder.
bool IsBareName(const QString &name) {
  // Rejects empty names, names with either separator, and the "." and ".." entries, so
  // imagesFolder_ + name stays inside the folder; e.g. "a/b.jpg" and ".." fail, "b.jpg" passes.
  return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
         name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace

TProductImages::TProductImages(TdmTables &tables, const QString &catalogueFolder, TProductImagesUi &ui,
                               TProductEditSession *session)
    : tables_(tables), imagesFolder_(catalogueFolder + QStringLiteral("images/")), ui_(ui), session_(session) {}

int TProductImages::RowsNaming(const QString &fileName) const {
  Table *images = tables_.tblImages;
  // An inactive table or an empty name counts zero without querying.
  if (!images->Active() || fileName.isEmpty()) return 0;
  return int(images->Query(TableFilter::Equals("FileName", fileName)).size());
}

void TProductImages::PostProduct() {
  Table &products = *tables_.tblProducts;
  if (products.State() != DataSetState::Edit && products.State() != DataSetState::Insert) return;
  try {
    products.Post();
  } catch (const TableError &e) {
    ui_.ShowMessage(e.Kind(), e.Message());
    throw Abort();
  }
}

QString TProductImages::AddPicture(const QString &baseName, const QString &extension, const TSourcePicture &picture,
                                   const TProductImage &settings, int imageType) {
  QString error;
  // The returned path is the file actually written and is what gets journaled and removed; the row
  // stores baseName + extension.
  const QString path = ResizeImageToFile(picture, settings, imagesFolder_ + baseName, &error);
  if (path.isEmpty()) {
    ui_.ShowMessage(MessageKind::Error, error);
    return {};
  }
  // The file is journaled before its row is tried, so the session knows of it whatever happens to
  // the row.
  if (session_) session_->FileCreated(path);
  QString fileName = baseName + extension;
  Table &images = *tables_.tblImages;
  try {
    images.Append();
    images.SetValue("FileName", fileName);
    images.SetValue("ImageType", imageType);
    images.Post();
  } catch (const TableError &e) {
    ui_.ShowMessage(e.Kind(), e.Message());
    fileName.clear();
  } catch (const Abort &) {
    fileName.clear(); // the rules showed their message ("This image already exists!")
  }
  if (fileName.isEmpty()) {
    // The row was refused: the picture written for it goes again.
    if (images.State() != DataSetState::Browse) images.Cancel();
    // The file is deleted only when no row names it, so a file a row still uses is never removed
    // here.
    if (RowsNaming(baseName + extension) == 0) QFile::remove(path);
  }
  return fileName;
}

QStringList TProductImages::AddNewImage(const QString &picturePath, const TTallyshop_2 &store, bool thumbnail) {
  // An Abort from PostProduct leaves this method before any folder or file is touched.
  PostProduct();
  if (!QDir().mkpath(imagesFolder_)) {
    ui_.ShowMessage(MessageKind::Error, tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(imagesFolder_)));
    return {};
  }
  const TProductImage *large = store.LargeImage();
  const TProductImage *small = store.ThumbnailImage();
  // Without a usable large-image format nothing is written, not even the thumbnail.
  if (!large || large->FileFormat() == TImageFileFormat::Unsupported) {
    ui_.ShowMessage(MessageKind::Warning, tr("The store's large images have no picture format. Choose JPG or GIF "
                                             "in the image settings of the Administration window."));
    return {};
  }
  // The thumbnail is made only when asked for, configured with a supported format, and
  // LastImageIsThumbnail is false.
  const bool makeThumbnail = thumbnail && small && small->FileFormat() != TImageFileFormat::Unsupported &&
                             !tables_.LastImageIsThumbnail();
  // The picture is read once, at the smallest scale that still serves both pictures made from it.
  QSize largest;
  const QSize full = TPictureFile::ReadSize(picturePath);
  // When the size cannot be read, largest stays an invalid QSize and is passed to Read as it is.
  if (full.isValid()) {
    // expandedTo keeps the larger width and the larger height of the two targets; e.g. 400x300 and
    // 300x350 give 400x350.
    largest = TImageScaler::TargetSize(full, large->Width(), large->Height(), large->KeepAspectRato());
    if (makeThumbnail)
      largest = largest.expandedTo(
          TImageScaler::TargetSize(full, small->Width(), small->Height(), small->KeepAspectRato()));
  }
  QString error;
  const TSourcePicture picture = TPictureFile::Read(picturePath, largest, &error);
  if (picture.IsNull()) {
    ui_.ShowMessage(MessageKind::Error, error);
    return {};
  }

  const auto ask = [this](const QString &caption, const QString &prompt, QString &name) {
    return ui_.AskText(caption, prompt, name);
  };
  const auto named = [this](const QString &fileName) { return tables_.IsImageFileShared(fileName, -1); };
  // completeBaseName drops only the last suffix; e.g. "Red.Shoe.JPG" gives "red.shoe".
  const QString pictureName = QFileInfo(picturePath).completeBaseName().toLower();
  QStringList written;
  QString name = pictureName;
  // The extension comes from the store's large-image format, not from the source file.
  const QString extension = ImageExtension(large->FileFormat());
  // When no name is settled, nothing is written and the empty list is returned.
  if (!TFileNames::MakeUniqueFileName(imagesFolder_, name, extension, true, true, ask, named)) return written;
  const QString largeFile = AddPicture(name, extension, picture, *large, 0);
  if (largeFile.isEmpty()) return written;
  written << largeFile;

  // Checked again because the large image's row has been added since makeThumbnail was computed.
  if (makeThumbnail && !tables_.LastImageIsThumbnail()) {
    // Built from the picture's own name, not from `name`, which the uniqueness step may have
    // changed.
    QString smallName = QStringLiteral("sml_") + pictureName;
    const QString smallExtension = ImageExtension(small->FileFormat());
    if (TFileNames::MakeUniqueFileName(imagesFolder_, smallName, smallExtension, true, true, ask, named)) {
      const QString smallFile = AddPicture(smallName, smallExtension, picture, *small, 1);
      // A failed thumbnail keeps the large image, so the list then holds one name.
      if (!smallFile.isEmpty()) written << smallFile;
    }
  }
  return written;
}

bool TProductImages::AddExistingImage(const QString &picturePath) {
  PostProduct();
  QDir().mkpath(imagesFolder_);
  const QFileInfo chosen(picturePath);
  // The picture must lie in this catalogue's images folder (the same folder, however the path is written).
  if (!chosen.isFile() || chosen.absoluteDir().canonicalPath() != QDir(imagesFolder_).canonicalPath()) {
    ui_.ShowMessage(MessageKind::Error, tr("An image outside your resource folder has been selected.") +
                                            QStringLiteral("\r\n") + tr("Only images inside this folder can be selected."));
    return false;
  }
  // Only the size is read, to make sure the file is a picture; it is neither copied nor converted.
  if (!TPictureFile::ReadSize(picturePath).isValid()) {
    ui_.ShowMessage(MessageKind::Error,
                    tr("The picture %1 cannot be read.").arg(QDir::toNativeSeparators(picturePath)));
    return false;
  }
  Table &images = *tables_.tblImages;
  try {
    images.Append();
    images.SetValue("FileName", chosen.fileName());
    images.SetValue("ImageType", 0);
    images.Post();
  } catch (...) {
    if (images.State() != DataSetState::Browse) images.Cancel();
    throw;
  }
  return true;
}

// Renames every image row of any product from `from` to `to` under a filter on the old name: each
// posted row leaves the filtered view, so First keeps reaching the next one until the view is
// empty. The ids of renamed rows are recorded so that, on failure, exactly those rows get `from`
// back; a failure of that restore is swallowed. The caller's filter, current row and controls are
// restored on every path, and false is returned after a refused post.
bool TProductImages::RenameRows(const QString &from, const QString &to) {
  Table &images = *tables_.tblImages;
  const qint64 current = images.RowId();
  const TableFilter savedFilter = images.Filter();
  const bool savedOn = images.Filtered();
  QList<qint64> renamed;
  bool ok = true;
  images.DisableControls();
  try {
    // Every row naming the file, of whichever product.
    images.ApplyFilter(TableFilter::Equals("FileName", from), true);
    while (!images.IsEmpty()) {
      images.First();
      renamed << images.RowId();
      images.Edit();
      images.SetValue("FileName", to);
      images.Post(); // the row leaves this view
    }
  } catch (const TableError &e) {
    ok = false;
    if (images.State() != DataSetState::Browse) images.Cancel();
    ui_.ShowMessage(e.Kind(), e.Message());
  } catch (const Abort &) {
    ok = false;
    if (images.State() != DataSetState::Browse) images.Cancel();
  }
  if (!ok && !renamed.isEmpty()) {
    // Back to the old name, so no row names a file that is not there.
    try {
      // Filtering on the new name finds the renamed rows again; GotoRowId skips any that cannot be
      // reached.
      images.ApplyFilter(TableFilter::Equals("FileName", to), true);
      for (qint64 id : renamed) {
        if (!images.GotoRowId(id)) continue;
        images.Edit();
        images.SetValue("FileName", from);
        images.Post();
      }
    } catch (...) {
      if (images.State() != DataSetState::Browse) images.Cancel();
    }
  }
  images.ApplyFilter(savedFilter, savedOn);
  images.GotoRowId(current);
  images.EnableControls();
  return ok;
}

bool TProductImages::RenameCurrentImage() {
  Table &images = *tables_.tblImages;
  // An inactive or empty table has no image to rename.
  if (!images.Active() || images.IsEmpty()) return false;
  images.CheckBrowseMode();
  const QString from = images.Value("FileName").toString();
  const QFileInfo info(from);
  // E.g. "shoe.jpg" gives extension ".jpg" and name "shoe"; "shoe" gives no extension and the name
  // "shoe".
  const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
  QString name = from.left(from.size() - extension.size());
  if (!ui_.AskText(tr("Rename File"), tr("New Name"), name)) return false;
  // Lower-cased like the names of new pictures.
  name = name.toLower();
  const auto ask = [this](const QString &caption, const QString &prompt, QString &answer) {
    return ui_.AskText(caption, prompt, answer);
  };
  const auto named = [this](const QString &fileName) { return tables_.IsImageFileShared(fileName, -1); };
  if (!TFileNames::MakeUniqueFileName(imagesFolder_, name, extension, true, true, ask, named)) return false;
  const QString to = name + extension;
  // The file is renamed before the rows, and a stored name that could leave the folder is refused
  // as a rename error.
  if (!IsBareName(from) || !TFileNames::RenameWithoutReplacing(imagesFolder_ + from, imagesFolder_ + to)) {
    ui_.ShowMessage(MessageKind::Error, tr("There was an error renaming file"));
    return false;
  }
  if (!RenameRows(from, to)) {
    // When the rows cannot follow, the file gets its old name back so that file and rows agree
    // again.
    TFileNames::RenameWithoutReplacing(imagesFolder_ + to, imagesFolder_ + from);
    ui_.ShowMessage(MessageKind::Error, tr("There was an error renaming file"));
    return false;
  }
  // Journaled only after both the file and the rows were renamed, so Rollback undoes only a
  // completed rename.
  if (session_) session_->FileRenamed(imagesFolder_ + from, imagesFolder_ + to);
  return true;
}

bool TProductImages::RemoveCurrentImage() {
  Table &images = *tables_.tblImages;
  if (!images.Active() || images.IsEmpty()) return false;
  images.CheckBrowseMode();
  const QString name = images.Value("FileName").toString();
  if (!ui_.Confirm(tr("Are you sure you want to delete this image%1?").arg(QStringLiteral(" \"") + name + '"')))
    return false;
  // Without a session the tables module removes the row and, by its own rule, the file at once.
  if (!session_) return tables_.DeleteCurrentImage();
  // Inside the product window the file goes when the window's changes are kept, and only if no other row
  // names it then; it must be deletable by then.
  const QString path = imagesFolder_ + name;
  // Passing the row's own id asks about the other rows; only an unshared, existing file with a
  // bare name is journaled for deletion at Commit.
  if (IsBareName(name) && !tables_.IsImageFileShared(name, images.RowId()) && QFileInfo::exists(path)) {
    // A read-only folder stops the removal here, before the row is touched, because the file is
    // deleted only after Commit.
    if (!QFileInfo(imagesFolder_).isWritable()) {
      ui_.ShowMessage(MessageKind::Warning, tr("There was an error deleting image. Please ensure") +
                                                QStringLiteral("\r\n") +
                                                tr("that the image isn't being used or set to read only"));
      return false;
    }
    session_->FileRemoved(path);
  }
  // The row goes even when its file was not journaled (shared, missing or with an unsafe name);
  // that file then stays.
  images.Delete();
  return true;
}
