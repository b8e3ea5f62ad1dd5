/*
 * Paints the tray pictures at run time into transparent 16 x 16 pixmaps. envelope draws the
 * outlined body and flap in a given paper colour, offset horizontally with wrap-around. withDot
 * paints a white-edged dot in the lower-right corner. The three public functions combine the two:
 * a state image is an envelope with a dot, and an animation frame is a shifted envelope with a
 * dot.
 */
#include "TTrayPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// An envelope on a transparent 16 x 16 picture, moved right by `shift` pixels (wrapping round).
QPixmap envelope(const QColor &paper, int shift = 0) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  for (int copy = -1; copy <= 0; ++copy) {
    // The modulo folds any shift, negative ones included, into 0..15. For example, shift 5 gives x
    // = -11 for copy -1 and x = 5 for copy 0, so the part pushed past the right edge reappears at
    // the left.
    const int x = ((shift % 16) + 16) % 16 + copy * 16;
    const QRectF body(x + 1.5, 3.5, 13, 9);
    p.setPen(QPen(QColor(60, 60, 90), 1));
    p.setBrush(paper);
    p.drawRect(body);
    QPainterPath flap;
    flap.moveTo(body.topLeft());
    flap.lineTo(body.center().x(), body.top() + 5);
    flap.lineTo(body.topRight());
    p.drawPath(flap);
    if (shift == 0) break;
  }
  return pixmap;
}

QPixmap withDot(QPixmap pixmap, const QColor &colour) {
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(colour);
  p.drawEllipse(QRectF(9.5, 9.5, 6, 6));
  return pixmap;
}

} // namespace

QIcon TTrayPictures::ProgramIcon() { return QIcon(envelope(QColor(255, 250, 220))); }

QIcon TTrayPictures::StateImage(int index) {
  // Index 0 gets one dot colour and every other index gets the other one.
  return QIcon(withDot(envelope(QColor(255, 250, 220)), index == 0 ? QColor(40, 170, 60) : QColor(200, 40, 40)));
}

QIcon TTrayPictures::AnimationFrame(int frame) {
  // Spreads the 11 frames over 16 pixels. Frame 3 gives 48 / 11 = 4, and frame 10 gives 160 / 11 =
  // 14; frame 11 wraps back to shift 0.
  const int shift = (frame % FrameCount) * 16 / FrameCount;
  return QIcon(withDot(envelope(QColor(220, 235, 255), shift), QColor(40, 170, 60)));
}
