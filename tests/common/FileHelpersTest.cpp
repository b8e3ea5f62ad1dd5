/*
 * Checks three file helpers: adding a trailing path separator, picking the next free numbered
 * folder name under a root, and replacing a file's contents in one step.
 */
#include "FileHelpers.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(FileHelpers, AddPathSeparator) {
  const std::pair<const char *, const char *> cases[] = {
      {"", ""}, {"/tmp", "/tmp/"}, {"/tmp/", "/tmp/"}, {"a\\", "a\\"}};
  // The empty path stays empty. A trailing backslash already counts as a separator, so nothing is
  // added after it.
  for (const auto &[in, out] : cases) EXPECT_EQ(AddPathSeparator(in), QString(out)) << in;
}

TEST(FileHelpers, NextFreeFolderNameFillsTheFirstGap) {
  const QString root = kelvo::test::MakeTempFolder("nffn");
  // Numbering starts at 1, and the lowest unused number is taken even when a higher one already
  // exists.
  EXPECT_EQ(NextFreeFolderName(root, "Cat"), "Cat 1");
  QDir(root).mkdir("Cat 1");
  QDir(root).mkdir("Cat 3");
  EXPECT_EQ(NextFreeFolderName(root, "Cat"), "Cat 2");
  QDir(root).mkdir("Cat 2");
  EXPECT_EQ(NextFreeFolderName(root, "Cat"), "Cat 4");
  // Entries not starting with the base do not count.
  QDir(root).mkdir("Other 4");
  EXPECT_EQ(NextFreeFolderName(root, "Cat"), "Cat 4");
}

TEST(FileHelpers, WriteFileAtomicallyReplacesWholeOrNothing) {
  const QString root = kelvo::test::MakeTempFolder("atomic");
  const QString path = root + "/f.bin";
  ASSERT_TRUE(kelvo::WriteFileAtomically(path, "first"));
  ASSERT_TRUE(kelvo::WriteFileAtomically(path, "second"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "second");
  QString error;
  // A write into a missing folder fails and sets the error text. The check below shows that
  // neither this write nor the two good ones left any extra file beside f.bin.
  EXPECT_FALSE(kelvo::WriteFileAtomically(root + "/missing/x.bin", "y", &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(QDir(root).entryList(QDir::Files), QStringList{"f.bin"});
}

} // namespace
