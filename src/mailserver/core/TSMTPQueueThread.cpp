#include "TSMTPQueueThread.h"

#include "TSMTPServer.h"

#include <QFile>
#include <QLoggingCategory>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

Q_DECLARE_LOGGING_CATEGORY(lcMailServer)

TSMTPQueueThread::TSMTPQueueThread(TSMTPServer &server, const QString &queueFolder)
    : m_server(server), m_queueFolder(queueFolder) {}

TSMTPQueueThread::~TSMTPQueueThread() { Join(); }

void TSMTPQueueThread::Start() { m_thread = std::thread([this] { Execute(); }); }

void TSMTPQueueThread::Join() {
  if (m_thread.joinable()) m_thread.join();
}

void TSMTPQueueThread::Execute() {
  try {
    if (m_server.IsRunning()) m_server.ScanQueue();
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0) return;
    if (::inotify_add_watch(watch, QFile::encodeName(m_queueFolder).constData(),
                            IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR) < 0) {
      qCWarning(lcMailServer) << "The queue folder cannot be watched:" << m_queueFolder;
      ::close(watch);
      return;
    }
    char buffer[16384];
    for (;;) {
      pollfd fds[2] = {{watch, POLLIN, 0}, {m_server.WatcherWakeHandle(), POLLIN, 0}};
      const int timeout = m_server.MillisecondsToNextRetry();
      ::poll(fds, 2, timeout);
      if (m_server.IsTerminating()) break;
      while (::read(watch, buffer, sizeof buffer) > 0) {
      }
      uint64_t count;
      while (::read(m_server.WatcherWakeHandle(), &count, sizeof count) > 0) {
      }
      if (m_server.IsRunning()) m_server.ScanQueue();
    }
    ::close(watch);
  } catch (const std::exception &e) {
    qCCritical(lcMailServer) << "Execute" << e.what();
  }
}
