#include "TCommitQueue.h"

namespace kelvo::hosting {
namespace {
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
    if (leading_) {
      if (leaderWaits_) arrived_.notify_one();
      // Woken either with the job done, or to lead the group the job waits in. A plain wait: spinning
      // would only take the processor from the caller that commits.
      job.wake.wait(lock, [&] { return job.done || job.lead; });
    } else {
      leading_ = job.lead = true;
    }
  }
  if (job.lead) lead();
  if (job.error) std::rethrow_exception(job.error);
}

void TCommitQueue::lead() {
  std::deque<TJob *> group;
  runGroup(group);
  // Hand the lead to the first caller still waiting, so that no caller commits for others for long. The
  // callers are woken while the lock is held: a caller leaves Run (and its job goes away) as soon as it sees
  // its job done, so no job may be touched after the lock is let go.
  std::lock_guard lock(mutex_);
  ++stats_.commits;
  stats_.writes += group.size();
  for (TJob *job : group) {
    job->done = true;
    job->wake.notify_one();
  }
  if (waiting_.empty()) {
    leading_ = false;
  } else {
    waiting_.front()->lead = true;
    waiting_.front()->wake.notify_one();
  }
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
