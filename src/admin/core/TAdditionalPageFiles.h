#pragma once
// The page files behind additional pages. Deleting an additional page offers to delete its file only when the
// file is a page of the catalogue folder that nothing else uses: its URL is a relative name of an ".htm" or
// ".html" file inside the catalogue folder (not below "wwwDB/" or "images/"), the file exists, and no other
// additional page and no category link names it. A web address, a file elsewhere or a shared page is never
// offered for deletion.
#include <QString>

class TdmTables;

namespace kelvo::admin {

// The full path of the file the current additional page may delete; empty when none may be deleted.
QString DeletablePageFile(TdmTables &tables, const QString &catalogueFolder);
// The file the preview shows for a URL: catalogue folder + URL (lower-cased) when it exists and is an ".htm"
// or ".html" file inside the catalogue folder; empty otherwise.
QString PreviewPageFile(const QString &catalogueFolder, const QString &url);

} // namespace kelvo::admin
