/*
 * Draws the catalogue window's icons with QPainter on transparent pixmaps. Each finished QIcon is
 * kept in a function-local cache, so each picture is drawn once per run. Tree pictures are 16
 * pixels square and chosen by index modulo 3; indexes from 3 upward mark the selected node. Tool
 * pictures are 24 pixels square. drawFolder is shared by the folder node pictures and the Open
 * tool.
 */
#include "TCatalogueIcons.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

QPixmap canvas(int size = 16) {
  QPixmap pm(size, size);
  // A new QPixmap holds undefined pixels, so it is cleared to transparent before drawing.
  pm.fill(Qt::transparent);
  return pm;
}

void drawFolder(QPainter &p, QColor body, bool open) {
  // Coordinates ending in .5 put one-pixel pens on pixel centres, so antialiased outlines stay
  // sharp. The tab is drawn first so the body covers its lower part.
  p.setPen(QPen(body.darker(160), 1));
  p.setBrush(body.darker(115));
  p.drawRoundedRect(QRectF(1.5, 3.5, 6, 3), 1, 1);
  p.setBrush(body);
  // An open folder draws the back panel first and then a lighter, slanted front panel over it.
  if (open) {
    QPainterPath path;
    path.moveTo(1.5, 13.5);
    path.lineTo(3.5, 6.5);
    path.lineTo(14.5, 6.5);
    path.lineTo(12.5, 13.5);
    path.closeSubpath();
    p.drawRect(QRectF(1.5, 5.5, 12, 8));
    p.setBrush(body.lighter(125));
    p.drawPath(path);
  } else {
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 8), 1, 1);
  }
}

QPixmap nodePicture(int index) {
  QPixmap pm = canvas();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // Example: index 4 gives type 1 with selected true, which is an open blue folder; index 2 gives
  // an unselected globe.
  const bool selected = index >= 3;
  switch (index % 3) {
  case 0: { // product category: a folder holding a tag
    drawFolder(p, QColor(0xf2, 0xb8, 0x3b), selected);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc0, 0x39, 0x2b));
    p.drawEllipse(QPointF(8, 10), 2.2, 2.2);
    break;
  }
  case 1: // standard category: a plain blue folder
    drawFolder(p, QColor(0x5d, 0x9c, 0xec), selected);
    break;
  case 2: { // link item: a globe
    const QColor c = selected ? QColor(0x1e, 0x88, 0x4c) : QColor(0x27, 0xae, 0x60);
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5.5, 2.5, 5, 11));
    p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
    // A selected globe uses a darker fill and gets an extra ring around it.
    if (selected) {
      p.setPen(QPen(QColor(0xf1, 0xc4, 0x0f), 1.5));
      p.drawEllipse(QRectF(1, 1, 14, 14));
    }
    break;
  }
  }
  return pm;
}

QPixmap toolPicture(TCatalogueIcons::Tool tool) {
  QPixmap pm = canvas(24);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  switch (tool) {
  case TCatalogueIcons::New:
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 2.5, 13, 19));
    p.setPen(QPen(QColor(0x27, 0xae, 0x60), 2.5));
    p.drawLine(QPointF(12, 8), QPointF(12, 16));
    p.drawLine(QPointF(8, 12), QPointF(16, 12));
    break;
  case TCatalogueIcons::Open:
    // Scaling by 1.5 makes the 16-unit folder fill the 24-pixel canvas.
    p.scale(1.5, 1.5);
    drawFolder(p, QColor(0xf2, 0xb8, 0x3b), true);
    break;
  case TCatalogueIcons::SaveAll:
    p.setPen(QPen(QColor(0x1f, 0x3a, 0x5f), 1));
    p.setBrush(QColor(0x34, 0x62, 0x9e));
    p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7.5, 3.5, 9, 6));
    p.setBrush(QColor(0xdd, 0xdd, 0xdd));
    p.drawRect(QRectF(6.5, 13.5, 11, 7));
    break;
  case TCatalogueIcons::CustomerManagement:
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8e, 0x44, 0xad));
    p.drawEllipse(QPointF(12, 8), 4, 4);
    p.drawRoundedRect(QRectF(4, 13, 16, 9), 4, 4);
    break;
  case TCatalogueIcons::Administration: {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7f, 0x8c, 0x8d));
    // Each tooth is drawn above the centre, then the painter turns 45 degrees, so eight teeth go
    // all the way round. The body circle drawn afterwards covers their inner ends.
    p.translate(12, 12);
    for (int i = 0; i < 8; ++i) {
      p.drawRect(QRectF(-1.8, -10, 3.6, 5));
      p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), 6.5, 6.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 2.5, 2.5);
    break;
  }
  case TCatalogueIcons::BuildWebSite:
    p.setPen(QPen(QColor(0x1a, 0x5a, 0x8a), 1.2));
    p.setBrush(QColor(0x3d, 0x9b, 0xe9));
    p.drawEllipse(QRectF(3, 3, 18, 18));
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(8, 3, 8, 18));
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
    p.drawLine(QPointF(5, 7.5), QPointF(19, 7.5));
    p.drawLine(QPointF(5, 16.5), QPointF(19, 16.5));
    break;
  }
  return pm;
}

} // namespace

QIcon TCatalogueIcons::NodePicture(int index) {
  static QHash<int, QIcon> cache;
  // Indexes outside 0 to 5 fall back to 0, so the cache holds at most six icons.
  if (index < 0 || index > 5) index = 0;
  auto it = cache.find(index);
  if (it == cache.end()) it = cache.insert(index, QIcon(nodePicture(index)));
  return *it;
}

QIcon TCatalogueIcons::ToolPicture(Tool tool) {
  static QHash<int, QIcon> cache;
  // The cache is keyed by the enum value. A value without a case in toolPicture gets a blank
  // transparent picture, which is cached too.
  auto it = cache.find(tool);
  if (it == cache.end()) it = cache.insert(tool, QIcon(toolPicture(tool)));
  return *it;
}
