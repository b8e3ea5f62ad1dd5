/*
 * Paints the order manager's pictures into pixmaps at run time. The splash and the banner share
 * one background: a diagonal three-stop gradient with a translucent card mark near the right edge,
 * and then white text. The window background is a separate two-stop vertical gradient. Each pixmap
 * is filled completely before any text is drawn.
 */
#include "TOrderManagerPictures.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>

namespace {

void paintBackground(QPainter &p, const QRect &r) {
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0.0, QColor(0x2b, 0x1b, 0x4e));
  g.setColorAt(0.6, QColor(0x4a, 0x3a, 0x8c));
  g.setColorAt(1.0, QColor(0x8c, 0x7a, 0xd0));
  p.fillRect(r, g);
  // An address-card mark on the right.
  p.setRenderHint(QPainter::Antialiasing);
  const int h = r.height();
  // The card is scaled from the height and its right edge sits 0.28 h in from the right; for the
  // 44-pixel banner it is about 31.7 by 21.1, starting 12.3 below the top.
  const QRectF card(r.right() - h * 1.0, r.top() + h * 0.28, h * 0.72, h * 0.48);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 60));
  p.drawRoundedRect(card, 5, 5);
  p.setBrush(QColor(255, 255, 255, 90));
  // A circle with a diameter of 0.45 of the card's height, placed 10% in from the card's left and
  // 20% down from its top.
  p.drawEllipse(QRectF(card.left() + card.width() * 0.1, card.top() + card.height() * 0.2, card.height() * 0.45,
                       card.height() * 0.45));
  // Three bars start at 45% of the card's width, at 25%, 45% and 65% of its height, each 7% tall,
  // and end at 90% of the width.
  for (int i = 0; i < 3; ++i)
    p.drawRect(QRectF(card.left() + card.width() * 0.45, card.top() + card.height() * (0.25 + i * 0.2),
                      card.width() * 0.45, card.height() * 0.07));
}

} // namespace

QPixmap TOrderManagerPictures::Splash() {
  QPixmap pm(420, 150);
  QPainter p(&pm);
  paintBackground(p, pm.rect());
  p.setPen(Qt::white);
  QFont title = p.font();
  title.setPointSize(20);
  title.setBold(true);
  p.setFont(title);
  // The title and the name below it are fixed strings; only the middle line goes through
  // translation.
  p.drawText(QRect(20, 20, 330, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Customer Management"));
  QFont sub = p.font();
  sub.setPointSize(10);
  sub.setBold(false);
  p.setFont(sub);
  p.drawText(QRect(22, 72, 330, 30), Qt::AlignLeft | Qt::AlignVCenter,
             QCoreApplication::translate("TOrderManagerPictures", "Your orders and customers, on your desktop"));
  p.drawText(QRect(22, 112, 330, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kelvo"));
  return pm;
}

QPixmap TOrderManagerPictures::Banner(int width) {
  // The height is fixed at 44; a requested width below 200 is raised to 200.
  QPixmap pm(qMax(width, 200), 44);
  QPainter p(&pm);
  paintBackground(p, pm.rect());
  p.setPen(Qt::white);
  QFont f = p.font();
  f.setPointSize(13);
  f.setBold(true);
  p.setFont(f);
  p.drawText(pm.rect().adjusted(12, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Kelvo Customer Management"));
  return pm;
}

QPixmap TOrderManagerPictures::Background(const QSize &size) {
  // Each side is at least 100: a request of 80 by 300 gives 100 by 300. The gradient then fills
  // the whole pixmap.
  QPixmap pm(size.expandedTo(QSize(100, 100)));
  QPainter p(&pm);
  QLinearGradient g(0, 0, 0, pm.height());
  g.setColorAt(0.0, QColor(0xf4, 0xf2, 0xfa));
  g.setColorAt(1.0, QColor(0xdc, 0xd6, 0xef));
  p.fillRect(pm.rect(), g);
  return pm;
}
