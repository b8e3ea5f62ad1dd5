/*
 * Keeps two settings under the chosen registry key: the always-use flag and the editor path, which
 * falls back to the suite's own editor when none is stored. EditFile and EditText both end in
 * EditAndClean. It shows the editor choice unless the stored editor exists and is always used,
 * then hands the editor start to the waiting window. Afterwards it reloads the page, runs the
 * requested clean-ups against the project or page folder, reports each error and saves. Every
 * dialog goes through the THtmlEditorUi passed in.
 */
#include "TBrantleSelectHTMLEditor2.h"

#include "FileHelpers.h"
#include "RegistryStore.h"
#include "TEditorChoice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryFile>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("TBrantleSelectHTMLEditor2", text); }

// The modification time as the waiting window shows it: the short date and the long time.
QString LastUpdateText(const QDateTime &time) {
  const QLocale locale;
  QString timeFormat = locale.timeFormat(QLocale::LongFormat);
  // Every 't' of the long time format is removed, with or without a leading space, so "HH:mm:ss t"
  // becomes "HH:mm:ss".
  timeFormat.remove(QLatin1String(" t")).remove(QLatin1Char('t'));
  return locale.toString(time.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
         locale.toString(time.time(), timeFormat.trimmed());
}

} // namespace

QString TBrantleSelectHTMLEditor2::DefaultRegistryPath() {
  return QStringLiteral("\\Software\\Kelvo\\TallyBrisk\\HTML Editor");
}

TBrantleSelectHTMLEditor2::TBrantleSelectHTMLEditor2(THtmlEditorUi &ui) : ui_(ui) {
  registryPath_ = DefaultRegistryPath();
  LoadSettings();
}

void TBrantleSelectHTMLEditor2::SetRegistryPath(const QString &path) {
  if (path == registryPath_) return;
  registryPath_ = path;
  LoadSettings();
}

void TBrantleSelectHTMLEditor2::SetProjectPath(const QString &folder) { projectPath_ = AddPathSeparator(folder); }

void TBrantleSelectHTMLEditor2::LoadSettings() {
  alwaysUse_ = ReadRegistryValue(TRegistryRoot::CurrentUser, registryPath_, QStringLiteral("AlwaysUse"),
                                 TRegistryValueType::Boolean, false)
                   .toBool();
  selected_ = ReadRegistryValue(TRegistryRoot::CurrentUser, registryPath_, QStringLiteral("SelectedEditorName"),
                                TRegistryValueType::Text, QString())
                  .toString();
  // An empty stored name, which includes a missing value read with the empty default, falls back
  // to the suite's own editor.
  if (selected_.isEmpty()) selected_ = TEditorChoice::OwnEditorPath();
}

void TBrantleSelectHTMLEditor2::StoreSettings() {
  WriteRegistryValue(TRegistryRoot::CurrentUser, registryPath_, QStringLiteral("AlwaysUse"),
                     TRegistryValueType::Boolean, alwaysUse_);
  WriteRegistryValue(TRegistryRoot::CurrentUser, registryPath_, QStringLiteral("SelectedEditorName"),
                     TRegistryValueType::Text, selected_);
}

bool TBrantleSelectHTMLEditor2::SelectEditor() {
  TEditorChoice choice(registryPath_, alwaysUse_, selected_);
  const bool ok = ui_.ChooseEditor(choice);
  if (ok) {
    alwaysUse_ = choice.AlwaysUse();
    // A choice closed with OK but with no selected entry keeps the previous editor.
    if (const TEditorEntry *entry = choice.SelectedEntry()) selected_ = entry->path;
  }
  // The settings are stored even after Cancel, which writes back the values as they were.
  StoreSettings();
  return ok;
}

bool TBrantleSelectHTMLEditor2::StartEditor(const QString &editor, const QString &file) {
  if (TEditorChoice::IsOwnEditor(editor)) {
    QFile page(file);
    // The page is read as Latin-1 only to search for "<frameset" without regard to case; a file
    // that cannot be opened skips this check.
    if (page.open(QIODevice::ReadOnly) &&
        QString::fromLatin1(page.readAll()).contains(QLatin1String("<frameset"), Qt::CaseInsensitive)) {
      ui_.ShowMessage(kelvo::MessageKind::Warning, tr("Framesets can not be opened"));
      return false;
    }
  }
  const QFileInfo program(editor);
  // A path that is not an existing file fails before any start is tried; both failures show the
  // same warning.
  if (!program.isFile() || !QProcess::startDetached(program.absoluteFilePath(), {file}, program.absolutePath())) {
    ui_.ShowMessage(kelvo::MessageKind::Warning, tr("An error occurred while opening the file"));
    return false;
  }
  return true;
}

bool TBrantleSelectHTMLEditor2::EditFile(const QString &path, const TCleanups &cleanups) {
  return EditAndClean(path, cleanups, nullptr);
}

bool TBrantleSelectHTMLEditor2::EditAndClean(const QString &path, const TCleanups &cleanups, QString *text) {
  // The choice is skipped only when the stored editor exists as a file and always-use is on;
  // cancelling the choice ends the edit with false.
  if (!QFileInfo(selected_).isFile() || !alwaysUse_) {
    if (!SelectEditor()) return false;
  }
  TEditorWait wait;
  wait.editorPath = selected_;
  wait.filePath = path;
  const QFileInfo before(path);
  if (before.exists()) {
    wait.lastUpdate = LastUpdateText(before.lastModified());
    // Kilobytes with two decimals, so 3072 bytes gives "3.00Kb"; for a missing file the
    // last-update and size texts stay empty.
    wait.fileSize = QString::asprintf("%4.2fKb", double(before.size()) / 1024.0);
  }
  // The path is copied into the callback, so the start uses the editor chosen at this point.
  const QString editor = selected_;
  if (!ui_.WaitForEditor(wait, [this, editor, path] { StartEditor(editor, path); })) return false;

  THtmlPage page;
  QString error;
  if (!page.Load(path, &error)) {
    ui_.ShowMessage(kelvo::MessageKind::Error, error);
    return false;
  }
  const QString pageFolder = QFileInfo(path).absolutePath();
  // The clean-ups take the project folder as base when it is an existing folder, otherwise the
  // page's own folder.
  const QString project = QFileInfo(projectPath_).isDir() ? projectPath_ : pageFolder;
  QStringList errors;
  THtmlCleanups::Run(page, cleanups, project, pageFolder, &errors);
  for (const QString &e : errors) ui_.ShowMessage(kelvo::MessageKind::Error, e);
  if (text) *text = page.Text();
  // A failed save is reported, but the edit still returns true, and `text` already holds the
  // cleaned text.
  if (!page.Save(&error)) ui_.ShowMessage(kelvo::MessageKind::Error, error);
  return true;
}

bool TBrantleSelectHTMLEditor2::EditText(const QString &text, const TCleanups &cleanups, QString *result) {
  if (result) result->clear();
  const QString folder = QFileInfo(projectPath_).isDir() ? projectPath_ : AddPathSeparator(QDir::tempPath());
  // QTemporaryFile fills the XXXXXX with a unique part and deletes the file when `temp` leaves
  // scope, after EditAndClean has read it back.
  QTemporaryFile temp(folder + QStringLiteral("tmpXXXXXX.htm"));
  // Written in UTF-8 with a byte-order mark, so every editor reads the text in the right character set.
  if (!temp.open() || temp.write("\xEF\xBB\xBF" + text.toUtf8()) < 0 || !temp.flush()) {
    ui_.ShowMessage(kelvo::MessageKind::Error, temp.errorString());
    return false;
  }
  // The file is closed before the edit but not deleted; `temp` keeps it until it is destroyed.
  temp.close();
  return EditAndClean(temp.fileName(), cleanups, result);
}
