// "TallyBrisk --add-image": the built program run on a real catalogue, as a script would run it.
#include "TEditorsCatalogue.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <gtest/gtest.h>

using kelvo::test::TEditorsCatalogue;

namespace {

// One finished run: its exit code and both output streams decoded as UTF-8, so the tests can match
// message text.
struct ProgramRun {
  int code;
  QString out, err;
};

// Runs the built program from the binary folder and waits up to sixty seconds. A run that times
// out fails the expectation, but the call still returns whatever QProcess holds.
ProgramRun TallyBrisk(const QStringList &args) {
  QProcess p;
  p.start(kelvo::test::BinDir() + "/TallyBrisk", args);
  EXPECT_TRUE(p.waitForFinished(60000));
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Each test gets a fresh catalogue with large images capped at 300 by 300 and thumbnails at 100 by
// 100, aspect kept, and one product whose id is passed as text.
class AddImageCommand : public ::testing::Test {
protected:
  void SetUp() override {
    shop = std::make_unique<TEditorsCatalogue>("Cmd");
    ASSERT_TRUE(shop->Session().IsOpen());
    // Because the aspect ratio is kept, a 1000 by 500 picture becomes 300 by 150: the width limit
    // scales it by 0.3.
    shop->SetImageSettings({300, 300}, {100, 100}, true);
    product = QString::number(shop->AddProduct("Kettle"));
    file = shop->File();
    // The catalogue is closed here; the program opens it itself.
    shop->Session().ReleaseCatalogue(false);
    // Pictures are written outside the catalogue folder, so the plain form copies them in and the
    // --existing form refuses them.
    pictures = kelvo::test::MakeTempFolder("cmdpictures") + "/";
  }
  std::unique_ptr<TEditorsCatalogue> shop;
  QString product, file, pictures;
};

} // namespace

TEST_F(AddImageCommand, WritesTheLargeImageAndThumbnailAndPrintsThem) {
  const QString photo = TEditorsCatalogue::WritePicture(pictures + "Kettle Side.JPG", {1000, 500}, "JPG");
  // A name with a space is refused: nothing is asked on the command line, nothing is written.
  ProgramRun r = TallyBrisk({"--add-image", file, product, photo});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.err.contains("Illegal characters in File Name.")) << r.err.toStdString();
  // Passes when the images folder is missing or holds no files.
  EXPECT_FALSE(QDir(shop->Images()).exists() && !QDir(shop->Images()).entryList(QDir::Files).isEmpty());

  const QString good = TEditorsCatalogue::WritePicture(pictures + "Kettle.JPG", {1000, 500}, "JPG");
  r = TallyBrisk({"--add-image", file, product, good});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  // The program prints each name it wrote on its own line. The names are lower case even though
  // the source was "Kettle.JPG".
  EXPECT_EQ(r.out.split('\n', Qt::SkipEmptyParts), (QStringList{"kettle.jpg", "sml_kettle.jpg"}));
  EXPECT_EQ(QImageReader(shop->Images() + "kettle.jpg").size(), QSize(300, 150));
  // Rows read ProductID:ImageType:FileName, so type 0 holds the large image and type 1 the
  // thumbnail.
  EXPECT_EQ(shop->ImageRows(), (QStringList{product + ":0:kettle.jpg", product + ":1:sml_kettle.jpg"}));

  // The large image's name is taken now: refused, nothing changes.
  r = TallyBrisk({"--add-image", file, product, good, "--no-thumbnail"});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.err.contains("File already exists!")) << r.err.toStdString();
  EXPECT_EQ(shop->ImageRows().size(), 2);
}

TEST_F(AddImageCommand, ATakenThumbnailNameLeavesTheLargeImage) {
  // A file already under the thumbnail name makes only that write fail. The run still exits 0 and
  // prints the large image it wrote.
  TEditorsCatalogue::WritePicture(shop->Images() + "sml_lid.jpg", {10, 10}, "JPG");
  const QString photo = TEditorsCatalogue::WritePicture(pictures + "lid.png", {400, 400});
  const ProgramRun r = TallyBrisk({"--add-image", file, product, photo});
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_EQ(r.out.trimmed(), "lid.jpg");
  EXPECT_TRUE(r.err.contains("File already exists!"));
  EXPECT_EQ(shop->ImageRows(), QStringList{product + ":0:lid.jpg"});
  EXPECT_EQ(QImageReader(shop->Images() + "sml_lid.jpg").size(), QSize(10, 10)) << "the other file is untouched";
}

TEST_F(AddImageCommand, ExistingPicturesAndRefusals) {
  TEditorsCatalogue::WritePicture(shop->Images() + "Spout.png", {30, 30});
  // With --existing, a picture already in the images folder is recorded under its own name, letter
  // case kept, and no thumbnail row is added.
  ProgramRun r = TallyBrisk({"--add-image", file, product, shop->Images() + "Spout.png", "--existing"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_EQ(r.out.trimmed(), "Spout.png");
  EXPECT_EQ(shop->ImageRows(), QStringList{product + ":0:Spout.png"});

  const QString outside = TEditorsCatalogue::WritePicture(pictures + "elsewhere.png", {30, 30});
  r = TallyBrisk({"--add-image", file, product, outside, "--existing"});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.err.contains("An image outside your resource folder has been selected."));

  // A product id not in the catalogue ends with code 1 and an error that names the id.
  r = TallyBrisk({"--add-image", file, "9999", outside});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.err.contains("9999"));

  // Wrong arguments.
  const QStringList wrong[] = {{"--add-image"},
                               {"--add-image", file, product},
                               {"--add-image", file, "kettle", outside},
                               {"--add-image", file, product, outside, "--sideways"}};
  // Each malformed call exits with 2: no arguments, a missing picture, a product id that is not a
  // number, or an unknown option.
  for (const QStringList &args : wrong) EXPECT_EQ(TallyBrisk(args).code, 2) << args.join(' ').toStdString();

  r = TallyBrisk({"--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.out.contains("--add-image CATALOGUE.tally PRODUCTID PICTURE [--existing] [--no-thumbnail]"));
  // None of the refused runs added a row, so only the Spout.png row remains.
  EXPECT_EQ(shop->ImageRows().size(), 1);
}
