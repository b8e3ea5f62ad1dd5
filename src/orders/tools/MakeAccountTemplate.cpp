// Writes the template archive of new customer-management accounts at build time:
//   kelvo_makeaccount OUT    the seven empty order tables in their current layout, in a zip archive
//                            encrypted (AES-256) with the built-in archive password
#include "TNewAccount.h"
#include "TOrderTables.h"
#include "Table.h"
#include "ZipArchive.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: kelvo_makeaccount OUT\n");
    return 2;
  }
  try {
    QTemporaryDir tmp;
    if (!tmp.isValid()) throw std::runtime_error("cannot create a temporary folder");
    const QString folder = tmp.path() + "/";
    QStringList names;
    for (const kelvo::TableSchema &schema : TOrderTables::Schemas()) {
      kelvo::Table::CreateTableFile(TOrderTables::FileName(folder, schema.tableName), schema);
      names << schema.tableName + ".db";
    }
    const QString reason = kelvo::CreateZipArchive(QString::fromLocal8Bit(argv[1]), folder, names,
                                                   TNewAccount::DefaultAccountArchivePassword());
    if (!reason.isEmpty()) throw std::runtime_error(reason.toStdString());
    return 0;
  } catch (const kelvo::TableError &e) {
    std::fprintf(stderr, "kelvo_makeaccount: %s\n", qPrintable(e.Message()));
  } catch (const std::exception &e) {
    std::fprintf(stderr, "kelvo_makeaccount: %s\n", e.what());
  }
  return 1;
}
