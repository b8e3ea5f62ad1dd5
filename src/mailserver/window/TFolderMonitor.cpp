/*
 * Watches one folder through inotify and emits Changed: by default only when a queue file (a
 * visible name ending in .eml, in any case) is created or moved in, with TChanges::All on any
 * creation, removal, write or attribute change. The non-blocking descriptor is read whenever
 * QSocketNotifier reports it readable; SetFolder replaces the watch and SetChanges re-arms it.
 */
#include "TFolderMonitor.h"

#include <QFile>
#include <QSocketNotifier>

#include <cstring>
#include <strings.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
bool isQueueFileName(const char *name) {
  // For example "a.EML" has length 5 and passes; ".eml" and "x.eml.tmp" do not.
  const size_t n = std::strlen(name);
  return name[0] != '.' && n > 4 && strcasecmp(name + n - 4, ".eml") == 0;
}
} // namespace

TFolderMonitor::TFolderMonitor(QObject *parent) : QObject(parent) {
  m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // Without inotify no notifier exists and Arm fails, so SetFolder returns false for any non-empty
  // folder.
  if (m_fd < 0) return;
  m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
  connect(m_notifier, &QSocketNotifier::activated, this, &TFolderMonitor::Read);
}

TFolderMonitor::~TFolderMonitor() {
  if (m_fd >= 0) ::close(m_fd);
}

bool TFolderMonitor::SetFolder(const QString &folder) {
  if (m_watch >= 0) ::inotify_rm_watch(m_fd, m_watch);
  m_watch = -1;
  m_folder = folder;
  return folder.isEmpty() || Arm();
}

void TFolderMonitor::SetChanges(TChanges changes) {
  if (changes == m_changes) return;
  m_changes = changes;
  if (!m_folder.isEmpty()) Arm();
}

bool TFolderMonitor::Arm() {
  if (m_fd < 0) return false;
  const uint32_t names = IN_CREATE | IN_MOVED_TO;
  const uint32_t all = names | IN_DELETE | IN_MOVED_FROM | IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB;
  // Adding a watch for a watched folder again gives it the new set of changes.
  m_watch = ::inotify_add_watch(m_fd, QFile::encodeName(m_folder).constData(),
                                (m_changes == TChanges::All ? all : names) | IN_ONLYDIR);
  return m_watch >= 0;
}

void TFolderMonitor::Read() {
  alignas(inotify_event) char buffer[16384];
  bool changed = false;
  // Reads until the descriptor is empty, and each activation emits Changed at most once; events of
  // a removed watch fail the descriptor check, while an overflowed queue counts as a change.
  for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
    for (char *p = buffer; p < buffer + n;) {
      const auto *event = reinterpret_cast<const inotify_event *>(p);
      if (event->mask & IN_Q_OVERFLOW)
        changed = true;
      else if (event->wd == m_watch)
        changed = changed || m_changes == TChanges::All || (event->len && isQueueFileName(event->name));
      p += sizeof(inotify_event) + event->len;
    }
  }
  if (changed) emit Changed();
}
