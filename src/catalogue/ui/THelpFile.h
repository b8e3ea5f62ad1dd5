#pragma once
// The help pages of TallyBrisk: HTML pages in the program folder's "help/ENU/" (English) or "help/CHT/"
// (Chinese Traditional), opened in the web browser. "index.html" is the contents; a topic number N opens
// "topicN.html".
#include <QString>

class THelpFile {
public:
  // Chooses the help folder for the user-interface language.
  static void SetLanguage(int lcid);
  static QString Folder();
  static QString ContentsFile();
  static QString TopicFile(const QString &topic);
  // Open in the browser; false (after the warning) when the browser could not be started.
  static bool ShowContents(class QWidget *parent);
  static bool ShowTopic(const QString &topic, class QWidget *parent);
};
