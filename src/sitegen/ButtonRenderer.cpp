/*
 * Builds captioned navigation buttons. RenderButtonBytes finds the button picture and loads its
 * frames through TGifAnimation. It draws the caption on each frame with DrawButtonText, makes the
 * animation loop for ever and encodes it again. RenderButton writes those bytes to the destination
 * atomically. An empty byte array means failure, and the optional error text says why.
 */
#include "ButtonRenderer.h"

#include "FileHelpers.h"
#include "TButtonPictures.h"
#include "ProgramFolder.h"
#include "TGifAnimation.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>

void DrawButtonText(QImage &image, const QString &caption, const TButtonLook &look) {
  if (caption.isEmpty()) return;
  QFont font(look.FontName);
  // A size of zero or less falls back to 10 points.
  font.setPointSize(look.FontSize > 0 ? look.FontSize : 10);
  font.setBold(look.Bold);
  font.setItalic(look.Italic);
  font.setUnderline(look.Underline);
  font.setStyleStrategy(look.AntiAlias ? QFont::PreferAntialias : QFont::NoAntialias);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, look.AntiAlias);
  painter.setRenderHint(QPainter::Antialiasing, look.AntiAlias);
  painter.setFont(font);
  // Font metrics of the painter's device (the image's resolution), so sizes match what is drawn.
  const QFontMetrics fm(font, &image);
  const int w = fm.horizontalAdvance(caption);
  const int h = fm.height();
  int left = look.xCenter;
  // The left edge follows the alignment; with xCenter 50 and a 40-pixel caption it is 50 right
  // justified, 10 right justified, 30 centred and 50 left justified.
  if (look.Alignment == TButtonLook::taRightJustify) left = look.xCenter - w;
  else if (look.Alignment == TButtonLook::taCenter) left = look.xCenter - w / 2;
  const int top = look.yCenter - h / 2;
  const quint32 c = look.FontColor;
  // FontColor holds red in the low byte, so 0x000000FF draws pure red.
  painter.setPen(QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
  painter.translate(left, top);
  // Qt rotates clockwise on the y-down image, so the negated Angle turns the text
  // counter-clockwise about its top-left corner.
  painter.rotate(-look.Angle);
  // The baseline is placed one ascent below the translated origin, so the text's top lies at
  // `top`.
  painter.drawText(0, fm.ascent(), caption);
}

QString ThemeButtonFolder() { return kelvo::ProgramFolder() + QStringLiteral("Themes/_Common/themebuttons/"); }

QByteArray RenderButtonBytes(const QString &caption, const TButtonLook &look, QString *error) {
  // The merchant's own button pictures (the user's button folder) come before the shipped ones.
  const QString source = look.Filename.isEmpty() ? QString() : kelvo::FindButtonPicture(TButtonKind::ThemeButton, look.Filename);
  // When no picture is found, the error text is the expected path in the shared folder.
  if (source.isEmpty()) {
    if (error) *error = ThemeButtonFolder() + look.Filename;
    return {};
  }
  TGifAnimation gif;
  if (!gif.Load(source, error)) return {};
  for (TGifAnimation::TFrame &fr : gif.frames) DrawButtonText(fr.image, caption, look);
  // Any loop count read from the source is replaced by 0, which loops for ever.
  gif.loopCount = 0;
  return gif.Save(error);
}

bool RenderButton(const QString &destination, const QString &caption, const TButtonLook &look, QString *error) {
  const QByteArray bytes = RenderButtonBytes(caption, look, error);
  if (bytes.isEmpty()) return false;
  return kelvo::WriteFileAtomically(destination, bytes, error);
}
