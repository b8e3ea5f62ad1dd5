/*
 * Finds the pages the editor's tests run on: the fixtures under tests/pageeditor/fixtures and the
 * theme pages below data/Themes in the source tree. It splits them into frameset pages and
 * round-trip pages by whether their lowercased bytes contain "<frameset". ReadBytes reads a whole
 * file for that check and for byte comparisons. CopyToTempFolder gives a test its own copy to save
 * over.
 */
#include "PageFixtures.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace kelvo::test {

QString PageFixture(const QString &name) { return SourceDir() + "/tests/pageeditor/fixtures/" + name; }

QStringList FramesetPages() {
  QStringList pages{PageFixture("frameset.htm")};
  QDirIterator it(SourceDir() + "/data/Themes", {"*.htm", "*.html"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString page = it.next();
    if (ReadBytes(page).toLower().contains("<frameset")) pages << page;
  }
  return pages;
}

// Fixtures come first in name order, then the sorted theme pages, so test rows keep one order
// whatever order the directory iterator yields.
QStringList RoundTripPages() {
  QStringList pages;
  for (const QString &f : QDir(SourceDir() + "/tests/pageeditor/fixtures").entryList({"*.htm", "*.tbl"}, QDir::Files, QDir::Name))
    if (f != "frameset.htm") pages << PageFixture(f);
  QDirIterator it(SourceDir() + "/data/Themes", {"*.htm", "*.html", "*.tbl"}, QDir::Files, QDirIterator::Subdirectories);
  QStringList themes;
  while (it.hasNext()) {
    const QString page = it.next();
    if (!ReadBytes(page).toLower().contains("<frameset")) themes << page; // framesets are refused
  }
  themes.sort();
  return pages + themes;
}

QByteArray ReadBytes(const QString &path) {
  QFile f(path);
  // A file that cannot be opened gives empty bytes, which contain no "<frameset", so it is listed
  // as a round-trip page.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QString CopyToTempFolder(const QString &path) {
  const QString dest = MakeTempFolder("page") + "/" + QFileInfo(path).fileName();
  QFile::copy(path, dest);
  // Gives the owner write access, so the copy can be saved over even when the source file is
  // read-only.
  QFile::setPermissions(dest, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  return dest;
}

} // namespace kelvo::test
