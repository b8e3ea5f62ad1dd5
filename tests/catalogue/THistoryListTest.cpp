/*
 * Tests the recent-catalogue history: newest first, at most nine entries, a repeat moved to the
 * front, missing files refused, and storing and loading under a registry key. Each test uses its
 * own key so that stored entries never cross between tests.
 */
#include "RegistryStore.h"
#include "THistoryList.h"
#include "TestEnvironment.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Creates n empty .tally files, because the list refuses files that do not exist.
QStringList makeFiles(int n) {
  const QString dir = kelvo::test::MakeTempFolder("hist");
  QStringList files;
  for (int i = 0; i < n; ++i) {
    const QString f = dir + "/cat" + QString::number(i) + ".tally";
    QFile file(f);
    file.open(QIODevice::WriteOnly);
    files << f;
  }
  return files;
}

TEST(THistoryList, NewestFirstNineAtMostMovesDuplicates) {
  const QString key = "\\Software\\Kelvo\\TallyBrisk\\historyA";
  const QStringList files = makeFiles(10);
  THistoryList list(key);
  for (const QString &f : files) list.Add(f);
  ASSERT_EQ(list.Files().size(), 9);
  EXPECT_EQ(list.Files().first(), files[9]);
  EXPECT_FALSE(list.Files().contains(files[0])); // the tenth pushed the oldest out
  // Adding a file already listed moves it to the front without adding a second entry.
  list.Add(files[5]);
  EXPECT_EQ(list.Files().first(), files[5]);
  EXPECT_EQ(list.Files().size(), 9);
  EXPECT_EQ(list.Files().count(files[5]), 1);
}

TEST(THistoryList, MissingFileIsNotAdded) {
  THistoryList list("\\Software\\Kelvo\\TallyBrisk\\historyB");
  EXPECT_FALSE(list.Add("/nonexistent/shop.tally"));
  EXPECT_TRUE(list.IsEmpty());
}

TEST(THistoryList, StoreWritesFileAndNameAndDropsHigherIndexes) {
  const QString key = "\\Software\\Kelvo\\TallyBrisk\\historyC";
  const QStringList files = makeFiles(3);
  THistoryList list(key);
  for (const QString &f : files) list.Add(f);
  list.Store();
  // Entries are numbered from 0, newest first, so index 0 holds the last file added and index 2
  // the first.
  EXPECT_EQ(ReadRegistryValue(TRegistryRoot::CurrentUser, key, "File0", TRegistryValueType::Text, "").toString(),
            files[2]);
  EXPECT_EQ(ReadRegistryValue(TRegistryRoot::CurrentUser, key, "Name2", TRegistryValueType::Text, "").toString(),
            files[0]);
  list.Remove(files[1]);
  list.Store();
  // After the removal only indexes 0 and 1 are written, and index 2 from the earlier store is
  // deleted, leaving four values.
  EXPECT_EQ(RegistryValueNames(TRegistryRoot::CurrentUser, key).size(), 4); // File0/1, Name0/1
  THistoryList reread(key);
  reread.Load();
  EXPECT_EQ(reread.Files(), (QStringList{files[2], files[0]}));
}

} // namespace
