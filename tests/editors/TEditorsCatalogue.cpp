/*
 * Builds a real catalogue in a temporary folder for the editors' tests and wraps it in small
 * helpers. The constructor creates the session over its own tables, with this object as its
 * interface for questions and messages, then creates the catalogue and adds one category. If
 * creation fails, the folder and file stay empty and the session is not open. Product and
 * image-setting helpers write through the open tables and session. Rows and ImageRows read the
 * table files through a separate query, so they also see what another process wrote. The
 * destructor releases the catalogue only if it is still open, so a test may release it earlier.
 */
#include "TEditorsCatalogue.h"

#include "TCatalogueFiles.h"
#include "TProductImage.h"
#include "TTallyshop_2.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>

namespace kelvo::test {

TEditorsCatalogue::TEditorsCatalogue(const QString &name) {
  // The session is created first because it needs the tables and this object before any catalogue
  // exists.
  m_session = std::make_unique<TCatalogueSession>(m_tables, *this);
  const QString folder = MakeTempFolder(name);
  if (!m_session->CreateCatalogue(folder, name, 3081)) return;
  m_folder = m_session->CatalogueFolder();
  m_file = m_session->CatalogueFile();
  kelvo::Table &c = *m_tables.tblCategories;
  c.Append();
  c.SetValue("CatName", QStringLiteral("Shirts"));
  c.SetValue("NodeType", 0);
  c.Post();
}

TEditorsCatalogue::~TEditorsCatalogue() {
  if (m_session->IsOpen()) m_session->ReleaseCatalogue(false);
}

TTallyshop_2 &TEditorsCatalogue::Store() { return *m_session->Store(); }
QString TEditorsCatalogue::Folder() const { return m_folder; }
QString TEditorsCatalogue::File() const { return m_file; }
QString TEditorsCatalogue::Images() const { return Folder() + QStringLiteral("images/"); }
QString TEditorsCatalogue::Db(const QString &file) const { return Folder() + QStringLiteral("wwwDB/") + file; }

int TEditorsCatalogue::AddProduct(const QString &name) {
  kelvo::Table &p = *m_tables.tblProducts;
  p.Append();
  p.SetValue("ProductName", name);
  p.Post();
  // The id is read from the row just posted and narrowed to int.
  return int(p.Value("ProductID").toLongLong());
}

void TEditorsCatalogue::SelectProduct(int productId) { m_tables.tblProducts->Locate("ProductID", productId); }

void TEditorsCatalogue::SetImageSettings(QSize large, QSize thumbnail, bool keepAspect, int thickness, bool gif) {
  // Both the large and the thumbnail settings get the same aspect, border and format; only their
  // sizes differ.
  for (auto [image, size] : {std::pair{Store().LargeImage(), large}, std::pair{Store().ThumbnailImage(), thumbnail}}) {
    image->SetWidth(size.width());
    image->SetHeight(size.height());
    image->SetKeepAspectRato(keepAspect);
    image->SetThicknessBorder(thickness);
    image->SetFileFormat(gif ? TImageFileFormat::GIF : TImageFileFormat::JPG);
  }
  // Saving writes the settings into the catalogue file, so a program that opens the file later
  // sees them.
  m_session->SaveCatalogue();
}

QList<QStringList> TEditorsCatalogue::Rows(const QString &file, const QString &sql) const {
  return QueryFile(Db(file), sql);
}

QStringList TEditorsCatalogue::ImageRows() const {
  QStringList out;
  // The cast makes each type print as a plain number, so a row reads like "5:0:kettle.jpg".
  for (const QStringList &r : Rows("images.db", "SELECT ProductID, CAST(ImageType AS INTEGER), FileName FROM images "
                                                "ORDER BY ProductID, ImageType, FileName"))
    out << r.join(':');
  return out;
}

QString TEditorsCatalogue::WritePicture(const QString &path, QSize size, const char *format) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(x, y, qRgb(x * 255 / qMax(1, size.width() - 1), y * 255 / qMax(1, size.height() - 1), 90));
  // Parent folders are made first, since QImage::save does not create them.
  QDir().mkpath(QFileInfo(path).absolutePath());
  image.save(path, format, 90);
  return path;
}

} // namespace kelvo::test
