// The product's pictures on a real catalogue: adding (scaled, named, with the thumbnail), adding a picture
// already in the folder, renaming and removing pictures shared by several products, and the product
// window's unit of work taking everything back.
#include "TEditorsCatalogue.h"
#include "TProductEditSession.h"
#include "TProductImages.h"
#include "TTallyshop_2.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

using kelvo::test::TEditorsCatalogue;

namespace {

// Answers the picture operations from a script: input boxes take the next answer (or cancel when none is
// left), questions the next reply.
class TScriptedUi : public TProductImagesUi {
public:
  QStringList answers; // for input boxes; "" entries cancel
  QList<bool> replies;  // for questions
  QStringList asked;     // captions of input boxes and texts of questions and messages, in order
  QStringList messages;

  bool AskText(const QString &caption, const QString &, QString &text) override {
    asked << caption + " [" + text + "]";
    if (answers.isEmpty() || answers.first().isEmpty()) {
      if (!answers.isEmpty()) answers.removeFirst();
      return false;
    }
    text = answers.takeFirst();
    return true;
  }
  bool Confirm(const QString &text) override {
    asked << text;
    return !replies.isEmpty() && replies.takeFirst();
  }
  void ShowMessage(kelvo::MessageKind, const QString &text) override { messages << text; }
};

QSize SizeOf(const QString &path) { return QImageReader(path).size(); }

class ProductImages : public ::testing::Test {
protected:
  void SetUp() override {
    shop = std::make_unique<TEditorsCatalogue>();
    ASSERT_TRUE(shop->Session().IsOpen()) << shop->Messages.join("; ").toStdString();
    shop->SetImageSettings({300, 300}, {100, 100}, true);
    product = shop->AddProduct("Tea pot");
    pictures = kelvo::test::MakeTempFolder("picked") + "/";
  }
  TProductImages Images(TProductEditSession *session = nullptr) {
    return TProductImages(shop->Tables(), shop->Folder(), ui, session);
  }
  std::unique_ptr<TEditorsCatalogue> shop;
  TScriptedUi ui;
  int product = 0;
  QString pictures;
};

} // namespace

TEST_F(ProductImages, AddsTheLargeImageAndTheThumbnailScaledAndLowerCased) {
  const QString photo = TEditorsCatalogue::WritePicture(pictures + "Photo.JPG", {1000, 500}, "JPG");
  const QStringList written = Images().AddNewImage(photo, shop->Store(), true);
  EXPECT_EQ(written, (QStringList{"photo.jpg", "sml_photo.jpg"}));
  EXPECT_EQ(SizeOf(shop->Images() + "photo.jpg"), QSize(300, 150));
  EXPECT_EQ(SizeOf(shop->Images() + "sml_photo.jpg"), QSize(100, 50));
  const QString id = QString::number(product);
  EXPECT_EQ(shop->ImageRows(), (QStringList{id + ":0:photo.jpg", id + ":1:sml_photo.jpg"}));
  EXPECT_TRUE(ui.asked.isEmpty());

  // The product has a thumbnail now: another picture makes none, whatever the box says.
  const QString second = TEditorsCatalogue::WritePicture(pictures + "side.png", {200, 100});
  EXPECT_EQ(Images().AddNewImage(second, shop->Store(), true), QStringList{"side.jpg"});
  EXPECT_EQ(SizeOf(shop->Images() + "side.jpg"), QSize(200, 100)) << "a smaller picture is not enlarged";
  EXPECT_FALSE(QFileInfo::exists(shop->Images() + "sml_side.jpg"));
}

TEST_F(ProductImages, StretchesWithoutKeepAspectAndWritesGif) {
  shop->SetImageSettings({300, 300}, {100, 100}, false, 2, true);
  const QString photo = TEditorsCatalogue::WritePicture(pictures + "wide.png", {1000, 500});
  EXPECT_EQ(Images().AddNewImage(photo, shop->Store(), false), QStringList{"wide.gif"});
  const QImage written(shop->Images() + "wide.gif");
  EXPECT_EQ(written.size(), QSize(300, 300));
  // The border of two pixels in the border colour (black by default).
  EXPECT_EQ(written.pixel(0, 0) & 0xffffff, 0u);
  EXPECT_EQ(written.pixel(1, 150) & 0xffffff, 0u);
  EXPECT_NE(written.pixel(2, 150) & 0xffffff, 0u);
}

TEST_F(ProductImages, AsksForAnotherNameWhenTakenOrIllegal) {
  const QString photo = TEditorsCatalogue::WritePicture(pictures + "my photo.png", {400, 400});
  // A name with a space is refused for each of the two files until the merchant changes it.
  ui.answers = {"myphoto", "sml_myphoto"};
  EXPECT_EQ(Images().AddNewImage(photo, shop->Store(), true), (QStringList{"myphoto.jpg", "sml_myphoto.jpg"}));
  ASSERT_EQ(ui.asked.size(), 2);
  EXPECT_TRUE(ui.asked[0].startsWith("Illegal characters in File Name.")) << ui.asked[0].toStdString();

  // Taken: "File already exists!"; cancelling writes nothing at all.
  const int other = shop->AddProduct("Cup");
  Q_UNUSED(other);
  const QString again = TEditorsCatalogue::WritePicture(pictures + "MyPhoto.png", {400, 400});
  const QStringList before = QDir(shop->Images()).entryList(QDir::Files);
  ui.asked.clear();
  ui.answers = {""};
  EXPECT_TRUE(Images().AddNewImage(again, shop->Store(), true).isEmpty());
  EXPECT_TRUE(ui.asked.value(0).startsWith("File already exists! [myphoto]")) << ui.asked.join("|").toStdString();
  EXPECT_EQ(QDir(shop->Images()).entryList(QDir::Files), before);
  // Cancelled at the thumbnail's name: the large image stays.
  ui.answers = {"cup", ""};
  EXPECT_EQ(Images().AddNewImage(again, shop->Store(), true), QStringList{"cup.jpg"});
  EXPECT_TRUE(QFileInfo::exists(shop->Images() + "cup.jpg"));
}

TEST_F(ProductImages, ExistingImageMustBeInTheImagesFolder) {
  const QString photo = TEditorsCatalogue::WritePicture(pictures + "Mug.png", {50, 50});
  EXPECT_FALSE(Images().AddExistingImage(photo));
  ASSERT_EQ(ui.messages.size(), 1);
  EXPECT_TRUE(ui.messages[0].startsWith("An image outside your resource folder has been selected."));
  // In the folder (however the path is written) it is added under its own name, unconverted.
  const QString inside = TEditorsCatalogue::WritePicture(shop->Images() + "Mug.png", {50, 50});
  EXPECT_TRUE(Images().AddExistingImage(shop->Images() + "../images/Mug.png"));
  EXPECT_EQ(shop->ImageRows(), QStringList{QString::number(product) + ":0:Mug.png"});
  EXPECT_EQ(SizeOf(inside), QSize(50, 50));
}

TEST_F(ProductImages, ASharedPictureIsDeletedOnlyWithItsLastRowAndRenamedForAll) {
  const QString photo = TEditorsCatalogue::WritePicture(pictures + "shared.png", {600, 600});
  ASSERT_EQ(Images().AddNewImage(photo, shop->Store(), false), QStringList{"shared.jpg"});
  const int cup = shop->AddProduct("Cup");
  ASSERT_TRUE(Images().AddExistingImage(shop->Images() + "shared.jpg"));
  EXPECT_EQ(shop->ImageRows(), (QStringList{QString::number(product) + ":0:shared.jpg",
                                            QString::number(cup) + ":0:shared.jpg"}));

  // Renaming from the cup renames the file and the tea pot's row too.
  ui.answers = {"Common"};
  ASSERT_TRUE(Images().RenameCurrentImage());
  EXPECT_FALSE(QFileInfo::exists(shop->Images() + "shared.jpg"));
  EXPECT_TRUE(QFileInfo::exists(shop->Images() + "common.jpg"));
  EXPECT_EQ(shop->ImageRows(), (QStringList{QString::number(product) + ":0:common.jpg",
                                            QString::number(cup) + ":0:common.jpg"}));
  EXPECT_EQ(shop->Tables().tblImages->Value("FileName").toString(), "common.jpg");

  // Removing the cup's row keeps the file the tea pot still shows.
  ui.replies = {true};
  ASSERT_TRUE(Images().RemoveCurrentImage());
  EXPECT_TRUE(ui.asked.last().contains("\"common.jpg\"")) << ui.asked.last().toStdString();
  EXPECT_TRUE(QFileInfo::exists(shop->Images() + "common.jpg"));
  // The tea pot's removal deletes it.
  shop->SelectProduct(product);
  ui.replies = {true};
  ASSERT_TRUE(Images().RemoveCurrentImage());
  EXPECT_FALSE(QFileInfo::exists(shop->Images() + "common.jpg"));
  EXPECT_TRUE(shop->ImageRows().isEmpty());
}

TEST_F(ProductImages, TheWindowsUnitOfWorkTakesEverythingBack) {
  const QString keep = TEditorsCatalogue::WritePicture(pictures + "keep.png", {60, 60});
  const QString gone = TEditorsCatalogue::WritePicture(pictures + "gone.png", {60, 60});
  ASSERT_EQ(Images().AddNewImage(keep, shop->Store(), false), QStringList{"keep.jpg"});
  ASSERT_EQ(Images().AddNewImage(gone, shop->Store(), false), QStringList{"gone.jpg"});
  const QStringList rowsBefore = shop->ImageRows();
  const QStringList filesBefore = QDir(shop->Images()).entryList(QDir::Files);

  {
    TProductEditSession session(shop->Tables(), shop->Images());
    session.Begin();
    TProductImages images = Images(&session);
    // A new picture, a renamed one and a removed one.
    const QString added = TEditorsCatalogue::WritePicture(pictures + "added.png", {60, 60});
    ASSERT_EQ(images.AddNewImage(added, shop->Store(), true), (QStringList{"added.jpg", "sml_added.jpg"}));
    ASSERT_TRUE(shop->Tables().tblImages->Locate("FileName", "keep.jpg"));
    ui.answers = {"kept"};
    ASSERT_TRUE(images.RenameCurrentImage());
    ASSERT_TRUE(shop->Tables().tblImages->Locate("FileName", "gone.jpg"));
    ui.replies = {true};
    ASSERT_TRUE(images.RemoveCurrentImage());
    EXPECT_TRUE(QFileInfo::exists(shop->Images() + "gone.jpg")) << "deleted only when the changes are kept";
    // Another program does not see the window's rows before OK.
    EXPECT_EQ(shop->ImageRows(), rowsBefore);
    session.Rollback();
  }
  EXPECT_EQ(shop->ImageRows(), rowsBefore);
  EXPECT_EQ(QDir(shop->Images()).entryList(QDir::Files), filesBefore);
  EXPECT_EQ(shop->Tables().tblImages->RecordCount(), 2);

  // Kept: the removed picture's file goes now.
  TProductEditSession session(shop->Tables(), shop->Images());
  session.Begin();
  TProductImages images = Images(&session);
  ASSERT_TRUE(shop->Tables().tblImages->Locate("FileName", "gone.jpg"));
  ui.replies = {true};
  ASSERT_TRUE(images.RemoveCurrentImage());
  QStringList problems;
  session.Commit(&problems);
  EXPECT_TRUE(problems.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(shop->Images() + "gone.jpg"));
  EXPECT_EQ(shop->ImageRows(), QStringList{QString::number(product) + ":0:keep.jpg"});
}

TEST_F(ProductImages, AHostilePictureGivesAMessageAndAddsNothing) {
  QFile fake(pictures + "broken.jpg");
  ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
  fake.write(QByteArray("\xFF\xD8\xFF\xE0") + QByteArray(200, 'x'));
  fake.close();
  EXPECT_TRUE(Images().AddNewImage(fake.fileName(), shop->Store(), true).isEmpty());
  ASSERT_EQ(ui.messages.size(), 1);
  EXPECT_TRUE(ui.messages[0].contains("broken.jpg")) << ui.messages[0].toStdString();
  EXPECT_TRUE(shop->ImageRows().isEmpty());
  EXPECT_TRUE(QDir(shop->Images()).entryList(QDir::Files).isEmpty());
}
