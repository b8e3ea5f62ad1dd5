/*
 * File and link helpers for the catalogue editors: creating a starter HTML page, sending pages to
 * the chosen HTML editor, opening files with the desktop, asking for e-mail links and taking a
 * linked file into the catalogue folder. Copied files go through a temporary that is renamed into
 * place, so a failed copy leaves an existing target as it was.
 */
#include "TLinkHelpers.h"

#include "EmailCheck.h"
#include "FileHelpers.h"
#include "MakeUniqueFileName.h"
#include "TMessageDlg.h"
#include "TdmTables.h"
#include "THtmlEditorLink.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QSaveFile>
#include <QUrl>

namespace {
QString tr(const char *text) { return QCoreApplication::translate("TLinkHelpers", text); }

// The name with its extension (if any) left off.
QString WithoutExtension(const QString &name) {
  const QFileInfo info(name);
  // For example, "about.html" becomes "about" and "archive.tar.gz" becomes "archive.tar"; a name
  // without a dot is returned unchanged.
  return info.suffix().isEmpty() ? name : name.left(name.size() - info.suffix().size() - 1);
}

// Copies a file through a temporary file in the target's folder that is renamed into place.
bool CopyThroughTemporary(const QString &source, const QString &target, QString *error) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    *error = in.errorString();
    return false;
  }
  // QSaveFile writes beside the target, and only commit puts it in place.
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) {
    *error = out.errorString();
    return false;
  }
  while (!in.atEnd()) {
    // Read in pieces of 1 MiB (1 << 20 bytes), so large files are never held whole in memory.
    const QByteArray chunk = in.read(1 << 20);
    if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
      *error = in.errorString();
      out.cancelWriting();
      return false;
    }
    if (out.write(chunk) != chunk.size()) {
      *error = out.errorString();
      out.cancelWriting();
      return false;
    }
  }
  if (!out.commit()) {
    *error = out.errorString();
    return false;
  }
  return true;
}
} // namespace

QString TLinkHelpers::CreateHtmlPage(const QString &folder, const QString &fileName, const QString &title,
                                     bool openInEditor, QWidget *parent) {
  // An empty fileName means the merchant names the page; a given name is used without a prompt or
  // a uniqueness check.
  const bool ask = fileName.isEmpty();
  QString name = fileName;
  if (ask) {
    bool ok = false;
    name = QInputDialog::getText(parent, tr("Create new HTML page"), tr("File Name"), QLineEdit::Normal, QString(),
                                 &ok);
    if (!ok) return {};
  }
  // The page is named after the answer with its extension replaced by ".htm"; that final name is the one
  // that must be free, so an existing page is never replaced ("about.html" does not overwrite "about.htm").
  QString base = WithoutExtension(name);
  for (;;) {
    // Only asked names go through MakeUniqueFileName, which also lower-cases them and rejects
    // spaces.
    if (ask && !MakeUniqueFileName(folder, base, QStringLiteral(".htm"), true, true, parent)) return {};
    const QString file = base + QStringLiteral(".htm");
    QString error;
    bool taken = false;
    // The create call reports through `taken` that the file already existed, as distinct from
    // other failures.
    if (kelvo::CreateFileAtomically(folder + file, TdmTables::StarterPage(title), &error, &taken)) {
      if (openInEditor) EditHtmlPage(folder + file, parent);
      return file;
    }
    // For a given name, an existing page counts as success, and its name is returned without
    // opening it.
    if (taken && !ask) return file; // a page of that name is there already and stays as it is
    if (!taken) {
      TMessageDlg::Error(error, parent);
      return {};
    }
    // Taken since the name was checked: ask again.
  }
}

void TLinkHelpers::EditHtmlPage(const QString &path, QWidget *parent) {
  // Lower-cased, so "Page.HTML" gives ".html", which passes the ".htm" prefix test just as ".htm"
  // does.
  const QString extension = QLatin1Char('.') + QFileInfo(path).suffix().toLower();
  if (!extension.startsWith(QLatin1String(".htm"))) {
    TMessageDlg::Warning(tr("The file is not a local Internet Page."), parent);
    return;
  }
  if (!QFileInfo(path).isFile()) {
    TMessageDlg::Warning(tr("The file may not be in its Working Directory."), parent);
    return;
  }
  // The page's own folder serves as the project folder for the hand-off.
  THtmlEditorLink::EditPage(path, QFileInfo(path).absolutePath(), parent);
}

void TLinkHelpers::ViewFile(const QString &path, QWidget *parent) {
  // A missing file and a file the desktop cannot open give the same warning.
  if (!QFileInfo::exists(path) || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
    TMessageDlg::Warning(tr("An error occurred while opening the file"), parent);
}

QString TLinkHelpers::AskEmailLink(const QString &currentLink, QWidget *parent) {
  QString answer;
  if (currentLink.contains(QLatin1String("mailto:"))) answer = currentLink.mid(currentLink.indexOf("mailto:") + 7);
  bool ok = false;
  answer = QInputDialog::getText(parent, tr("Create E-mail Hyperlink"),
                                 tr("Type an E-mail address") + QStringLiteral("     ") +
                                     tr("(for example: sales@myshop.com)"),
                                 QLineEdit::Normal, answer, &ok);
  if (!ok) return {};
  QString warning;
  if (!IsValidEmail(answer, &warning)) {
    TMessageDlg::Warning(warning, parent);
    return {};
  }
  // Every "mailto:" the merchant typed is removed, so the result carries the prefix exactly once.
  answer.remove(QLatin1String("mailto:"));
  return QStringLiteral("mailto:") + answer;
}

QString TLinkHelpers::SelectLinkFile(const QString &folder, QWidget *parent) {
  QFileDialog dialog(parent);
  // Qt's own file dialog, limited to one existing file and starting in the catalogue folder;
  // cancelling returns an empty link.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDirectory(folder);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return TakeLinkFile(folder, dialog.selectedFiles().first(), parent);
}

QString TLinkHelpers::TakeLinkFile(const QString &folder, const QString &chosenPath, QWidget *parent) {
  const QFileInfo chosen(chosenPath);
  const QFileInfo catalogue(folder);
  // A file already in the catalogue folder is linked under its own name.
  if (chosen.absoluteDir().canonicalPath() == QDir(catalogue.absoluteFilePath()).canonicalPath())
    return chosen.fileName();
  // Copied files are linked under the lower-cased file name.
  const QString bare = chosen.fileName().toLower();
  // Declining the copy still links the bare name, without copying.
  if (!TMessageDlg::Confirm(tr("Proceed to copy this file to your catalogue folder?"), parent)) return bare;
  const QFileInfo target(folder + bare);
  if (target.exists()) {
    // Target and source are the same file, so nothing is copied.
    if (target.canonicalFilePath() == chosen.canonicalFilePath()) return bare;
    // The catalogue file, the table folder and the picture folder are never replaced by a linked file.
    if (target.isDir() || target.suffix().compare(QLatin1String("tally"), Qt::CaseInsensitive) == 0) {
      TMessageDlg::Warning(tr("The file %1 belongs to your catalogue and cannot be replaced.").arg(bare), parent);
      return {};
    }
    if (!TMessageDlg::Confirm(tr("A file named %1 is already in your catalogue folder. Do you want to replace it?")
                                  .arg(bare),
                              parent))
      return {};
  }
  QString error;
  // Both paths are made absolute before copying.
  if (!CopyThroughTemporary(chosen.absoluteFilePath(), target.absoluteFilePath(), &error)) {
    TMessageDlg::Warning(tr("The file could not be copied to your catalogue folder.") + QStringLiteral("\r\n") + error,
                         parent);
    return {};
  }
  return bare;
}
