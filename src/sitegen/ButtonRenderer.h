#pragma once
// Navigation button pictures: a theme button GIF with the caption drawn on every frame.
#include <QImage>
#include <QString>

// How a caption is put on a button (the theme button's look).
struct TButtonLook {
  enum TAlignment { taLeftJustify, taRightJustify, taCenter };
  QString Filename;          // picture in the shared theme-button folder
  QString FontName = QStringLiteral("Verdana");
  int FontSize = 10;         // points
  quint32 FontColor = 0;     // 0x00BBGGRR
  bool Bold = false, Italic = false, Underline = false;
  int xCenter = 0, yCenter = 0;
  int Angle = 0;             // degrees, counter-clockwise
  bool AntiAlias = true;
  TAlignment Alignment = taCenter;
};

// Draws the caption on one picture with a transparent background: left edge at xCenter (left justified),
// xCenter - width (right justified) or xCenter - width / 2 (centred); top at yCenter - height / 2; rotated
// by Angle degrees about that point.
void DrawButtonText(QImage &image, const QString &caption, const TButtonLook &look);

// The shared theme-button folder: the program folder + "Themes/_Common/themebuttons/".
QString ThemeButtonFolder();

// Loads the button picture look.Filename (the user's button folder first, then ThemeButtonFolder(); see
// TButtonPictures) and writes a GIF with the same frames, each with the caption,
// the first with a looping extension (loop count 0: for ever), each keeping its source display control data.
// Writes nothing and returns false when the button picture does not exist or cannot be read.
bool RenderButton(const QString &destination, const QString &caption, const TButtonLook &look,
                  QString *error = nullptr);
// The same GIF as bytes; empty when the button picture does not exist or cannot be read.
QByteArray RenderButtonBytes(const QString &caption, const TButtonLook &look, QString *error = nullptr);
