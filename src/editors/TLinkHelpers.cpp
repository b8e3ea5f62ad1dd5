#include "TLinkHelpers.h"

#include "EmailCheck.h"
#include "FileHelpers.h"
#include "MakeUniqueFileName.h"
#include "TMessageDlg.h"
#include "TdmTables.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QUrl>

std::function<bool(const QString &, bool, bool, bool, bool, QWidget *)> TLinkHelpers::EditFileInEditor;

namespace {
QString tr(const char *text) { return QCoreApplication::translate("TLinkHelpers", text); }
} // namespace

QString TLinkHelpers::CreateHtmlPage(const QString &folder, const QString &fileName, const QString &title,
                                     bool openInEditor, QWidget *parent) {
  QString name = fileName;
  if (name.isEmpty()) {
    bool ok = false;
    name = QInputDialog::getText(parent, tr("Create new HTML page"), tr("File Name"), QLineEdit::Normal, QString(),
                                 &ok);
    if (!ok) return {};
    if (!MakeUniqueFileName(folder, name, QStringLiteral(".htm"), true, true, parent)) return {};
  }
  // The page is written under the answer with its extension replaced by ".htm".
  const QFileInfo info(name);
  const QString base = info.suffix().isEmpty() ? name : name.left(name.size() - info.suffix().size() - 1);
  const QString file = base + QStringLiteral(".htm");
  QString error;
  if (!kelvo::WriteFileAtomically(folder + file, TdmTables::StarterPage(title), &error)) {
    TMessageDlg::Error(error, parent);
    return {};
  }
  if (openInEditor) EditHtmlPage(folder + file, parent);
  return file;
}

void TLinkHelpers::EditHtmlPage(const QString &path, QWidget *parent) {
  const QString extension = QLatin1Char('.') + QFileInfo(path).suffix().toLower();
  if (!extension.startsWith(QLatin1String(".htm"))) {
    TMessageDlg::Warning(tr("The file is not a local Internet Page."), parent);
    return;
  }
  if (!QFileInfo::exists(path)) {
    TMessageDlg::Warning(tr("The file may not be in its Working Directory."), parent);
    return;
  }
  if (EditFileInEditor) {
    EditFileInEditor(path, true, false, true, false, parent);
    return;
  }
  ViewFile(path, parent);
}

void TLinkHelpers::ViewFile(const QString &path, QWidget *parent) {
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
  answer.remove(QLatin1String("mailto:"));
  return QStringLiteral("mailto:") + answer;
}

QString TLinkHelpers::SelectLinkFile(const QString &folder, QWidget *parent) {
  QFileDialog dialog(parent);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDirectory(folder);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QFileInfo chosen(dialog.selectedFiles().first());
  const QString bare = chosen.fileName().toLower();
  if (AddPathSeparator(chosen.absolutePath()) != AddPathSeparator(QDir(folder).absolutePath()) &&
      TMessageDlg::Confirm(tr("Proceed to copy this file to your catalogue folder?"), parent)) {
    const QString target = folder + bare;
    if (QFileInfo(target) != chosen) {
      QFile::remove(target);
      if (!QFile::copy(chosen.absoluteFilePath(), target))
        TMessageDlg::Warning(tr("The file could not be copied to your catalogue folder."), parent);
    }
  }
  return bare;
}
