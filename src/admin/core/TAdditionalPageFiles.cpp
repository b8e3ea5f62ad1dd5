/*
 * Checks a page URL read from the additional pages table, or given for preview, and turns it into
 * a file path only when it names an existing ".htm" or ".html" file inside the catalogue folder.
 * Both public functions resolve the URL through insideFolder and filter it with isPage.
 * DeletablePageFile also scans every other additional page row and every category row, and returns
 * nothing if any of them resolves to the same file.
 */
#include "TAdditionalPageFiles.h"

#include "TdmTables.h"

#include <QDir>
#include <QFileInfo>

namespace kelvo::admin {
namespace {

// The URL as a clean relative path inside the folder, or empty when it is not one.
QString insideFolder(const QString &folder, const QString &url) {
  // Backslashes become slashes so that a URL like "pages\about.htm" is checked the same way as
  // "pages/about.htm".
  QString u = url.trimmed();
  u.replace('\\', '/');
  // A colon anywhere rejects drive letters and schemes such as "mailto:", and a leading "#"
  // rejects in-page anchors.
  if (u.isEmpty() || u.contains(QLatin1String("://")) || u.startsWith('/') || u.contains(':') || u.startsWith('#'))
    return {};
  // cleanPath folds "pages/../about.htm" to "about.htm", so only paths that still climb above the
  // folder are refused.
  const QString clean = QDir::cleanPath(u);
  if (clean == QLatin1String("..") || clean.startsWith(QLatin1String("../")) || clean == QLatin1String("."))
    return {};
  // An empty root means the folder does not exist, and that refuses everything.
  const QString root = QDir(folder).canonicalPath();
  const QFileInfo file(QDir(folder).filePath(clean));
  if (root.isEmpty() || !file.isFile()) return {};
  const QString real = file.canonicalFilePath();
  // Comparing canonical paths also refuses a symbolic link that leads out of the folder. Example:
  // root "/cat", real "/cat/info/a.htm" gives "info/a.htm".
  if (!real.startsWith(root + '/')) return {};
  return real.mid(root.size() + 1);
}

bool isPage(const QString &path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == QLatin1String("htm") || suffix == QLatin1String("html");
}

} // namespace

QString DeletablePageFile(TdmTables &tables, const QString &catalogueFolder) {
  kelvo::Table &pages = *tables.tblAdditionalPages;
  // With no open table or no current row there is no URL to judge.
  if (!pages.Active() || pages.IsEmpty()) return {};
  const QString relative = insideFolder(catalogueFolder, pages.Value("URL").toString());
  if (relative.isEmpty() || !isPage(relative)) return {};
  const QString top = relative.section('/', 0, 0).toLower();
  // Only files inside a "wwwDB" or "images" folder are refused; a top-level file such as
  // "images.htm" has no slash and is allowed.
  if (relative.contains('/') && (top == QLatin1String("wwwdb") || top == QLatin1String("images"))) return {};
  // The current row is skipped by its row id, so its own URL does not count as another user of the
  // file.
  const qint64 self = pages.RowId();
  for (const TableRecord &r : pages.Query({}))
    if (r.RowId() != self &&
        insideFolder(catalogueFolder, r.Value("URL").toString()).compare(relative, Qt::CaseInsensitive) == 0)
      return {};
  // Category links are only checked while that table is open.
  if (tables.tblCategories->Active())
    for (const TableRecord &r : tables.tblCategories->Query({}))
      if (insideFolder(catalogueFolder, r.Value("URL").toString()).compare(relative, Qt::CaseInsensitive) == 0)
        return {};
  return QDir(catalogueFolder).canonicalPath() + '/' + relative;
}

QString PreviewPageFile(const QString &catalogueFolder, const QString &url) {
  // The URL is lower-cased before it is resolved against the folder.
  const QString relative = insideFolder(catalogueFolder, url.toLower());
  if (relative.isEmpty() || !isPage(relative)) return {};
  return QDir(catalogueFolder).canonicalPath() + '/' + relative;
}

} // namespace kelvo::admin
