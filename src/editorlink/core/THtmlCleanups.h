#pragma once
// What the editor hand-off does to a page that comes back from the external HTML editor. Each clean-up
// changes only what it is for: attribute values inside tags, escaped tags in the text, the page's body.
#include "THtmlPage.h"

#include <QString>
#include <QStringList>

// Which clean-ups run, in this order: images, strip tags, entities, body.
struct TCleanups {
  bool images = false;    // copy local pictures into the catalogue's "images" folder and point at the copies
  bool stripTags = false; // remove every tag
  bool entities = false;  // turn escaped tags ("&lt;b&gt;") back into tags
  bool body = false;      // keep only what lies inside the body tag
};

// One attribute of a tag: where its value lies inside the tag text, and how it was quoted.
struct THtmlAttribute {
  QString name;
  QString value;          // as written (entities not decoded)
  qsizetype valueStart = -1; // index of the value in the tag text (after an opening quote); -1: no value
  qsizetype valueLength = 0;
  QChar quote;            // '"', '\'' or null for an unquoted value
};

class THtmlCleanups {
public:
  // The attributes of a tag's text ("<img src=a.gif alt='x'>"); none for comments and closing tags.
  static QList<THtmlAttribute> Attributes(const QString &tag);
  // The tag text with one attribute's value replaced (quoted with the attribute's quote, or with double
  // quotes when the new value needs them and the old one had none).
  static QString ReplaceValue(const QString &tag, const THtmlAttribute &attribute, const QString &value);

  // Copies the local pictures that "src" and "background" attributes name into projectFolder + "images/"
  // and rewrites those values to "images/" + the copy's name. Addresses with a scheme ("http:", "https:",
  // "data:" ...) or beginning with "//", values already beginning with "images/" and files that are not
  // pictures are left alone. A picture is copied under a new name when a different file of its name is in
  // the folder already. Relative values are taken relative to `pageFolder`. A picture that cannot be
  // copied keeps its reference and adds a message ("Image was not copied" with both paths) to `errors`.
  static void LocalisePictures(THtmlPage &page, const QString &projectFolder, const QString &pageFolder,
                               QStringList *errors);
  // Removes every tag.
  static void StripTags(THtmlPage &page);
  // Turns each escaped tag in the text ("&lt;" directly followed by a tag name, "/", "!", "?" or "#", up to
  // the next "&gt;") back into a tag. A lone "&lt;" or "&gt;" (as in "a &lt; b") stays as it is.
  static void TurnBackEntities(THtmlPage &page);
  // Keeps only the inside of the body tag, trimmed of blanks and line breaks, when the page has one; then
  // points "src" values beginning with "file://" at "images/" + their file name.
  static void ExtractBody(THtmlPage &page);
  // The body clean-up on a text.
  static QString BodyOf(const QString &text);

  // All requested clean-ups in order.
  static void Run(THtmlPage &page, const TCleanups &cleanups, const QString &projectFolder,
                  const QString &pageFolder, QStringList *errors);

  // Whether a file name's extension is one of a picture (jpg, jpeg, gif, png, bmp, ...).
  static bool IsPictureFile(const QString &fileName);
  // Copies `source` into `folder` under `fileName`, or under "name_2.ext", "name_3.ext" ... when a different
  // file holds that name; a file of the same content is used as it is. Returns the name used, or an empty
  // text when the copy failed.
  static QString CopyIntoFolder(const QString &source, const QString &folder, const QString &fileName);
};
