#pragma once
// "TallyBrisk --generate CATALOGUE.tally [--clean]": the Build Web Site command without a window.
#include <QString>
#include <QStringList>

class QTextStream;

// Opens the catalogue, makes the checks of the Build Web Site command (theme and cart chosen; the site
// folder, or "Built Catalogue" in the catalogue folder), generates the site (emptying it first with
// "--clean") and prints the steps to `out` and every message to `err`. `args` are the arguments after the
// command name (a leading "--generate" is accepted too). Returns the exit code: 0 on success, 1 when the
// catalogue cannot be opened, a check fails or the site folder is refused, 2 for wrong arguments.
int RunHeadlessGenerate(const QStringList &args, QTextStream &out, QTextStream &err);

// The usage line and the one-line help of the command, for "TallyBrisk --help".
QString HeadlessGenerateUsage();
QString HeadlessGenerateHelp();
