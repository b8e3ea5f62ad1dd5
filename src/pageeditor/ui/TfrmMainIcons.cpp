/*
 * Draws the editor's 24-by-24 tool bar and window icons with QPainter and caches them by name.
 * ToolIcon looks the name up in a static hash and, on a miss, calls Draw. Draw fills a transparent
 * pixmap and picks a picture by comparing the name against fixed strings. A name with no picture
 * of its own gets its first letter, capitalised and bold. ApplicationIcon is simply the "app"
 * entry of the same cache. QPixmap needs an existing QGuiApplication and the GUI thread, so icons
 * can only be asked for after the application object is made.
 */
#include "TfrmMainIcons.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kelvo::pageeditor {
namespace {

// Ink outlines shapes and letters; the accent colours links and the indent arrows.
const QColor kInk(0x33, 0x3d, 0x4a);
const QColor kAccent(0x1f, 0x6f, 0xc5);

// Draws one horizontal line per entry, each step pixels below the last, its length that entry in
// tenths of w. For example, x=4, w=16, {10, 6} gives a line from 4 to 20, then one from 4 to 13
// four pixels lower (6*16/10 is 9 by integer division).
void Lines(QPainter &p, int x, int y, int w, const QList<int> &lengths, int step = 4) {
  for (int i = 0; i < lengths.size(); ++i) p.drawLine(x, y + i * step, x + lengths[i] * w / 10, y + i * step);
}

QPixmap Draw(const QString &name) {
  QPixmap pm(24, 24);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  // Centres the text in the whole 24-by-24 square in a 13-point serif font; the font stays set on
  // the painter afterwards.
  auto letter = [&](const QString &text, bool bold, bool italic, bool underline) {
    QFont f(QStringLiteral("DejaVu Serif"), 13);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    p.setFont(f);
    p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, text);
  };
  // A sheet with its top-right corner folded: the outline is filled white first, then the fold's
  // two edges are drawn over it.
  auto page = [&] {
    QPainterPath path;
    path.moveTo(6, 3);
    path.lineTo(14, 3);
    path.lineTo(19, 8);
    path.lineTo(19, 21);
    path.lineTo(6, 21);
    path.closeSubpath();
    p.fillPath(path, Qt::white);
    p.drawPath(path);
    p.drawLine(14, 3, 14, 8);
    p.drawLine(14, 8, 19, 8);
  };
  // Names are compared exactly and case-sensitively, and the first matching test wins.
  if (name == "new") {
    page();
  } else if (name == "open") {
    p.setBrush(QColor(0xf4, 0xc4, 0x5a));
    p.drawRect(3, 8, 18, 12);
    p.drawLine(3, 8, 6, 5);
    p.drawLine(6, 5, 11, 5);
  } else if (name == "save") {
    p.setBrush(QColor(0xdd, 0xe6, 0xf2));
    p.drawRoundedRect(4, 4, 16, 16, 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(7, 4, 10, 6);
    p.drawRect(7, 14, 10, 6);
  } else if (name == "print") {
    p.setBrush(Qt::white);
    p.drawRect(7, 3, 10, 7);
    p.setBrush(QColor(0xdd, 0xe6, 0xf2));
    p.drawRoundedRect(3, 9, 18, 8, 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(7, 14, 10, 7);
  } else if (name == "find") {
    p.drawEllipse(QPointF(10, 10), 5.5, 5.5);
    p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(14, 14, 20, 20);
  } else if (name == "undo" || name == "redo") {
    // Translating by 24 and then mirroring x maps x to 24-x, so undo's arrow tip at (3,10) lands
    // at (21,10) for redo.
    if (name == "redo") {
      p.translate(24, 0);
      p.scale(-1, 1);
    }
    QPainterPath path;
    path.moveTo(7, 9);
    path.cubicTo(12, 4, 21, 7, 19, 15);
    path.cubicTo(18, 19, 14, 20, 12, 20);
    p.drawPath(path);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({QPointF(3, 10), QPointF(9, 5), QPointF(9, 13)}));
  } else if (name == "image") {
    p.setBrush(QColor(0xe8, 0xf3, 0xff));
    p.drawRect(3, 5, 18, 14);
    p.setBrush(QColor(0x4c, 0xa6, 0x4c));
    p.drawPolygon(QPolygonF({QPointF(4, 18), QPointF(10, 11), QPointF(14, 15), QPointF(16, 13), QPointF(20, 18)}));
    p.setBrush(QColor(0xf4, 0xc4, 0x5a));
    p.drawEllipse(QPointF(16, 9), 2, 2);
  } else if (name == "link") {
    p.setPen(QPen(kAccent, 2));
    p.drawRoundedRect(QRectF(3, 9, 10, 6), 3, 3);
    p.drawRoundedRect(QRectF(11, 9, 10, 6), 3, 3);
  } else if (name == "borders") {
    p.setPen(QPen(kInk, 1.2, Qt::DashLine));
    p.drawRect(3, 4, 18, 16);
    p.drawLine(3, 12, 21, 12);
    p.drawLine(12, 4, 12, 20);
  } else if (name == "details") {
    letter(QStringLiteral("¶"), true, false, false);
  } else if (name == "preview") {
    p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
    p.drawEllipse(QPointF(12, 12), 3.5, 8.5);
    p.drawLine(3, 12, 21, 12);
  } else if (name == "table" || name.startsWith("row") || name.startsWith("col") || name.startsWith("cell") ||
             name == "merge" || name == "split") {
    // Every table command shares a 3-by-3 grid. A name ending in "Delete" gets a red highlight and
    // any other name a green one, so "colDelete" fills the middle column (9,4,6,16) red.
    p.setBrush(Qt::white);
    p.drawRect(3, 4, 18, 16);
    p.drawLine(3, 9, 21, 9);
    p.drawLine(3, 14, 21, 14);
    p.drawLine(9, 4, 9, 20);
    p.drawLine(15, 4, 15, 20);
    QColor mark = name.endsWith("Delete") ? QColor(0xc5, 0x32, 0x32) : QColor(0x2e, 0x9d, 0x4c);
    // With no pen the highlight fills its cells without outlining them again.
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    if (name.startsWith("row")) p.drawRect(3, 9, 18, 5);
    else if (name.startsWith("col")) p.drawRect(9, 4, 6, 16);
    else if (name.startsWith("cell")) p.drawRect(9, 9, 6, 5);
    else if (name == "merge") p.drawRect(3, 9, 12, 5);
    else if (name == "split") {
      p.drawRect(3, 9, 5, 5);
      p.drawRect(10, 9, 5, 5);
    }
  } else if (name == "absolute") {
    p.setBrush(QColor(0xdd, 0xe6, 0xf2));
    p.drawRect(8, 8, 12, 11);
    p.drawLine(4, 3, 4, 9);
    p.drawLine(1, 6, 7, 6);
  } else if (name == "foreColor" || name == "backColor") {
    // The yellow block is filled before the letter so that the letter is drawn on top of it.
    if (name == "backColor") p.fillRect(3, 3, 18, 14, QColor(0xff, 0xf0, 0x6a));
    letter(QStringLiteral("A"), true, false, false);
    p.fillRect(3, 19, 18, 3, name == "foreColor" ? QColor(0xd0, 0x21, 0x21) : QColor(0xf0, 0xc0, 0x00));
  } else if (name == "bold") {
    letter(QStringLiteral("B"), true, false, false);
  } else if (name == "italic") {
    letter(QStringLiteral("I"), false, true, false);
  } else if (name == "underline") {
    letter(QStringLiteral("U"), false, false, true);
  } else if (name == "alignLeft") {
    Lines(p, 4, 6, 16, {10, 6, 10, 6});
  } else if (name == "alignCenter") {
    for (int i = 0; i < 4; ++i) {
      // Widths alternate 16 and 10 around x=12, so row 1 runs from 7 to 17 at y=10.
      const int w = i % 2 ? 10 : 16;
      p.drawLine(12 - w / 2, 6 + i * 4, 12 + w / 2, 6 + i * 4);
    }
  } else if (name == "alignRight") {
    for (int i = 0; i < 4; ++i) {
      // Lines end at x=20, so the 16-wide rows start at 4 and the 10-wide rows at 10.
      const int w = i % 2 ? 10 : 16;
      p.drawLine(20 - w, 6 + i * 4, 20, 6 + i * 4);
    }
  } else if (name == "numbered" || name == "bulleted") {
    for (int i = 0; i < 3; ++i) {
      if (name == "bulleted") {
        p.setBrush(kInk);
        p.drawEllipse(QPointF(5, 6 + i * 6), 1.4, 1.4);
      } else {
        QFont f(QStringLiteral("DejaVu Sans"), 5);
        p.setFont(f);
        p.drawText(QRect(1, 3 + i * 6, 6, 7), Qt::AlignCenter, QString::number(i + 1));
      }
      p.drawLine(9, 6 + i * 6, 21, 6 + i * 6);
    }
  } else if (name == "outdent" || name == "indent") {
    // With x=10 and w=11, each length of 10 gives a line from 10 to 21, at y 6, 10, 14 and 18.
    Lines(p, 10, 6, 11, {10, 10, 10, 10});
    p.setBrush(kAccent);
    p.setPen(Qt::NoPen);
    // The indent arrow's tip is at (8,12) on the right; the outdent arrow mirrors it with its tip
    // at (3,12).
    if (name == "indent") p.drawPolygon(QPolygonF({QPointF(3, 9), QPointF(8, 12), QPointF(3, 15)}));
    else p.drawPolygon(QPolygonF({QPointF(8, 9), QPointF(3, 12), QPointF(8, 15)}));
  } else if (name == "app") {
    p.setBrush(QColor(0x1f, 0x6f, 0xc5));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(1, 1, 22, 22, 5, 5);
    p.setPen(QPen(Qt::white, 2));
    QFont f(QStringLiteral("DejaVu Sans Mono"), 9, QFont::Bold);
    p.setFont(f);
    p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("</>"));
  } else {
    // Any unknown name, including an empty one, falls through to this lettered icon.
    letter(name.left(1).toUpper(), true, false, false);
  }
  return pm;
}

} // namespace

QIcon ToolIcon(const QString &name) {
  // Each distinct name is drawn once and kept for the program's life; fallback icons for unknown
  // names are cached too.
  static QHash<QString, QIcon> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.insert(name, QIcon(Draw(name)));
  return *it;
}

QIcon ApplicationIcon() { return ToolIcon(QStringLiteral("app")); }

} // namespace kelvo::pageeditor
