// Draws the shared pictures of the site generator (tree icon sets, theme buttons, logo and buy buttons and
// the theme logos) into a data folder. Run by hand when the artwork changes:
//   kelvo_site_artwork DATA_FOLDER        (DATA_FOLDER = the repository's data/ folder)
#include "TGifAnimation.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// The data folder taken from the command line; main sets it before the first Save, and every
// relative picture path is joined to it with a slash.
QString g_root;

// Picture width and height come from the first frame. With more than one frame, each frame gets a
// control block carrying the delay and disposal method 2; a single frame gets neither. The loop
// value goes into loopCount as given, -1 unless the caller passes one (the pulsing theme buttons
// pass 0).
void Save(const QString &rel, const QList<QImage> &frames, int delay = 0, int loop = -1) {
  TGifAnimation gif;
  gif.width = frames.first().width();
  gif.height = frames.first().height();
  gif.loopCount = loop;
  for (const QImage &img : frames) {
    TGifAnimation::TFrame f;
    f.image = img.convertToFormat(QImage::Format_ARGB32);
    f.hasControl = frames.size() > 1;
    f.delay = delay;
    f.disposal = frames.size() > 1 ? 2 : 0;
    gif.frames << f;
  }
  const QString path = g_root + u'/' + rel;
  // Makes the parent folders (such as Themes/_Common/treeicons/Yellow) first, so writing into an
  // empty data folder works.
  QDir().mkpath(QFileInfo(path).path());
  QFile out(path);
  // A failed open is only reported on stderr. The remaining pictures are still drawn, and main
  // still returns 0.
  if (!out.open(QIODevice::WriteOnly)) {
    fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return;
  }
  out.write(gif.Save());
}

QImage Blank(int w, int h) {
  // ARGB32 filled with transparent, so whatever is not painted stays see-through in the GIF.
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

// Tree icons: 17 by 17, lines in grey, boxes with + or -, folders in the set's colour.
void TreeIcons(const QString &set, QColor folder, QColor folderDark) {
  // Each set gets its own subfolder under treeicons, named by the set argument, for example Yellow
  // or Blue.
  const QString dir = QStringLiteral("Themes/_Common/treeicons/") + set + u'/';
  const QColor line(140, 140, 140);
  // Dotted connectors from the centre pixel (8,8) up, down or right. The flags pick the icon:
  // up+down is vertline, all three is node, up+right is lastnode, down+right is the first node.
  auto lines = [&](bool up, bool down, bool right) {
    QImage img = Blank(17, 17);
    QPainter p(&img);
    p.setPen(QPen(line, 1, Qt::DotLine));
    if (up) p.drawLine(8, 0, 8, 8);
    if (down) p.drawLine(8, 8, 8, 16);
    if (right) p.drawLine(8, 8, 16, 8);
    return img;
  };
  // Takes the image by value, so the box is drawn on a copy of the connector image. It draws an 8
  // by 8 white square at (4,4) with a minus from x 6 to 10 on row 8; plus adds the upright stroke
  // from y 6 to 10.
  auto box = [&](QImage img, bool plus) {
    QPainter p(&img);
    p.setPen(QColor(110, 110, 110));
    p.setBrush(Qt::white);
    p.drawRect(4, 4, 8, 8);
    p.setPen(QColor(30, 30, 30));
    p.drawLine(6, 8, 10, 8);
    if (plus) p.drawLine(8, 6, 8, 10);
    return img;
  };
  Save(dir + "blank.gif", {Blank(17, 17)});
  Save(dir + "vertline.gif", {lines(true, true, false)});
  Save(dir + "node.gif", {lines(true, true, true)});
  Save(dir + "lastnode.gif", {lines(true, false, true)});
  Save(dir + "plus.gif", {box(lines(true, true, true), true)});
  Save(dir + "minus.gif", {box(lines(true, true, true), false)});
  Save(dir + "lastplus.gif", {box(lines(true, false, true), true)});
  Save(dir + "lastminus.gif", {box(lines(true, false, true), false)});
  Save(dir + "firstplus.gif", {box(lines(false, true, true), true)});
  Save(dir + "firstminus.gif", {box(lines(false, true, true), false)});
  // The folder has a dark tab at the top left. Closed, it is one rounded body in the set's colour;
  // open, it is a thin band plus a slanted lid 15% lighter.
  auto folderIcon = [&](bool open) {
    QImage img = Blank(17, 17);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(folderDark);
    p.setBrush(folderDark);
    p.drawRoundedRect(QRectF(1.5, 3.5, 6, 3), 1, 1);
    p.setBrush(folder);
    if (open) {
      QPainterPath path;
      path.moveTo(1.5, 5.5);
      path.lineTo(13.5, 5.5);
      path.lineTo(13.5, 7.5);
      path.lineTo(1.5, 7.5);
      path.closeSubpath();
      p.drawPath(path);
      QPainterPath lid;
      lid.moveTo(3.5, 7.5);
      lid.lineTo(15.5, 7.5);
      lid.lineTo(13.5, 13.5);
      lid.lineTo(1.5, 13.5);
      lid.closeSubpath();
      p.setBrush(folder.lighter(115));
      p.drawPath(lid);
    } else {
      p.drawRoundedRect(QRectF(1.5, 5.5, 14, 8), 1, 1);
    }
    return img;
  };
  Save(dir + "openfolder.gif", {folderIcon(true)});
  Save(dir + "closedfolder.gif", {folderIcon(false)});
  // The book sits in its own scope so that the painter finishes before the image is saved.
  QImage book = Blank(17, 17);
  {
    QPainter p(&book);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(folderDark.darker(130));
    p.setBrush(folderDark);
    p.drawRoundedRect(QRectF(2.5, 1.5, 12, 14), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 3.5, 8, 10));
    p.setPen(folderDark);
    // Rows y = 5, 7, 9 and 11 give the page four text lines.
    for (int y = 5; y <= 11; y += 2) p.drawLine(6, y, 11, y);
  }
  Save(dir + "firstbook.gif", {book});
}

// A rounded button in two shades; `glow` lightens the whole button.
QImage Button(int w, int h, QColor top, QColor bottom, QColor border, double glow, qreal radius) {
  // Each stop is lightened by glow. For glow 0.5 the top becomes lighter(120) and the bottom
  // lighter(115); glow 0 leaves the colours as given. The half-pixel inset puts the 1-pixel border
  // on pixel centres.
  QImage img = Blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, top.lighter(int(100 + glow * 40)));
  g.setColorAt(1, bottom.lighter(int(100 + glow * 30)));
  p.setBrush(g);
  p.setPen(QPen(border, 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);
  // A translucent white line along y 1.5 between the corner radii makes a top highlight.
  p.setPen(QPen(QColor(255, 255, 255, 90), 1));
  p.drawLine(QPointF(radius, 1.5), QPointF(w - radius, 1.5));
  return img;
}

void ThemeButtons() {
  // Each theme gets an off and an on picture under the same folder. Only the on pictures of ocean
  // and garden have several frames.
  const QString dir = QStringLiteral("Themes/_Common/themebuttons/");
  // Ocean: blue buttons; the "on" button pulses in three frames.
  Save(dir + "ocean_off.gif", {Button(120, 28, QColor(52, 120, 200), QColor(20, 70, 140), QColor(12, 45, 95), 0, 6)});
  // Three frames with glow 0.2, 0.5 and 0.8, a delay of 12 for each frame and loop 0.
  Save(dir + "ocean_on.gif",
       {Button(120, 28, QColor(80, 160, 235), QColor(30, 100, 180), QColor(12, 45, 95), 0.2, 6),
        Button(120, 28, QColor(80, 160, 235), QColor(30, 100, 180), QColor(12, 45, 95), 0.5, 6),
        Button(120, 28, QColor(80, 160, 235), QColor(30, 100, 180), QColor(12, 45, 95), 0.8, 6)},
       12, 0);
  // Garden: green pills; the "on" button blinks in two frames.
  Save(dir + "garden_off.gif", {Button(110, 26, QColor(120, 185, 90), QColor(60, 130, 50), QColor(40, 90, 30), 0, 13)});
  // The on frames use amber colours instead of the off button's green. The second frame differs
  // only by glow 0.4, with a delay of 25.
  Save(dir + "garden_on.gif",
       {Button(110, 26, QColor(240, 200, 90), QColor(210, 150, 40), QColor(140, 100, 20), 0, 13),
        Button(110, 26, QColor(240, 200, 90), QColor(210, 150, 40), QColor(140, 100, 20), 0.4, 13)},
       25, 0);
  // Plain grey, one frame each.
  Save(dir + "silver_off.gif", {Button(110, 24, QColor(235, 235, 235), QColor(190, 190, 190), QColor(120, 120, 120), 0, 3)});
  Save(dir + "silver_on.gif", {Button(110, 24, QColor(255, 255, 255), QColor(215, 215, 225), QColor(90, 90, 120), 0, 3)});
}

QImage Badge(int w, int h, const QString &line1, const QString &line2, const QString &font) {
  // A pale button used as a two-line badge. For 88 by 31, h/2 is 15, so the 9-pixel first line is
  // centred in rows 2 to 16 and the bold 11-pixel second line in rows 14 to 28.
  QImage img = Button(w, h, QColor(250, 250, 250), QColor(215, 222, 235), QColor(80, 90, 120), 0, 4);
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(QColor(40, 50, 90));
  QFont f(font);
  f.setPixelSize(9);
  p.setFont(f);
  p.drawText(QRect(0, 2, w, h / 2), Qt::AlignCenter, line1);
  f.setBold(true);
  f.setPixelSize(11);
  p.setFont(f);
  p.setPen(QColor(20, 70, 140));
  p.drawText(QRect(0, h / 2 - 1, w, h / 2), Qt::AlignCenter, line2);
  return img;
}

QImage BuyButton(const QString &text, QColor top, QColor bottom) {
  // A 96 by 26 button whose border is the bottom colour darkened by half again (darker(150)), with
  // the text centred in bold white 12-pixel type.
  QImage img = Button(96, 26, top, bottom, bottom.darker(150), 0, 5);
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Qt::white);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(12);
  p.setFont(f);
  p.drawText(img.rect(), Qt::AlignCenter, text);
  return img;
}

QImage Logo(const QString &text, QColor a, QColor b) {
  // The gradient runs diagonally across the 48-pixel square holding a 40-pixel circle. The white
  // shape is a rounded rectangle with a 2-pixel arc above it. The arc spans 0 to 180*16 in
  // sixteenths of a degree, so it covers the upper half of its ellipse.
  QImage img = Blank(220, 48);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 48, 48);
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(4, 4, 40, 40));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(15, 17, 18, 14), 3, 3);
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(18, 10, 12, 14), 0, 180 * 16);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(22);
  p.setFont(f);
  p.setPen(b);
  // The name is set from x 52, right of the circle, in the darker colour b, vertically centred in
  // the 48-pixel height.
  p.drawText(QRect(52, 0, 168, 48), Qt::AlignVCenter | Qt::AlignLeft, text);
  return img;
}

} // namespace

int main(int argc, char **argv) {
  // The application object is made before any QPainter or QFont is used, and ahead of the argument
  // check.
  QGuiApplication app(argc, argv);
  // A missing folder argument prints the usage and exits with 2 without drawing anything.
  if (argc < 2) {
    fprintf(stderr, "usage: kelvo_site_artwork DATA_FOLDER\n");
    return 2;
  }
  // The path is decoded with the local 8-bit encoding, as the shell passed it.
  g_root = QString::fromLocal8Bit(argv[1]);
  // The two tree sets differ only in the two folder colours; the grey lines and boxes are the
  // same.
  TreeIcons(QStringLiteral("Yellow"), QColor(250, 204, 60), QColor(200, 150, 20));
  TreeIcons(QStringLiteral("Blue"), QColor(110, 170, 240), QColor(40, 100, 190));
  ThemeButtons();
  Save(QStringLiteral("Themes/_Common/tallybuttons/tallybut.gif"),
       {Badge(88, 31, QStringLiteral("Generated by"), QStringLiteral("Tallyshop"), QStringLiteral("DejaVu Sans"))});
  Save(QStringLiteral("Themes/_Common/tallybuttons/tallybut_cht.gif"),
       {Badge(88, 31, QStringLiteral("網站產生自"), QStringLiteral("Tallyshop"), QStringLiteral("Noto Sans CJK TC"))});
  Save(QStringLiteral("Themes/_Common/buybuttons/tallybut.gif"), {BuyButton(QStringLiteral("Buy"), QColor(255, 150, 40), QColor(220, 90, 10))});
  Save(QStringLiteral("Themes/_Common/buybuttons/addtocart.gif"),
       {BuyButton(QStringLiteral("Add to cart"), QColor(70, 160, 230), QColor(20, 90, 170))});
  Save(QStringLiteral("Themes/_Common/buybuttons/buynow.gif"), {BuyButton(QStringLiteral("Buy now"), QColor(120, 190, 80), QColor(50, 130, 40))});
  // The theme logos go into each theme's own images folder rather than _Common.
  Save(QStringLiteral("Themes/Theme 1/images/logo.gif"), {Logo(QStringLiteral("Ocean Shop"), QColor(80, 160, 235), QColor(20, 70, 140))});
  Save(QStringLiteral("Themes/Theme 2/images/logo.gif"), {Logo(QStringLiteral("Garden Shop"), QColor(150, 200, 100), QColor(50, 120, 40))});
  return 0;
}
