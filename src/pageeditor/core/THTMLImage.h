#pragma once
// The picture being edited by the Image Properties dialog: read from the selected element's HTML and turned
// back into markup.
#include <QString>

namespace kelvo::pageeditor {

class THTMLImage {
public:
  QString OuterHTML;
  QString Source;
  QString Width, Height; // may end in "%"
  QString AlternativeText;
  QString Location;
  QString TargetFrame;
  QString Alignment;
  int Border = 0, HorizontalSpacing = 0, VerticalSpacing = 0;
  bool SizeControlsEnabled = false;

  // Reads the attributes of an image (and its enclosing link) from `html`.
  static THTMLImage ParseImageTag(const QString &html);
  // The value of attribute `name` ("src=") as the dialog reads it: quoted values up to the closing quote,
  // others up to the next blank; always up to ">"; quotes removed.
  static QString AttributeValue(const QString &html, const QString &name);
};

// What the dialog's controls hold when OK is pressed.
struct TImageTagInput {
  QString Source;
  QString AlternativeText;
  QString Location;
  QString TargetFrame;
  QString Alignment; // empty or "default" writes none
  bool SpecifySize = false;
  int Width = 0, Height = 0;
  bool WidthInPercent = false, HeightInPercent = false;
  int Border = 0, HorizontalSpacing = 0, VerticalSpacing = 0;
};

// A source inside `baseFolder` becomes relative to it; "\" becomes "/".
QString ImageSourceForPage(const QString &source, const QString &baseFolder);

// The markup for the picture; empty when there is no source. Values are escaped, so a typed quote or angle
// bracket cannot break the page.
QString BuildImageTag(const TImageTagInput &input, const QString &baseFolder);

} // namespace kelvo::pageeditor
