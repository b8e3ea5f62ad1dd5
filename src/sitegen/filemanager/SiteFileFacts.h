#pragma once
// What the site file manager shows about one file of the site folder: its kind, a page's title and a
// picture's size, read from the file itself.
#include <QByteArray>
#include <QSize>
#include <QString>

namespace kelvo::site {

// The file's extension without the dot in upper case for the kinds the site is made of ("HTM", "HTML",
// "JPG", "JPEG", "GIF", "BMP", "JS", "ASP"); "0" for any other file.
QString SiteFileType(const QString &fileName);

// The text after the first "<TITLE" (any letter case) and its ">" up to the next "</TITLE", trimmed; the
// rest of the text when the closing tag is missing; empty without "<TITLE" or its ">"; character entities
// ("&amp;") as the browser shows them. The bytes are read
// as UTF-8 when they are valid UTF-8, otherwise in the character set the page declares (the market's when
// it declares none).
QString PageTitle(const QByteArray &page);

// Width and height of a JPEG picture (its first start-of-frame marker) or a GIF picture (its first image
// descriptor after the global colour table); 0 x 0 when they cannot be read.
QSize JpegSize(const QByteArray &data);
QSize GifSize(const QByteArray &data);

// The description of a listed file: a page's title for ".htm" and ".html", "w:" + width + " h:" + height
// for ".jpg", ".jpeg" and ".gif", empty for ".bmp". `known` is false for other files, whose description the
// file manager leaves as it is.
QString FileDescription(const QString &path, bool *known);

} // namespace kelvo::site
