#pragma once
// The pictures of the current product: adding a new picture (scaled into the large image and, when asked,
// the thumbnail), adding a picture already in the catalogue's "images" folder, renaming and removing.
//
// Several image rows may name one picture file (a picture added to several products with "Add Existing
// Product Image"): removing a row deletes the file only when no other row names it (TdmTables::
// IsImageFileShared), and renaming renames the file for every row that names it. Removing all pictures of a
// product that is deleted is the catalogue session's (TCatalogueSession::DeleteCurrentProduct). Inside the product window a TProductEditSession keeps the file changes
// with the rows (files of removed pictures go when the window's changes are kept); without one, a file is
// deleted at once.
#include "ResizeImageToFile.h"
#include "TProductImagesUi.h"

#include <QString>
#include <QStringList>

class TdmTables;
class TProductEditSession;
class TTallyshop_2;

class TProductImages {
public:
  // `catalogueFolder` ends with a separator; the pictures live in its "images" folder. The image table
  // shows the current product's rows (the tables module's detail view).
  TProductImages(TdmTables &tables, const QString &catalogueFolder, TProductImagesUi &ui,
                 TProductEditSession *session = nullptr);

  QString ImagesFolder() const { return imagesFolder_; }

  // "Add New Product Image": reads the picture, settles the large image's name (lower case, no spaces,
  // not taken), writes it scaled to the store's large-image setting and adds its row; then, when
  // `thumbnail` is set and the product has no thumbnail yet, the same for "sml_" + the picture's name with
  // the thumbnail setting. Returns the names of the files written (large image first); empty when nothing
  // was added (cancelled, or a message was shown).
  QStringList AddNewImage(const QString &picturePath, const TTallyshop_2 &store, bool thumbnail);
  // "Add Existing Product Image": a picture that is in the images folder already becomes a large image of
  // the product, under its own name, neither copied nor converted. False (after the message) when the
  // picture is elsewhere.
  bool AddExistingImage(const QString &picturePath);
  // "Rename Product Image": asks for the new name ("Rename File"), renames the file and every row naming it.
  bool RenameCurrentImage();
  // "Remove Product Image": asks, then removes the current row (and its file when no other row names it,
  // the tables module's rule; inside the window the file goes when the window's changes are kept).
  bool RemoveCurrentImage();

  // The number of image rows, of every product, that name `fileName` exactly.
  int RowsNaming(const QString &fileName) const;
  // Posts the current product when it is being added or edited, so its pictures get its identifier.
  // Raises kelvo::Abort (after the message) when it cannot be stored.
  void PostProduct();

private:
  // Writes one picture and adds its row; an empty text (after the message) when either fails.
  QString AddPicture(const QString &baseName, const QString &extension, const TSourcePicture &picture,
                     const TProductImage &settings, int imageType);
  bool RenameRows(const QString &from, const QString &to);

  TdmTables &tables_;
  QString imagesFolder_;
  TProductImagesUi &ui_;
  TProductEditSession *session_;
};
