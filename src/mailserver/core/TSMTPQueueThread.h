#pragma once
// The queue watcher: scans the queue folder when a file name in it changes, and when a deferred file is due.
#include <QString>
#include <thread>

class TSMTPServer;

class TSMTPQueueThread {
public:
  TSMTPQueueThread(TSMTPServer &server, const QString &queueFolder);
  ~TSMTPQueueThread();
  void Start();
  void Join();

private:
  void Execute();
  TSMTPServer &m_server;
  QString m_queueFolder;
  std::thread m_thread;
};
