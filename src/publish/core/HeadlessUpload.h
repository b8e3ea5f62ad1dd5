#pragma once
// "TallyBrisk --upload CATALOGUE.tally": the Upload Now command without a window.
#include <QString>
#include <QStringList>

class QTextStream;

// Lists the site folder again, sends the files to upload and update and removes the files to remove over
// the store's FTP account, settles the file listing with the results and prints one line per file ("sent",
// "removed", "failed" or "skipped", the name and for the last two the reason) and the summary. The FTP
// password is the one saved with the catalogue, or else the first line of `in`. Exit codes: 0 when every
// file was dealt with (or there was nothing to do), 1 when the catalogue cannot be used or anything failed,
// 2 wrong arguments.
int RunHeadlessUpload(const QStringList &args, QTextStream &in, QTextStream &out, QTextStream &err);
QString HeadlessUploadUsage();
QString HeadlessUploadHelp();
