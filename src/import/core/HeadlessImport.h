#pragma once
// "TallyBrisk --import-products SOURCE CATALOGUE.tally ..." and "--import-categories": the import commands
// of the catalogue window without a window.
//
// SOURCE is a text file (comma-separated, '"' quotes, UTF-8, a header row naming the fields), a ".dbf" file,
// an SQLite database file (or another catalogue's ".tally" file), or "odbc:" followed by an ODBC connection
// string. Without --map the source fields map to the target fields of the same name in any letter case.
// --update-by FIELD updates the rows whose FIELD matches and appends the others. The import is all or
// nothing: a row that cannot be imported is named ("row N", data rows counted from 1) and nothing is
// stored. An ODBC password is never taken from the arguments: a connection string with an empty "PWD="
// reads it from the first line of `in`. Prints "N imported, M updated". Exit codes: 0 imported, 1 refused
// or failed (the message on `err`), 2 wrong arguments.
#include "TCatalogueImport.h"

#include <QString>
#include <QStringList>

class QTextStream;

int RunHeadlessImport(TImportTarget target, const QStringList &args, QTextStream &in, QTextStream &out,
                      QTextStream &err);
QString HeadlessImportUsage(TImportTarget target);
QString HeadlessImportHelp(TImportTarget target);
