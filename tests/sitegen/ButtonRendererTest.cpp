// Navigation button pictures: every frame keeps its timing and gets the caption; the first loops for ever.
#include "ButtonRenderer.h"
#include "FileHelpers.h"
#include "ProgramFolder.h"
#include "TGifAnimation.h"
#include "TestEnvironment.h"

#include "QtPrinters.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A two-frame grey button, 100 by 30, the second frame lighter, 7/100 s per frame, restore to background;
// its left edge is transparent.
QString MakeProgramFolderWithButton() {
  // Builds a program folder with the button picture where the renderer looks for theme buttons;
  // the fixture makes it the current program folder.
  const QString program = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("buttons")));
  QDir().mkpath(program + QStringLiteral("Themes/_Common/themebuttons"));
  TGifAnimation gif;
  gif.width = 100;
  gif.height = 30;
  for (int shade : {90, 160}) {
    TGifAnimation::TFrame f;
    f.image = QImage(100, 30, QImage::Format_ARGB32);
    f.image.fill(QColor(shade, shade, shade));
    // Clears column 0 on every frame so the test can check that transparency survives rendering.
    for (int y = 0; y < 30; ++y) f.image.setPixel(0, y, qRgba(0, 0, 0, 0));
    f.hasControl = true;
    f.delay = 7;
    f.disposal = 2;
    gif.frames << f;
  }
  QFile out(program + QStringLiteral("Themes/_Common/themebuttons/grey.gif"));
  // EXPECT rather than ASSERT, since ASSERT only works in functions returning void.
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(gif.Save());
  return program;
}

// The bounding box of the pixels that are clearly red (the caption colour below).
QRect RedBox(const QImage &img) {
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      // alpha > 0 leaves out transparent pixels, and the grey shades 90 and 160 fail the red test,
      // so only the caption counts.
      if (c.alpha() > 0 && c.red() > 180 && c.green() < 100 && c.blue() < 100) box |= QRect(x, y, 1, 1);
    }
  return box;
}

TButtonLook Look(TButtonLook::TAlignment alignment) {
  TButtonLook look;
  look.Filename = QStringLiteral("grey.gif");
  look.FontName = QStringLiteral("DejaVu Sans");
  look.FontSize = 11;
  look.Bold = true;
  look.FontColor = 0x0000FF; // red, as 0x00BBGGRR
  // The centre of the 100 by 30 button; the alignment decides which part of the caption sits on
  // xCenter.
  look.xCenter = 50;
  look.yCenter = 15;
  look.Alignment = alignment;
  return look;
}

} // namespace

class ButtonRendererTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The program folder is global state; TearDown puts the old one back so other tests see it
    // unchanged.
    saved_ = kelvo::ProgramFolder();
    kelvo::SetProgramFolder(MakeProgramFolderWithButton());
  }
  void TearDown() override { kelvo::SetProgramFolder(saved_); }
  QString saved_;
};

TEST_F(ButtonRendererTest, EveryFrameGetsTheCaptionAndKeepsItsTiming) {
  const QString out = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("out"))) + QStringLiteral("home_off.gif");
  QString error;
  ASSERT_TRUE(RenderButton(out, QStringLiteral("Home"), Look(TButtonLook::taCenter), &error)) << error.toStdString();
  TGifAnimation source, result;
  ASSERT_TRUE(source.Load(ThemeButtonFolder() + QStringLiteral("grey.gif")));
  ASSERT_TRUE(result.Load(out));
  EXPECT_EQ(result.width, 100);
  EXPECT_EQ(result.height, 30);
  ASSERT_EQ(result.frames.size(), 2);
  // The source file has no loop count, read as -1, while the rendered one gets 0.
  EXPECT_EQ(source.loopCount, -1);
  EXPECT_EQ(result.loopCount, 0); // loops for ever
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(result.frames[i].hasControl);
    EXPECT_EQ(result.frames[i].delay, 7);
    EXPECT_EQ(result.frames[i].disposal, 2);
    EXPECT_TRUE(result.frames[i].transparent); // the transparent edge stays transparent
    EXPECT_EQ(qAlpha(result.frames[i].image.pixel(0, 10)), 0);
    // The source frames have no red, so any red box in the result comes from the drawn caption.
    EXPECT_TRUE(RedBox(source.frames[i].image).isEmpty());
    const QRect box = RedBox(result.frames[i].image);
    EXPECT_GT(box.width(), 15) << i;
    EXPECT_GT(box.height(), 5) << i;
    EXPECT_NEAR(box.center().x(), 50, 3) << i; // centred on xCenter
    EXPECT_NEAR(box.center().y(), 15, 4) << i;
  }
  // The frames keep their own background shades.
  EXPECT_LT(qRed(result.frames[0].image.pixel(95, 2)), qRed(result.frames[1].image.pixel(95, 2)));
}

TEST_F(ButtonRendererTest, AlignmentPlacesTheCaption) {
  const QString folder = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("align")));
  struct Case {
    TButtonLook::TAlignment alignment;
    const char *file;
  } cases[] = {{TButtonLook::taLeftJustify, "l.gif"}, {TButtonLook::taRightJustify, "r.gif"}};
  for (const Case &c : cases) {
    ASSERT_TRUE(RenderButton(folder + QLatin1String(c.file), QStringLiteral("Go"), Look(c.alignment)));
    TGifAnimation gif;
    ASSERT_TRUE(gif.Load(folder + QLatin1String(c.file)));
    const QRect box = RedBox(gif.frames[0].image);
    ASSERT_FALSE(box.isEmpty());
    // Left alignment puts the caption's left edge on xCenter, right alignment its right edge.
    if (c.alignment == TButtonLook::taLeftJustify) EXPECT_NEAR(box.left(), 50, 3);
    else EXPECT_NEAR(box.right(), 50, 3);
  }
}

TEST_F(ButtonRendererTest, MissingButtonPictureWritesNothing) {
  const QString out = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("missing"))) + QStringLiteral("x.gif");
  TButtonLook look = Look(TButtonLook::taCenter);
  look.Filename = QStringLiteral("nothere.gif");
  EXPECT_FALSE(RenderButton(out, QStringLiteral("Home"), look));
  // A missing source picture makes rendering fail and leaves no output file behind.
  EXPECT_FALSE(QFile::exists(out));
}
