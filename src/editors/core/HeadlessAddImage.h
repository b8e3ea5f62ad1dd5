#pragma once
// "TallyBrisk --add-image CATALOGUE.tally PRODUCTID PICTURE [--existing] [--no-thumbnail]": Add New Product
// Image (or, with --existing, Add Existing Product Image) without a window.
#include <QString>
#include <QStringList>

class QTextStream;

// Opens the catalogue, finds the product and adds the picture as the product window does, with the store's
// large-image and thumbnail settings; nothing is asked: a large image whose name is taken or illegal is
// refused and nothing is written, a thumbnail whose name is taken is left out (the large image stays).
// Prints the names of the files written to `out`, messages to `err`. Returns 0 when the picture was added,
// 1 when it was refused or failed, 2 for wrong arguments.
int RunHeadlessAddImage(const QStringList &args, QTextStream &out, QTextStream &err);

// The usage line and the one-line help of the command, for "TallyBrisk --help".
QString HeadlessAddImageUsage();
QString HeadlessAddImageHelp();
