/*
 * Keeps the reopen list in memory as absolute paths, newest first, and mirrors it to the settings
 * store only through Load and Store. Add, MoveToTop and Remove change memory alone, so the list
 * must be stored afterwards to persist.
 */
#include "THistoryList.h"

#include "RegistryStore.h"

#include <QFileInfo>

THistoryList::THistoryList(QString registryKey) : m_key(std::move(registryKey)) {}

void THistoryList::Load() {
  m_files.clear();
  for (int i = 0; i < kMaxEntries; ++i) {
    const QString file =
        ReadRegistryValue(TRegistryRoot::CurrentUser, m_key, "File" + QString::number(i), TRegistryValueType::Text, "")
            .toString();
    // Empty values and repeats of an earlier path are skipped, so gaps close up: with only File0
    // and File2 set, the list has two entries.
    if (!file.isEmpty() && indexOf(file) < 0) m_files << file;
  }
}

void THistoryList::Store() const {
  for (int i = 0; i < m_files.size(); ++i) {
    WriteRegistryValue(TRegistryRoot::CurrentUser, m_key, "File" + QString::number(i), TRegistryValueType::Text,
                       m_files[i]);
    // The Name value receives the same path as the File value.
    WriteRegistryValue(TRegistryRoot::CurrentUser, m_key, "Name" + QString::number(i), TRegistryValueType::Text,
                       m_files[i]);
  }
  // Example: shrinking from five entries to three deletes File3, File4, Name3 and Name4; names
  // without a number after the prefix fail toInt and stay.
  for (const QString &name : RegistryValueNames(TRegistryRoot::CurrentUser, m_key)) {
    const QString lower = name.toLower();
    const QString digits = lower.startsWith("file") ? lower.mid(4) : lower.startsWith("name") ? lower.mid(4) : QString();
    bool ok = false;
    const int index = digits.toInt(&ok);
    if (ok && index >= m_files.size()) DeleteRegistryValue(TRegistryRoot::CurrentUser, m_key, name);
  }
}

int THistoryList::indexOf(const QString &path) const {
  // Relative and absolute spellings of one file compare equal.
  const QString clean = QFileInfo(path).absoluteFilePath();
  for (int i = 0; i < m_files.size(); ++i)
    if (QFileInfo(m_files[i]).absoluteFilePath() == clean) return i;
  return -1;
}

bool THistoryList::Add(const QString &path) {
  if (path.isEmpty() || !QFileInfo::exists(path)) return false;
  const int at = indexOf(path);
  // Already on top: nothing changes, and false reports that.
  if (at == 0) return false;
  if (at > 0) m_files.removeAt(at);
  m_files.prepend(QFileInfo(path).absoluteFilePath());
  while (m_files.size() > kMaxEntries) m_files.removeLast();
  return true;
}

void THistoryList::MoveToTop(const QString &path) {
  const int at = indexOf(path);
  if (at > 0) m_files.move(at, 0);
}

void THistoryList::Remove(const QString &path) {
  const int at = indexOf(path);
  if (at >= 0) m_files.removeAt(at);
}
