/*
 * Draws the brand pictures with QPainter at run time. Both pictures share paintBackground, a
 * diagonal gradient with three stops and a translucent bag mark scaled to the picture's height,
 * and then add white text on top. Splash is fixed at 420×150. Banner is 44 pixels high and as wide
 * as asked, but at least 200.
 */
#include "TBrandPictures.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

void paintBackground(QPainter &p, const QRect &r) {
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0.0, QColor(0x0b, 0x3d, 0x6e));
  g.setColorAt(0.6, QColor(0x1c, 0x6f, 0xa8));
  g.setColorAt(1.0, QColor(0x4f, 0xb0, 0xd8));
  p.fillRect(r, g);
  // A shopping-bag mark on the right.
  p.setRenderHint(QPainter::Antialiasing);
  const int h = r.height();
  // Worked for Splash (height 150, right edge 419): the bag is an 82.5-unit square at x 284, y 45.
  // The handle arc spans the middle half of its width and rises above its top.
  QRectF bag(r.right() - h * 0.9, r.top() + h * 0.3, h * 0.55, h * 0.55);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 60));
  p.drawRoundedRect(bag, 6, 6);
  QPen handle(QColor(255, 255, 255, 90), h * 0.05);
  p.setPen(handle);
  p.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree, so 0 to 180*16 draws the upper half of the ellipse.
  p.drawArc(QRectF(bag.left() + bag.width() * 0.25, bag.top() - bag.height() * 0.3, bag.width() * 0.5,
                   bag.height() * 0.6),
            0, 180 * 16);
}

} // namespace

QPixmap TBrandPictures::Splash() {
  QPixmap pm(420, 150);
  QPainter p(&pm);
  paintBackground(p, pm.rect());
  p.setPen(Qt::white);
  QFont title = p.font();
  title.setPointSize(22);
  title.setBold(true);
  p.setFont(title);
  p.drawText(QRect(20, 20, 380, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tallyshop Brisk"));
  QFont sub = p.font();
  sub.setPointSize(10);
  sub.setBold(false);
  p.setFont(sub);
  p.drawText(QRect(22, 72, 380, 30), Qt::AlignLeft | Qt::AlignVCenter,
             QCoreApplication::translate("TBrandPictures", "Your online shop, built on your desktop"));
  p.drawText(QRect(22, 112, 380, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kelvo"));
  return pm;
}

QPixmap TBrandPictures::Banner(int width) {
  // The gradient fills the whole pixmap, so the pixmap's undefined starting content never shows.
  QPixmap pm(qMax(width, 200), 44);
  QPainter p(&pm);
  paintBackground(p, pm.rect());
  p.setPen(Qt::white);
  QFont f = p.font();
  f.setPointSize(13);
  f.setBold(true);
  p.setFont(f);
  p.drawText(pm.rect().adjusted(12, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Kelvo Tallyshop Brisk"));
  return pm;
}
