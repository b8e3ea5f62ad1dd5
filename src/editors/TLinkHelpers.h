#pragma once
// The link helpers of the category and additional-page dialogs: they fill a link field with a page of the
// catalogue folder, a file, an e-mail address or an address. The folder always ends with a separator.
#include <QString>
#include <functional>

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
  // Lets the merchant pick a file, copying it into the folder on request; the lower-cased bare name, or empty.
  static QString SelectLinkFile(const QString &folder, QWidget *parent);

  // The external HTML editor's "edit a file and wait" (set by the editor-link code): path, localise pictures,
  // strip tags, turn entities back, extract the body. When unset the page opens with its default program.
  static std::function<bool(const QString &path, bool images, bool stripTags, bool entities, bool body,
                            QWidget *parent)>
      EditFileInEditor;
};
