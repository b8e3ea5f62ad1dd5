/*
 * Lists the brief product layouts and the tree icon sets found on disk below the program folder.
 * BriefLayouts turns each bitmap's base name into a shown name through BriefLayoutShownName.
 * BriefLayoutPreview goes back through BriefLayoutStoredName to find the file. A preview is found
 * only when those two conversions undo each other.
 */
#include "TLayoutLists.h"

#include "TStoreRules.h"

#include <QDir>
#include <QFileInfo>

namespace kelvo::admin {
namespace {
QString productsFolder(const QString &program) { return program + QStringLiteral("Themes/_Common/Products/"); }
QString iconsFolder(const QString &program) { return program + QStringLiteral("Themes/_Common/treeicons/"); }
} // namespace

QStringList BriefLayouts(const QString &programFolder) {
  QStringList out;
  const QDir dir(productsFolder(programFolder));
  // Only files with a .bmp suffix count, in any letter case; other files in the folder are
  // ignored.
  for (const QFileInfo &f : dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase))
    if (f.suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0)
      out << BriefLayoutShownName(f.completeBaseName());
  return out;
}

QString BriefLayoutPreview(const QString &programFolder, const QString &shownName) {
  const QDir dir(productsFolder(programFolder));
  const QString stored = BriefLayoutStoredName(shownName);
  // The suffix test ignores letter case, but the base-name comparison does not.
  for (const QFileInfo &f : dir.entryInfoList(QDir::Files))
    if (f.suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0 && f.completeBaseName() == stored)
      return f.absoluteFilePath();
  return {};
}

QStringList TreeIconSets(const QString &programFolder) {
  QStringList out;
  // NoDotAndDotDot drops only "." and "..", so other names starting with a dot are skipped here.
  for (const QString &name : QDir(iconsFolder(programFolder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
    if (!name.startsWith('.')) out << name;
  return out;
}

QStringList TreeIconFiles() {
  return {QStringLiteral("firstminus.gif"), QStringLiteral("firstbook.gif"), QStringLiteral("lastplus.gif"),
          QStringLiteral("openfolder.gif"), QStringLiteral("lastnode.gif"),  QStringLiteral("closedfolder.gif")};
}

} // namespace kelvo::admin
