#pragma once
// The fixture pages of the page editor's tests, and the shipped theme pages when the tree has them.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kelvo::test {

QString PageFixture(const QString &name);
// Every fixture page (tests/pageeditor/fixtures, frameset page excluded) and every "*.htm" / "*.tbl" below
// data/Themes/.
QStringList RoundTripPages();
QByteArray ReadBytes(const QString &path);
// The frameset pages (the fixture and any theme page that is a frameset): the editor refuses them.
QStringList FramesetPages();
// Copies a page into a fresh folder and returns the copy's path.
QString CopyToTempFolder(const QString &path);

} // namespace kelvo::test
