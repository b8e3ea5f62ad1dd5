#pragma once
// The one server object of the mail server and its delivery engine: a queue watcher keeps up to five queue
// files loaded into five slots; five delivery workers take ready messages from the slots, deliver each by
// SMTP (through the smart host, or to the first mail exchanger of the recipient's domain) and file the
// queue file under "Sent/" or "BadMail/" below the message's destination folder.
//
// Temporary failures (a 4xx reply, a refused or dropped connection, a time-out, a name server that does not
// answer) leave the file in the queue and try it again later, waiting longer after each failure, until the
// file is older than the give-up time; then it is filed under "BadMail/". Permanent failures (a 5xx reply,
// no recipient, a domain that does not exist) are filed under "BadMail/" at once. A queue file that cannot
// be read is moved to the mail root's "Unreadable/" folder.
#include <QMutex>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

class TConnectionState;
class TSMTPMessage;
class TSMTPQueueThread;
class TSMTPTransmissionThread;

class TSMTPServer {
public:
  using TNotification = std::function<void(TSMTPServer *)>;
  static constexpr int SlotCount = 5;
  static constexpr int WorkerCount = 5;

  // Creates the queue folder and the paused watcher and workers. `connection` (not owned) tells whether the
  // machine is connected; the default one is used when it is null.
  explicit TSMTPServer(TConnectionState *connection = nullptr);
  // Stops the watcher and the workers: paused ones end without delivering; a delivery in progress is broken
  // off and its file stays in the queue for the next start.
  ~TSMTPServer();
  TSMTPServer(const TSMTPServer &) = delete;
  TSMTPServer &operator=(const TSMTPServer &) = delete;

  void StartServer();
  void StopServer();
  // Lists the queue folder and loads files into free slots; the rest of the listing is kept for the
  // slots that empty later.
  void ScanQueue();
  // Loads the files listed by the last scan into free slots; scans again when that listing ran out.
  void RefillSlots();
  TSMTPMessage *NextReadyMessage();
  void ReleaseMessage(TSMTPMessage *message);
  void BeginComms();
  void EndComms();
  QString GetNameServer() const;
  QString GetSmartHost() const;
  // The mail root's "Queue/" folder, read from the settings at each call.
  static QString GetQueueFolder();

  void SetNotifications(TNotification onStart, TNotification onStop, TNotification onStartComms,
                        TNotification onEndComms);
  void ClearNotifications();

  bool IsRunning() const { return m_running; }
  bool IsTerminating() const { return m_terminating; }
  int CommunicatingWorkers() const { return m_comms; }
  // The queue files loaded into the slots, in slot order.
  QStringList SlotFiles() const;
  QMutex &FileLock() { return m_fileLock; }
  TConnectionState &Connection() { return *m_connection; }

  // --- for the watcher and the workers ---
  // Waits until a ready message can be taken (returns it, marked sending) or the server ends (returns null).
  TSMTPMessage *WaitForWork();
  // The next ready message while the engine runs, or null.
  TSMTPMessage *TakeNextWhileRunning();
  // While the engine runs: refills the slots (from the last listing, or a new one when it ran out) and takes
  // the next ready message in one turn of the slot lock; null when none is ready or the engine stopped.
  TSMTPMessage *RefillAndTakeNext();
  // Files the message under "Sent/" or "BadMail/" and empties its slot.
  void FileMessage(TSMTPMessage *message, bool delivered, const QString &reason);
  // A temporary failure: the message waits in the queue for its next attempt, or is filed under "BadMail/"
  // when it has waited longer than the give-up time.
  void DeferMessage(TSMTPMessage *message, const QString &reason);
  // Milliseconds until the next deferred file is due, or -1 when none waits.
  int MillisecondsToNextRetry();
  void WakeWatcher();
  int WatcherWakeHandle() const { return m_wakeFd; }

private:
  enum class THook { Start, Stop, StartComms, EndComms };
  void Fire(THook hook);
  bool HasReadyLocked() const;
  // Loads files of the listing into free slots; called with the slot lock held, which it releases while it
  // reads a file.
  void FillSlots(std::unique_lock<std::mutex> &lock);
  bool IsTakenLocked(const QString &path) const;
  TSMTPMessage *TakeReadyLocked();
  void ReleaseLocked(TSMTPMessage *message);
  void SetAsideLocked(const QString &path, const QString &reason);

  std::unique_ptr<TConnectionState> m_ownConnection;
  TConnectionState *m_connection;
  QString m_queueFolder;

  mutable std::mutex m_slotLock; // the slot lock: slots, message states, retry table
  std::condition_variable m_work;
  QMutex m_fileLock; // the file lock: all reading and writing of queue files
  std::array<std::unique_ptr<TSMTPMessage>, SlotCount> m_slots;
  std::array<QString, SlotCount> m_loading; // the file a slot is held for while it is read
  struct TRetry {
    int attempts = 0;
    std::chrono::steady_clock::time_point due;
  };
  std::map<QString, TRetry> m_retries;
  std::set<QString> m_setAside;
  std::deque<QString> m_listing; // files of the last scan not yet offered to a slot

  std::atomic<bool> m_running{false};
  std::atomic<bool> m_terminating{false};
  std::atomic<int> m_comms{0};

  std::mutex m_hookLock;
  TNotification m_onStart, m_onStop, m_onStartComms, m_onEndComms;

  int m_wakeFd = -1;
  std::vector<std::unique_ptr<TSMTPTransmissionThread>> m_workers;
  std::unique_ptr<TSMTPQueueThread> m_watcher;
};
