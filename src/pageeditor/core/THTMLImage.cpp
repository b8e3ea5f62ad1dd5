/*
 * Converts between an image's markup and the values of the Image Properties dialog. ParseImageTag
 * pulls each attribute out of raw HTML by plain text search through AttributeValue, so the first
 * occurrence of each name wins. BuildImageTag goes the other way: it writes an optional enclosing
 * link and an img tag from TImageTagInput, escapes every value, and makes the source relative to
 * the page's folder through ImageSourceForPage.
 */
#include "THTMLImage.h"

#include "MarkupText.h"

namespace kelvo::pageeditor {

QString THTMLImage::AttributeValue(const QString &html, const QString &name) {
  // indexOf is case-sensitive and searches the whole of html, so the value comes from whichever
  // part of the markup holds the name first.
  const qsizetype at = html.indexOf(name);
  if (at < 0) return {};
  qsizetype p = at + name.size();
  QString value;
  if (p < html.size() && html.at(p) == u'"') {
    ++p;
    while (p < html.size() && html.at(p) != u'"' && html.at(p) != u'>') value += html.at(p++);
  } else {
    while (p < html.size() && html.at(p) != u' ' && html.at(p) != u'>') value += html.at(p++);
  }
  // For a quoted value the loop already stopped at the closing quote; an unquoted value such as
  // width=10" reads 10" and becomes 10 here.
  value.remove(u'"');
  return value;
}

THTMLImage THTMLImage::ParseImageTag(const QString &html) {
  THTMLImage img;
  img.OuterHTML = html;
  img.Location = AttributeValue(html, QStringLiteral("href="));
  img.TargetFrame = AttributeValue(html, QStringLiteral("target="));
  img.AlternativeText = AttributeValue(html, QStringLiteral("alt="));
  img.Alignment = AttributeValue(html, QStringLiteral("align="));
  img.Source = AttributeValue(html, QStringLiteral("src="));
  img.Width = AttributeValue(html, QStringLiteral("width="));
  img.Height = AttributeValue(html, QStringLiteral("height="));
  // An attribute that is missing or is not an integer, such as border="thin", reads as 0.
  auto number = [&](const char *name) {
    bool ok = false;
    const int v = AttributeValue(html, QLatin1String(name)).toInt(&ok);
    return ok ? v : 0;
  };
  img.Border = number("border=");
  img.HorizontalSpacing = number("hspace=");
  img.VerticalSpacing = number("vspace=");
  if (img.Source.toLower().startsWith(QStringLiteral("file://"))) img.Source = img.Source.mid(7);
  img.Source.replace(u'\\', u'/');
  return img;
}

QString ImageSourceForPage(const QString &source, const QString &baseFolder) {
  QString src = source;
  if (!baseFolder.isEmpty() && src.toLower().contains(baseFolder.toLower())) {
    // Only a source that starts with the folder lies inside it.
    if (src.toLower().startsWith(baseFolder.toLower())) src = src.mid(baseFolder.size());
  }
  src.replace(u'\\', u'/');
  return src;
}

QString BuildImageTag(const TImageTagInput &in, const QString &baseFolder) {
  // An empty source yields no markup at all, not even the link.
  if (in.Source.isEmpty()) return {};
  auto attribute = [](const QString &name, const QString &value) {
    return QStringLiteral(" %1=\"%2\"").arg(name, EscapeAttributeValue(value));
  };
  QString tag;
  if (!in.Location.isEmpty()) {
    tag += QStringLiteral("<a") + attribute(QStringLiteral("href"), in.Location);
    if (!in.TargetFrame.isEmpty()) tag += attribute(QStringLiteral("target"), in.TargetFrame);
    tag += QLatin1Char('>');
  }
  tag += QStringLiteral("<img") + attribute(QStringLiteral("src"), ImageSourceForPage(in.Source, baseFolder));
  if (in.SpecifySize) {
    // A width of 50 with WidthInPercent set writes width="50%"; without it, width="50".
    tag += attribute(QStringLiteral("width"), QString::number(in.Width) + (in.WidthInPercent ? "%" : ""));
    tag += attribute(QStringLiteral("height"), QString::number(in.Height) + (in.HeightInPercent ? "%" : ""));
  }
  if (!in.AlternativeText.isEmpty()) tag += attribute(QStringLiteral("alt"), in.AlternativeText);
  // A border or spacing of zero is left out rather than written as 0.
  if (in.Border > 0) tag += attribute(QStringLiteral("border"), QString::number(in.Border));
  if (in.HorizontalSpacing > 0) tag += attribute(QStringLiteral("hspace"), QString::number(in.HorizontalSpacing));
  if (in.VerticalSpacing > 0) tag += attribute(QStringLiteral("vspace"), QString::number(in.VerticalSpacing));
  if (!in.Alignment.isEmpty() && in.Alignment != QLatin1String("default"))
    tag += attribute(QStringLiteral("align"), in.Alignment);
  tag += QLatin1Char('>');
  // Closes the link under the same condition that opened it above.
  if (!in.Location.isEmpty()) tag += QStringLiteral("</a>");
  return tag;
}

} // namespace kelvo::pageeditor
