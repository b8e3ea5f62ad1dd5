/*
 * Runs the delivery engine's shared state: five slots filled from a listing of the queue folder, a
 * condition variable the workers wait on, a table of deferred files with their due times, and a
 * set of files set aside, all guarded by the slot lock. The watcher calls ScanQueue or
 * RefillSlots. ScanQueue stores the folder's ".eml" files in m_listing, and FillSlots loads them
 * one at a time into free slots, dropping the lock while it reads each file. Workers take ready
 * messages and hand them back through FileMessage, DeferMessage or ReleaseMessage, each of which
 * empties the slot. WaitForWork, TakeNextWhileRunning and RefillAndTakeNext hand out nothing until
 * StartServer sets the running flag.
 */
#include "TSMTPServer.h"

#include "FileHelpers.h"
#include "TConnectionState.h"
#include "TMailExchangerResolver.h"
#include "TMailSettings.h"
#include "TSMTPMessage.h"
#include "TSMTPQueueThread.h"
#include "TSMTPTransmissionThread.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <dirent.h>
#include <sys/eventfd.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcMailServer, "kelvo.mailserver")

namespace {

// Case-insensitive suffix test: "a.EML" matches, but the bare name ".eml" (length 4) does not.
// Names starting with a dot are rejected by the caller.
bool endsWithEml(const char *name) {
  const size_t n = strlen(name);
  return n > 4 && strcasecmp(name + n - 4, ".eml") == 0;
}

} // namespace

// With a null connection the server creates and owns a default one in m_ownConnection; otherwise
// the caller's object is only pointed to.
TSMTPServer::TSMTPServer(TConnectionState *connection) {
  if (!connection) {
    m_ownConnection = std::make_unique<TConnectionState>();
    connection = m_ownConnection.get();
  }
  m_connection = connection;
  m_queueFolder = GetQueueFolder();
  QDir().mkpath(m_queueFolder);
  // A writer killed before it could name its file leaves a temporary file behind: it goes at start.
  if (const int removed = kelvo::mail::RemoveAbandonedTemporaries(m_queueFolder))
    qCInfo(lcMailServer) << "Removed" << removed << "unfinished queue files left by an interrupted writer";
  // The eventfd is the watcher's second poll handle: WakeWatcher adds to its counter and the
  // watcher drains it. It is nonblocking, so the drain loop ends once the counter is zero. On
  // failure m_wakeFd is -1 and WakeWatcher does nothing.
  m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  // Threads start paused: m_running is still false, so the watcher's first scan is skipped and
  // WaitForWork blocks until StartServer runs.
  for (int i = 0; i < WorkerCount; ++i) m_workers.push_back(std::make_unique<TSMTPTransmissionThread>(*this));
  m_watcher = std::make_unique<TSMTPQueueThread>(*this, m_queueFolder);
  for (auto &worker : m_workers) worker->Start();
  m_watcher->Start();
}

// The order matters. The terminating flag is set under the slot lock, so a worker cannot test the
// WaitForWork predicate and then miss the notify. Workers are aborted and the watcher is woken so
// its poll returns. Every thread is joined before the slots and the eventfd it uses are destroyed.
TSMTPServer::~TSMTPServer() {
  {
    std::lock_guard lock(m_slotLock);
    m_terminating = true;
  }
  m_work.notify_all();
  for (auto &worker : m_workers) worker->Abort();
  WakeWatcher();
  for (auto &worker : m_workers) worker->Join();
  m_watcher->Join();
  m_workers.clear();
  m_watcher.reset();
  for (auto &slot : m_slots) slot.reset();
  if (m_wakeFd >= 0) ::close(m_wakeFd);
}

QString TSMTPServer::GetQueueFolder() { return TMailSettings::MailRoot() + QStringLiteral("Queue/"); }

// A configured name server wins; an empty setting falls back to the system's.
QString TSMTPServer::GetNameServer() const {
  const QString configured = TMailSettings::NameServer();
  if (!configured.isEmpty()) return configured;
  return TMailExchangerResolver::SystemNameServer();
}

// The smart host is returned only when the use option is positive; otherwise the result is empty.
QString TSMTPServer::GetSmartHost() const {
  if (TMailSettings::UseOption() > 0) return TMailSettings::SmartHost();
  return {};
}

void TSMTPServer::SetNotifications(TNotification onStart, TNotification onStop, TNotification onStartComms,
                                   TNotification onEndComms) {
  std::lock_guard lock(m_hookLock);
  m_onStart = std::move(onStart);
  m_onStop = std::move(onStop);
  m_onStartComms = std::move(onStartComms);
  m_onEndComms = std::move(onEndComms);
}

void TSMTPServer::ClearNotifications() { SetNotifications({}, {}, {}, {}); }

// The callback is copied under the hook lock and called after the lock is released. A callback can
// therefore call SetNotifications without deadlocking, and a concurrent change cannot destroy the
// function while it runs.
void TSMTPServer::Fire(THook hook) {
  TNotification f;
  {
    std::lock_guard lock(m_hookLock);
    switch (hook) {
    case THook::Start: f = m_onStart; break;
    case THook::Stop: f = m_onStop; break;
    case THook::StartComms: f = m_onStartComms; break;
    case THook::EndComms: f = m_onEndComms; break;
    }
  }
  if (f) f(this);
}

void TSMTPServer::StartServer() {
  Fire(THook::Start);
  // When the machine is not connected the engine is stopped instead, which fires the stop hook
  // right after the start hook.
  if (!m_connection->IsConnected()) {
    StopServer();
    return;
  }
  {
    std::lock_guard lock(m_slotLock);
    // Starting a running engine changes nothing: its watcher and workers keep the slots filled.
    if (m_running) return;
    m_running = true;
  }
  // Wakes the workers blocked in WaitForWork, whose predicate may now hold, and the watcher, which
  // recomputes its poll timeout; the scan then fills the slots from the current queue.
  m_work.notify_all();
  WakeWatcher();
  ScanQueue();
}

void TSMTPServer::StopServer() {
  Fire(THook::Stop);
  std::lock_guard lock(m_slotLock);
  // Only clears the flag; loaded slots stay as they are, and WaitForWork keeps blocking because
  // its predicate checks m_running.
  m_running = false;
}

void TSMTPServer::ScanQueue() {
  const QString folder = AddPathSeparator(GetQueueFolder());
  {
    std::lock_guard lock(m_slotLock);
    if (m_terminating) return;
  }
  // The folder is listed without the slot lock, which the workers need between messages.
  std::deque<QString> listing;
  // readdir gives entries in directory order, not sorted. Dot names, directories and non-".eml"
  // names are skipped, and a folder that cannot be opened yields an empty listing.
  if (DIR *dir = ::opendir(QFile::encodeName(folder).constData())) {
    while (dirent *entry = ::readdir(dir)) {
      if (entry->d_name[0] == '.' || entry->d_type == DT_DIR || !endsWithEml(entry->d_name)) continue;
      listing.push_back(folder + QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
  }
  std::unique_lock lock(m_slotLock);
  if (m_terminating) return;
  // The new listing replaces the old one whole, so files that left since the last scan drop out
  // and new ones enter.
  m_listing = std::move(listing);
  FillSlots(lock);
}

// While the last listing still has files, they are used; only an empty listing costs a new
// directory scan. The lock is dropped first because ScanQueue takes it itself.
void TSMTPServer::RefillSlots() {
  {
    std::unique_lock lock(m_slotLock);
    if (m_terminating) return;
    if (!m_listing.empty()) {
      FillSlots(lock);
      return;
    }
  }
  ScanQueue();
}

// A file counts as taken while it sits in a slot or while a FillSlots call is reading it for one.
// This keeps two concurrent fills from loading the same file twice.
bool TSMTPServer::IsTakenLocked(const QString &path) const {
  for (int i = 0; i < SlotCount; ++i)
    if ((m_slots[i] && m_slots[i]->FileName() == path) || m_loading[i] == path) return true;
  return false;
}

// Each turn picks the lowest free slot and offers it the next listed file. Files that are taken,
// set aside, or deferred to a future time are skipped. Example: with slots 0 and 2 busy, slot 1 is
// filled next.
void TSMTPServer::FillSlots(std::unique_lock<std::mutex> &lock) {
  // now is read once, so a retry that falls due during this call waits for the next fill.
  const auto now = std::chrono::steady_clock::now();
  while (!m_listing.empty() && !m_terminating) {
    int free = -1;
    for (int i = 0; i < SlotCount && free < 0; ++i)
      if (!m_slots[i] && m_loading[i].isEmpty()) free = i;
    if (free < 0) return; // all five slots are taken: the rest waits in the listing
    const QString path = m_listing.front();
    m_listing.pop_front();
    if (IsTakenLocked(path) || m_setAside.count(path)) continue;
    const auto retry = m_retries.find(path);
    if (retry != m_retries.end() && retry->second.due > now) continue;
    // The slot is held for the file while it is read without the lock: no other refill takes the slot or
    // loads the file. Queue files are complete once they have their names (they are written under a
    // temporary name), so reading one needs no lock against Send.
    m_loading[free] = path;
    lock.unlock();
    auto message = std::make_unique<TSMTPMessage>();
    QString error;
    const TSMTPMessage::TLoadResult result = message->LoadFromFile(path, &error);
    lock.lock();
    // The held entry is cleared whatever the result, so the slot is free again if the file is
    // dropped.
    m_loading[free].clear();
    switch (result) {
    // The file left the queue between listing and reading, so it is simply dropped.
    case TSMTPMessage::TLoadResult::Vanished: continue;
    case TSMTPMessage::TLoadResult::Unreadable: SetAsideLocked(path, error); continue;
    case TSMTPMessage::TLoadResult::Loaded: break;
    }
    // On termination the loaded message is discarded instead of placed in a slot that no worker
    // will take.
    if (m_terminating) return;
    m_slots[free] = std::move(message);
    m_work.notify_one();
  }
}

// Moves the file to the mail root's "Unreadable/" folder. Only when that move fails is the path
// kept in m_setAside, so later fills skip it. The move runs with the slot lock held.
void TSMTPServer::SetAsideLocked(const QString &path, const QString &reason) {
  qCWarning(lcMailServer) << "Setting aside the unreadable queue file" << path << ":" << reason;
  QString error;
  const QString folder = TMailSettings::MailRoot() + QStringLiteral("Unreadable/");
  if (!kelvo::mail::MoveFileNoReplace(path, folder, QFileInfo(path).fileName(), &error).isEmpty()) return;
  m_setAside.insert(path);
}

bool TSMTPServer::HasReadyLocked() const {
  for (const auto &slot : m_slots)
    if (slot && slot->State() == TSMTPMessage::Ready) return true;
  return false;
}

// The lowest-numbered ready slot wins. Marking it Sending under the lock keeps two workers from
// taking the same message.
TSMTPMessage *TSMTPServer::TakeReadyLocked() {
  for (auto &slot : m_slots)
    if (slot && slot->State() == TSMTPMessage::Ready) {
      slot->SetState(TSMTPMessage::Sending);
      return slot.get();
    }
  return nullptr;
}

TSMTPMessage *TSMTPServer::NextReadyMessage() {
  std::lock_guard lock(m_slotLock);
  return TakeReadyLocked();
}

TSMTPMessage *TSMTPServer::WaitForWork() {
  std::unique_lock lock(m_slotLock);
  // The predicate form rechecks after spurious wakeups. Termination returns null even when
  // messages are ready.
  m_work.wait(lock, [this] { return m_terminating || (m_running && HasReadyLocked()); });
  if (m_terminating) return nullptr;
  return TakeReadyLocked();
}

TSMTPMessage *TSMTPServer::TakeNextWhileRunning() {
  std::lock_guard lock(m_slotLock);
  if (m_terminating || !m_running) return nullptr;
  return TakeReadyLocked();
}

TSMTPMessage *TSMTPServer::RefillAndTakeNext() {
  std::unique_lock lock(m_slotLock);
  // Null when terminating or stopped, checked again after the unlocked scan. ScanQueue fills the
  // slots itself; otherwise FillSlots runs under this lock.
  if (m_terminating || !m_running) return nullptr;
  if (m_listing.empty()) {
    lock.unlock();
    ScanQueue();
    lock.lock();
    if (m_terminating || !m_running) return nullptr;
  } else {
    FillSlots(lock);
  }
  return TakeReadyLocked();
}

// Resetting the unique_ptr destroys the message, so the caller's pointer dangles afterwards. A
// pointer found in no slot is ignored.
void TSMTPServer::ReleaseLocked(TSMTPMessage *message) {
  for (auto &slot : m_slots)
    if (slot.get() == message) {
      slot.reset();
      return;
    }
}

void TSMTPServer::ReleaseMessage(TSMTPMessage *message) {
  {
    std::lock_guard lock(m_slotLock);
    ReleaseLocked(message);
  }
  // Wakes the watcher so it can refill the freed slot.
  WakeWatcher();
}

QStringList TSMTPServer::SlotFiles() const {
  std::lock_guard lock(m_slotLock);
  QStringList files;
  for (const auto &slot : m_slots)
    if (slot) files.append(slot->FileName());
  return files;
}

void TSMTPServer::FileMessage(TSMTPMessage *message, bool delivered, const QString &reason) {
  QString error;
  // The file is moved before the slot lock is taken, so a slow move does not block other workers.
  const QString moved = message->MoveToOutcomeFolder(delivered, TMailSettings::MailRoot(), &error);
  if (!delivered) qCInfo(lcMailServer) << "Filing" << message->FileName() << "as failed:" << reason;
  {
    std::lock_guard lock(m_slotLock);
    // The retry entry is dropped whether or not the move succeeded.
    m_retries.erase(message->FileName());
    if (moved.isEmpty()) {
      // The file could not leave the queue: never offer it again while the server runs.
      qCWarning(lcMailServer) << "Cannot move" << message->FileName() << "out of the queue:" << error;
      m_setAside.insert(message->FileName());
    }
    // The slot is emptied last, after every FileName use, because releasing it destroys the
    // message.
    ReleaseLocked(message);
  }
  // The worker refills the slot itself (RefillSlots) while the engine runs; the watcher need not wake.
}

void TSMTPServer::DeferMessage(TSMTPMessage *message, const QString &reason) {
  const QFileInfo info(message->FileName());
  // Age counts from the file's modification time. A file that is gone, or older than the give-up
  // time in seconds, is filed as failed instead of waiting again.
  const qint64 age = info.lastModified().secsTo(QDateTime::currentDateTime());
  if (!info.exists() || age >= TMailSettings::RetryGiveUp()) {
    FileMessage(message, false, reason);
    return;
  }
  const int first = TMailSettings::RetryInterval();
  const int most = std::max(first, TMailSettings::RetryMaxInterval());
  {
    std::lock_guard lock(m_slotLock);
    TRetry &retry = m_retries[message->FileName()];
    ++retry.attempts;
    qint64 wait = first;
    // The wait doubles from the first interval for each earlier attempt, capped at the larger of
    // the two settings. Example with first 60 and max 600: attempts 1 to 5 wait 60, 120, 240, 480
    // and 600.
    for (int i = 1; i < retry.attempts && wait < most; ++i) wait *= 2;
    wait = std::min<qint64>(wait, most);
    retry.due = std::chrono::steady_clock::now() + std::chrono::seconds(wait);
    qCInfo(lcMailServer) << "Deferring" << message->FileName() << "for" << wait << "s:" << reason;
    ReleaseLocked(message);
  }
  // Wakes the watcher so its poll timeout takes in the new due time.
  WakeWatcher();
}

// Past-due entries whose file is gone are pruned. Due entries whose file still exists give 0.
int TSMTPServer::MillisecondsToNextRetry() {
  std::lock_guard lock(m_slotLock);
  const auto now = std::chrono::steady_clock::now();
  qint64 best = -1;
  for (auto it = m_retries.begin(); it != m_retries.end();) {
    if (it->second.due <= now && !QFileInfo::exists(it->first)) {
      it = m_retries.erase(it);
      continue;
    }
    const qint64 ms =
        std::max<qint64>(0, std::chrono::duration_cast<std::chrono::milliseconds>(it->second.due - now).count());
    if (best < 0 || ms < best) best = ms;
    ++it;
  }
  // One millisecond is added so poll does not return just before the due time, and the cap of one
  // day keeps it within an int. Example: due in 1500.4 ms gives 1500 + 1 = 1501. With no entries
  // the result is -1, which makes poll wait without a time limit.
  return best < 0 ? -1 : int(std::min<qint64>(best + 1, 24 * 3600 * 1000));
}

void TSMTPServer::WakeWatcher() {
  if (m_wakeFd < 0) return;
  const uint64_t one = 1;
  // Adds one to the eventfd counter; several wakes before the watcher reads collapse into one
  // readable event. The write's result is ignored.
  [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
}

void TSMTPServer::BeginComms() {
  // The start hook fires only when m_comms goes from 0 to 1, and the end hook only when it goes
  // from 1 to 0. Overlapping sessions of the workers therefore fire each hook once.
  if (++m_comms == 1) Fire(THook::StartComms);
}

void TSMTPServer::EndComms() {
  if (--m_comms == 0) Fire(THook::EndComms);
}
