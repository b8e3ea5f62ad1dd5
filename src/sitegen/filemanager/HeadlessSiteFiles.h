#pragma once
// "TallyBrisk --site-files CATALOGUE.tally [--refresh]": the site file manager's listing without a window.
#include <QString>
#include <QStringList>

class QTextStream;

// Prints one line per row of the catalogue's file table: the status's description, "P" for a preserved file
// (else "-"), the kind, the size in bytes and the name, separated by tabs. With "--refresh" the site folder
// is listed first, as "Refresh File Listing" does. Exit codes: 0 done, 1 the catalogue cannot be opened or
// has no site folder to list, 2 wrong arguments.
int RunHeadlessSiteFiles(const QStringList &args, QTextStream &out, QTextStream &err);
QString HeadlessSiteFilesUsage();
QString HeadlessSiteFilesHelp();

// After "--generate" has built the site: lists the folder again, as "Create Website Now" does.
class TdmTables;
void RefreshSiteFileListing(TdmTables &tables, const QString &siteFolder, QTextStream &err);
