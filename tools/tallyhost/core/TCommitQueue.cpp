#include "TCommitQueue.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kelvo::hosting {
namespace {

static_assert(sizeof(std::atomic<int>) == sizeof(int) && std::atomic<int>::is_always_lock_free);

// A waiting caller sleeps on its job's state word itself (a futex), not on a condition variable: the caller
// that leads sets the state and wakes it after letting go of the queue's lock, so the woken caller does not
// wake only to wait for that lock (which cost a sleep and a wake-up more per write).
void sleepWhile(const std::atomic<int> &word, int value) {
  while (word.load(std::memory_order_acquire) == value)
    syscall(SYS_futex, reinterpret_cast<const int *>(&word), FUTEX_WAIT_PRIVATE, value, nullptr, nullptr, 0);
}
void wakeOne(std::atomic<int> &word) {
  syscall(SYS_futex, reinterpret_cast<int *>(&word), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}
// The intent of the request the thread is handling, if it announced one.
thread_local TCommitQueue::TIntent *tIntent = nullptr;
} // namespace

TCommitQueue::TCommitQueue(std::unique_ptr<TSqlConnection> connection, TWork maintenance,
                           std::chrono::milliseconds interval, std::function<void(TSqlConnection &)> commitFailed)
    : connection_(std::move(connection)), maintenance_(std::move(maintenance)), interval_(interval),
      commitFailed_(std::move(commitFailed)) {
  if (maintenance_) maintenanceThread_ = std::thread([this] { maintenanceLoop(); });
}

TCommitQueue::~TCommitQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopWake_.notify_all();
  if (maintenanceThread_.joinable()) maintenanceThread_.join();
}

TCommitQueue::TStats TCommitQueue::Stats() const {
  std::lock_guard lock(mutex_);
  TStats s = stats_;
  s.waiting = waiting_.size();
  s.announced = announced_.size();
  return s;
}

TCommitQueue::TIntent::TIntent(TCommitQueue &queue) : queue_(queue), outer_(tIntent) {
  std::lock_guard lock(queue_.mutex_);
  ticket_ = queue_.nextTicket_++;
  queue_.announced_.insert(ticket_);
  tIntent = this;
}

TCommitQueue::TIntent::~TIntent() {
  tIntent = outer_;
  std::lock_guard lock(queue_.mutex_);
  queue_.withdraw(*this);
}

void TCommitQueue::withdraw(TIntent &intent) {
  if (!intent.pending_) return;
  intent.pending_ = false;
  announced_.erase(intent.ticket_);
  if (leaderWaits_) arrived_.notify_one();
}

bool TCommitQueue::announcedBefore(std::uint64_t horizon) const {
  return !announced_.empty() && *announced_.begin() < horizon;
}

void TCommitQueue::Run(const TWork &work, TCommitQueue::TWrites writes) {
  TJob job;
  job.work = &work;
  job.savepoint = writes == TWrites::Several;
  {
    std::unique_lock lock(mutex_);
    waiting_.push_back(&job);
    // The thread's announced write has arrived.
    for (TIntent *intent = tIntent; intent; intent = intent->outer_)
      if (&intent->queue_ == this) {
        withdraw(*intent);
        break;
      }
    if (!leading_) {
      leading_ = true;
      job.state.store(kLead, std::memory_order_relaxed);
    } else if (leaderWaits_) {
      arrived_.notify_one();
    }
  }
  // Woken either with the job done, or to lead the group the job waits in. A plain sleep: spinning would
  // only take the processor from the caller that commits.
  sleepWhile(job.state, kWaiting);
  if (job.state.load(std::memory_order_acquire) == kLead) lead();
  if (job.error) std::rethrow_exception(job.error);
}

// The caller of a job leaves Run as soon as it sees the job's state set, and the job (on its stack) goes
// away: after the store, only the address is used, to wake a sleeper there (a wake-up at an address nobody
// sleeps on any more does nothing; one that meets a later sleeper there is a spurious wake-up, which every
// sleep above checks for).
void TCommitQueue::settle(TJob &job, TJobState state) {
  job.state.store(state, std::memory_order_release);
  wakeOne(job.state);
}

void TCommitQueue::lead() {
  std::deque<TJob *> group;
  runGroup(group);
  // Hand the lead to the first caller still waiting, so that no caller commits for others for long. The
  // callers are woken after the lock is let go (see settle); the next leader's job stays queued, and alive,
  // until that caller takes it into its group.
  TJob *next = nullptr;
  {
    std::lock_guard lock(mutex_);
    ++stats_.commits;
    stats_.writes += group.size();
    if (waiting_.empty()) leading_ = false;
    else next = waiting_.front();
  }
  for (TJob *job : group) settle(*job, kDone);
  if (next) settle(*next, kLead);
}

void TCommitQueue::runGroup(std::deque<TJob *> &group) {
  static const char *const kSavepoint = "SAVEPOINT job";
  static const char *const kRelease = "RELEASE job";
  static const char *const kUndo = "ROLLBACK TO job";
  std::exception_ptr groupError;
  // Writers announced before the group began are waited for; later ones go to the next group.
  std::uint64_t horizon = 0;
  {
    std::lock_guard lock(mutex_);
    horizon = nextTicket_;
  }
  // Takes the writes waiting now into the group, after waiting for the writers on their way; false when none
  // is left (or the group is full).
  const auto take = [&](std::deque<TJob *> &batch) {
    std::unique_lock lock(mutex_);
    if (waiting_.empty() && group.size() < kMaxGroup && announcedBefore(horizon)) {
      leaderWaits_ = true;
      arrived_.wait(lock, [&] { return !waiting_.empty() || !announcedBefore(horizon); });
      leaderWaits_ = false;
    }
    while (!waiting_.empty() && group.size() < kMaxGroup) {
      batch.push_back(waiting_.front());
      group.push_back(waiting_.front());
      waiting_.pop_front();
    }
    return !batch.empty();
  };
  std::deque<TJob *> batch;
  take(batch);
  try {
    TSqlTransaction transaction(*connection_, true);
    do {
      for (TJob *job : batch) {
        if (!job->savepoint) {
          try {
            (*job->work)(*connection_);
          } catch (...) {
            job->error = std::current_exception();
            // The failed statement undid itself; an error that ended the transaction fails the group.
            if (!connection_->InTransaction()) throw;
          }
          continue;
        }
        TQuery(*connection_, kSavepoint).Run();
        try {
          (*job->work)(*connection_);
        } catch (...) {
          job->error = std::current_exception();
          TQuery(*connection_, kUndo).Run();
        }
        TQuery(*connection_, kRelease).Run();
      }
      batch.clear();
      // The writes that queued meanwhile join this group rather than wait for the next commit.
    } while (take(batch));
    transaction.Commit();
  } catch (...) {
    groupError = std::current_exception();
  }
  if (!groupError) return;
  for (TJob *job : group)
    if (!job->error) job->error = groupError;
  if (commitFailed_) {
    try {
      commitFailed_(*connection_);
    } catch (...) {
    }
  }
}

void TCommitQueue::maintenanceLoop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (stopWake_.wait_for(lock, interval_, [this] { return stopping_; })) return;
    lock.unlock();
    try {
      Run(maintenance_);
    } catch (...) {
      // Tried again at its next turn.
    }
    lock.lock();
  }
}

} // namespace kelvo::hosting
