/*
 * Builds help file paths under the program folder, using a language folder kept in file-level
 * state, and opens them in the browser as local file URLs. SetLanguage decides which folder all
 * later paths use. A topic whose page does not exist falls back to the contents page.
 */
#include "THelpFile.h"

#include "ProgramFolder.h"
#include "TOpenInBrowser.h"

#include <QFileInfo>
#include <QUrl>

namespace {
// Shared by every call; it stays on ENU until SetLanguage is called.
QString g_folder = QStringLiteral("ENU");
}

// Only 1028 selects CHT; any other value, including 0, selects ENU.
void THelpFile::SetLanguage(int lcid) { g_folder = lcid == 1028 ? QStringLiteral("CHT") : QStringLiteral("ENU"); }

QString THelpFile::Folder() { return kelvo::ProgramFolder() + "help/" + g_folder + "/"; }

QString THelpFile::ContentsFile() { return Folder() + "index.html"; }

QString THelpFile::TopicFile(const QString &topic) {
  // For topic "12" this is Folder() + "topic12.html"; the topic text is used as given and only the
  // file's existence is checked.
  const QString file = Folder() + "topic" + topic + ".html";
  return QFileInfo::exists(file) ? file : ContentsFile();
}

bool THelpFile::ShowContents(QWidget *parent) {
  return OpenInBrowser(QUrl::fromLocalFile(ContentsFile()).toString(), parent);
}

bool THelpFile::ShowTopic(const QString &topic, QWidget *parent) {
  return OpenInBrowser(QUrl::fromLocalFile(TopicFile(topic)).toString(), parent);
}
