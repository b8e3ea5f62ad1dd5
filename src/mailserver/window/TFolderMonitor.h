#pragma once
// The queue window's folder monitor: watches one folder (not its sub-folders) and tells when something in it
// changed, on the thread it lives on. It can listen to every change of names and sizes (while the list is
// shown), or only to new queue files ("*.eml"): then the many files that leave the queue during delivery
// cost nothing, not even the kernel's work of queueing an event for each.
#include <QObject>
#include <QString>

class QSocketNotifier;

class TFolderMonitor : public QObject {
  Q_OBJECT
public:
  enum class TChanges { NewQueueFiles, All };
  explicit TFolderMonitor(QObject *parent = nullptr);
  ~TFolderMonitor() override;

  // Watches `folder` (an empty path stops watching). False when it cannot be watched.
  bool SetFolder(const QString &folder);
  QString Folder() const { return m_folder; }
  void SetChanges(TChanges changes);
  TChanges Changes() const { return m_changes; }

signals:
  void Changed();

private:
  void Read();
  bool Arm();
  int m_fd = -1;
  int m_watch = -1;
  QString m_folder;
  TChanges m_changes = TChanges::All;
  QSocketNotifier *m_notifier = nullptr;
};
