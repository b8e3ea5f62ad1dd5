// Button pictures the merchant chooses go into the user's own folder, never into the program folder and
// never over another picture; the generator finds them there first.
#include "ButtonRenderer.h"
#include "ProgramFolder.h"
#include "TButtonPictures.h"
#include "TGifAnimation.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QString makeGif(const QString &path, Qt::GlobalColor colour) {
  TGifAnimation gif;
  gif.width = 40;
  gif.height = 16;
  TGifAnimation::TFrame f;
  f.image = QImage(40, 16, QImage::Format_ARGB32);
  f.image.fill(colour);
  gif.frames << f;
  QFile out(path);
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(gif.Save());
  return path;
}

QByteArray bytesOf(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ButtonPictures, ChosenPicturesAreCopiedIntoTheUsersFolderUnderAFreeName) {
  const QString from = kelvo::test::MakeTempFolder("chosen");
  const QString program = kelvo::ProgramFolder();
  const auto shippedBefore = QDir(kelvo::ShippedButtonFolder(TButtonKind::ThemeButton)).entryList(QDir::Files);

  // A new name: copied under it.
  const QString red = makeGif(from + "/leaf.gif", Qt::red);
  QString error;
  EXPECT_EQ(kelvo::ImportButtonPicture(TButtonKind::ThemeButton, red, &error), "leaf.gif") << error.toStdString();
  EXPECT_EQ(bytesOf(kelvo::UserButtonFolder(TButtonKind::ThemeButton) + "leaf.gif"), bytesOf(red));
  // The same picture again: nothing new.
  EXPECT_EQ(kelvo::ImportButtonPicture(TButtonKind::ThemeButton, red), "leaf.gif");
  // Another picture of the same name: never over the first.
  const QString blue = makeGif(kelvo::test::MakeTempFolder("other") + "/leaf.gif", Qt::blue);
  EXPECT_EQ(kelvo::ImportButtonPicture(TButtonKind::ThemeButton, blue), "leaf_2.gif");
  EXPECT_EQ(bytesOf(kelvo::UserButtonFolder(TButtonKind::ThemeButton) + "leaf.gif"), bytesOf(red));
  // A name the shipped folder already has (ocean_off.gif): the shipped picture stays as it is.
  const QString clash = makeGif(from + "/ocean_off.gif", Qt::green);
  const QByteArray shippedOcean = bytesOf(kelvo::ShippedButtonFolder(TButtonKind::ThemeButton) + "ocean_off.gif");
  EXPECT_EQ(kelvo::ImportButtonPicture(TButtonKind::ThemeButton, clash), "ocean_off_2.gif");
  EXPECT_EQ(bytesOf(kelvo::ShippedButtonFolder(TButtonKind::ThemeButton) + "ocean_off.gif"), shippedOcean);
  // A shipped picture chosen from its own folder is used where it lies.
  EXPECT_EQ(kelvo::ImportButtonPicture(TButtonKind::ThemeButton,
                                       kelvo::ShippedButtonFolder(TButtonKind::ThemeButton) + "garden_on.gif"),
            "garden_on.gif");
  // The program folder gained nothing.
  EXPECT_EQ(QDir(kelvo::ShippedButtonFolder(TButtonKind::ThemeButton)).entryList(QDir::Files), shippedBefore);
  EXPECT_TRUE(kelvo::UserButtonFolder(TButtonKind::ThemeButton).startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
  EXPECT_FALSE(kelvo::UserButtonFolder(TButtonKind::ThemeButton).startsWith(program));
  // A picture that cannot be read gives no name.
  EXPECT_TRUE(kelvo::ImportButtonPicture(TButtonKind::BuyButton, from + "/none.gif", &error).isEmpty());
}

TEST(ButtonPictures, TheUsersFolderIsLookedAtFirst) {
  const QString mine = makeGif(kelvo::test::MakeTempFolder("mine") + "/cart.gif", Qt::yellow);
  ASSERT_EQ(kelvo::ImportButtonPicture(TButtonKind::BuyButton, mine), "cart.gif");
  EXPECT_EQ(kelvo::FindButtonPicture(TButtonKind::BuyButton, "cart.gif"),
            kelvo::UserButtonFolder(TButtonKind::BuyButton) + "cart.gif");
  EXPECT_EQ(kelvo::FindButtonPicture(TButtonKind::BuyButton, "buynow.gif"),
            kelvo::ShippedButtonFolder(TButtonKind::BuyButton) + "buynow.gif");
  for (const char *bad : {"", "none.gif", "../buybuttons/buynow.gif", "/etc/passwd"})
    EXPECT_TRUE(kelvo::FindButtonPicture(TButtonKind::BuyButton, bad).isEmpty()) << bad;

  // The generator draws a navigation button from the user's picture.
  const QString leaf = makeGif(kelvo::test::MakeTempFolder("gen") + "/wide.gif", Qt::white);
  ASSERT_EQ(kelvo::ImportButtonPicture(TButtonKind::ThemeButton, leaf), "wide.gif");
  TButtonLook look;
  look.Filename = "wide.gif";
  look.xCenter = 20;
  look.yCenter = 8;
  const QString out = kelvo::test::MakeTempFolder("site") + "/b.gif";
  QString error;
  ASSERT_TRUE(RenderButton(out, "Tea", look, &error)) << error.toStdString();
  EXPECT_EQ(QImage(out).size(), QSize(40, 16));
}

} // namespace
