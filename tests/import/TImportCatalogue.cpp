/*
 * Builds a real catalogue in a fresh temporary folder for the import tests, and provides free
 * helpers that write source files. The constructor hands the tables this object as their reporter
 * and builds a session on them, with this object as its user interface. It then keeps the folder
 * and catalogue file that the session reports. AddCategory and AddProduct append and post rows
 * straight into the open tables. Rows and Value query table files under the folder's wwwDB
 * subfolder. The helpers report failure by throwing std::runtime_error, or, for RunPython, by
 * returning false.
 */
#include "TImportCatalogue.h"

#include "TCatalogueFiles.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <iconv.h>
#include <sqlite3.h>
#include <stdexcept>

namespace kelvo::test {

TImportCatalogue::TImportCatalogue(const QString &name) {
  // Set before the session exists, so anything the tables report while the catalogue is being
  // created already reaches this object.
  m_tables.SetReporter(this);
  m_session = std::make_unique<TCatalogueSession>(m_tables, *this);
  const QString folder = MakeTempFolder(name);
  // A failed creation throws, and the destructor never runs for an object whose constructor did
  // not finish.
  if (!m_session->CreateCatalogue(folder, name, 3081)) throw std::runtime_error("the catalogue was not created");
  // Taken from the session rather than from the temporary folder. Db() appends wwwDB/ directly, so
  // it relies on this folder ending in a separator.
  m_folder = m_session->CatalogueFolder();
  m_file = m_session->CatalogueFile();
}

TImportCatalogue::~TImportCatalogue() {
  // Released only while still open, so a test that releases the catalogue itself, as the window
  // test does, leaves nothing for the destructor.
  if (m_session->IsOpen()) m_session->ReleaseCatalogue(false);
}

int TImportCatalogue::AddCategory(const QString &name, int nodeType, const QVariant &parent) {
  kelvo::Table &c = *m_tables.tblCategories;
  c.Append();
  c.SetValue("CatName", name);
  c.SetValue("NodeType", nodeType);
  // An invalid QVariant leaves ParentID unset instead of storing a null.
  if (parent.isValid()) c.SetValue("ParentID", parent);
  c.Post();
  // Read after Post, once the table has given the row its identifier; the 64-bit value is narrowed
  // to int.
  return int(c.Value("CategoryID").toLongLong());
}

int TImportCatalogue::AddProduct(const QString &name, int categoryId, const QString &code, double price) {
  // Moves the category table to the product's category before the product row is appended.
  m_tables.tblCategories->Locate("CategoryID", categoryId);
  kelvo::Table &p = *m_tables.tblProducts;
  p.Append();
  p.SetValue("ProductName", name);
  p.SetValue("CategoryID", categoryId);
  // An empty code leaves ProductCode unset instead of storing an empty text.
  if (!code.isEmpty()) p.SetValue("ProductCode", code);
  p.SetValue("CostExTax", price);
  p.Post();
  return int(p.Value("ProductID").toLongLong());
}

QList<QStringList> TImportCatalogue::Rows(const QString &file, const QString &sql) const { return QueryFile(Db(file), sql); }

QString TImportCatalogue::Value(const QString &file, const QString &sql) const { return QueryValue(Db(file), sql); }

QString WriteBytes(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  // A short write fails just as a failed open does; Truncate replaces any earlier file of that
  // name.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write the test file");
  return path;
}

QByteArray Encode(const QString &text, const char *charset) {
  iconv_t cd = iconv_open(charset, "UTF-8");
  // iconv_open reports an unknown charset name by returning (iconv_t)-1.
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("unknown character set");
  QByteArray in = text.toUtf8();
  // Four output bytes per input byte plus 16: for example, 10 UTF-8 bytes get a 56-byte buffer,
  // and the unused tail is cut off below.
  QByteArray out(in.size() * 4 + 16, '\0');
  char *src = in.data();
  size_t srcLeft = size_t(in.size());
  char *dst = out.data();
  size_t dstLeft = size_t(out.size());
  // A single call converts the whole input; size_t(-1) means a character with no form in the
  // target set, or another conversion error.
  const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (rc == size_t(-1)) throw std::runtime_error("the text does not fit the character set");
  // dstLeft counts the bytes iconv left unused, so subtracting it leaves exactly the bytes
  // written.
  out.truncate(out.size() - qsizetype(dstLeft));
  return out;
}

bool RunPython(const QString &script, QString *output) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  // The script goes to a fixed interpreter path with -c. Because the channels are merged, stdout
  // and stderr arrive as one text.
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
  // Success needs all three: the process ends within 60 seconds, does not crash, and exits with 0.
  const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  // The output is read even on failure, so the caller can show why the script failed.
  if (output) *output = QString::fromUtf8(p.readAll());
  return ok;
}

void MakeSqliteFile(const QString &path, const QStringList &statements) {
  // Any earlier file is removed first, so the statements always run against an empty database.
  QFile::remove(path);
  QDir().mkpath(QFileInfo(path).absolutePath());
  sqlite3 *db = nullptr;
  if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) throw std::runtime_error("sqlite open");
  for (const QString &s : statements) {
    char *error = nullptr;
    if (sqlite3_exec(db, s.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
      // The SQLite text is copied before sqlite3_free, and the database is closed before throwing,
      // so the first failing statement ends the run without leaving the handle open.
      const std::string message = error ? error : "sqlite error";
      sqlite3_free(error);
      sqlite3_close(db);
      throw std::runtime_error(message);
    }
  }
  sqlite3_close(db);
}

} // namespace kelvo::test
