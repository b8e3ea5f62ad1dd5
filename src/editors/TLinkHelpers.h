#pragma once
// The link helpers of the category and additional-page dialogs: they fill a link field with a page of the
// catalogue folder, a file, an e-mail address or an address. The folder always ends with a separator.
#include <QString>

class QWidget;

class TLinkHelpers {
public:
  // Asks for a file name when `fileName` is empty ("Create new HTML page"), settles a unique lower-case name
  // without spaces and writes the starter page with `title` into `folder`. Returns the file name, or an
  // empty text when the merchant cancelled. Opens the page in the HTML editor when `openInEditor` is set.
  static QString CreateHtmlPage(const QString &folder, const QString &fileName, const QString &title,
                                bool openInEditor, QWidget *parent);
  // Hands a local page to the HTML editor and waits (warnings for other extensions and missing files).
  static void EditHtmlPage(const QString &path, QWidget *parent);
  // Opens a file with its default program.
  static void ViewFile(const QString &path, QWidget *parent);
  // Asks for an e-mail address ("Create E-mail Hyperlink"); "mailto:" + address, or empty.
  static QString AskEmailLink(const QString &currentLink, QWidget *parent);
  // Lets the merchant pick a file, copying it into the folder on request (TakeLinkFile); the name to link,
  // or an empty text when cancelled or refused.
  static QString SelectLinkFile(const QString &folder, QWidget *parent);

  // "Select File" after the file dialog: a file outside the catalogue folder is copied in under its
  // lower-cased name when the merchant agrees (asking before it replaces a file there; the catalogue file
  // and the table and picture folders are never replaced). Returns the name to link, or an empty text.
  static QString TakeLinkFile(const QString &folder, const QString &chosenPath, QWidget *parent);
};
