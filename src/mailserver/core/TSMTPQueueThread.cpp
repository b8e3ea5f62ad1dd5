#include "TSMTPQueueThread.h"

#include "TSMTPServer.h"

#include <QFile>
#include <QLoggingCategory>

#include <cstring>
#include <poll.h>
#include <pthread.h>
#include <strings.h>
#include <sys/inotify.h>
#include <unistd.h>

Q_DECLARE_LOGGING_CATEGORY(lcMailServer)

namespace {
bool IsQueueFileName(const char *name) {
  const size_t n = strlen(name);
  return name[0] != '.' && n > 4 && strcasecmp(name + n - 4, ".eml") == 0;
}
} // namespace

TSMTPQueueThread::TSMTPQueueThread(TSMTPServer &server, const QString &queueFolder)
    : m_server(server), m_queueFolder(queueFolder) {}

TSMTPQueueThread::~TSMTPQueueThread() { Join(); }

void TSMTPQueueThread::Start() {
  m_thread = std::thread([this] {
    pthread_setname_np(pthread_self(), "smtp-queue");
    Execute();
  });
}

void TSMTPQueueThread::Join() {
  if (m_thread.joinable()) m_thread.join();
}

void TSMTPQueueThread::Execute() {
  try {
    if (m_server.IsRunning()) m_server.ScanQueue();
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0) return;
    // Only new names matter: a file that leaves the queue frees a slot, which its worker refills itself.
    if (::inotify_add_watch(watch, QFile::encodeName(m_queueFolder).constData(),
                            IN_CREATE | IN_MOVED_TO | IN_ONLYDIR) < 0) {
      qCWarning(lcMailServer) << "The queue folder cannot be watched:" << m_queueFolder;
      ::close(watch);
      return;
    }
    alignas(inotify_event) char buffer[16384];
    for (;;) {
      pollfd fds[2] = {{watch, POLLIN, 0}, {m_server.WatcherWakeHandle(), POLLIN, 0}};
      const int timeout = m_server.MillisecondsToNextRetry();
      // A deferred file that comes due, or a new queue file, needs a new listing; a file that left the queue
      // only frees a slot for the next file of the last listing.
      const int ready = ::poll(fds, 2, timeout);
      bool listAgain = ready == 0;
      // Woken by the server (a slot emptied without a worker to refill it, a new retry time, a start).
      bool refill = ready > 0 && (fds[1].revents & POLLIN);
      if (m_server.IsTerminating()) break;
      for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (char *p = buffer; p < buffer + n;) {
          const auto *event = reinterpret_cast<const inotify_event *>(p);
          if ((event->mask & (IN_CREATE | IN_MOVED_TO | IN_Q_OVERFLOW)) &&
              (event->mask & IN_Q_OVERFLOW || (event->len && IsQueueFileName(event->name))))
            listAgain = true;
          p += sizeof(inotify_event) + event->len;
        }
      }
      uint64_t count;
      while (::read(m_server.WatcherWakeHandle(), &count, sizeof count) > 0) {
      }
      if (!m_server.IsRunning()) continue;
      if (listAgain)
        m_server.ScanQueue();
      else if (refill)
        m_server.RefillSlots();
    }
    ::close(watch);
  } catch (const std::exception &e) {
    qCCritical(lcMailServer) << "Execute" << e.what();
  }
}
