#pragma once
// The reopen list of TallyBrisk and TallyCustMngmt: up to nine catalogue or account files, newest first, kept
// in the settings store as "File"+index (path) and "Name"+index (caption) under a registry key.
#include <QString>
#include <QStringList>

class THistoryList {
public:
  static constexpr int kMaxEntries = 9;

  explicit THistoryList(QString registryKey = QStringLiteral("\\Software\\Kelvo\\TallyBrisk\\history"));

  // Reads the list from the settings store (entries in index order, gaps ignored).
  void Load();
  // Writes the list, then deletes values with higher indexes.
  void Store() const;

  // Puts an existing file at the top (moving it when present; the oldest drops off when full).
  // A path that does not exist is ignored. Returns true when the list changed.
  bool Add(const QString &path);
  // Moves an entry to the top.
  void MoveToTop(const QString &path);
  void Remove(const QString &path);

  const QStringList &Files() const { return m_files; }
  bool IsEmpty() const { return m_files.isEmpty(); }
  QString Newest() const { return m_files.value(0); }

private:
  int indexOf(const QString &path) const;
  QString m_key;
  QStringList m_files;
};
