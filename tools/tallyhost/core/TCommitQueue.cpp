#include "TCommitQueue.h"

namespace kelvo::hosting {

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

void TCommitQueue::Run(const TWork &work) {
  TJob job;
  job.work = &work;
  bool leader = false;
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back(&job);
    if (!leading_) leading_ = leader = true;
  }
  if (!leader) {
    job.done.acquire();
    // Woken either with the job done, or to lead the group the job waits in.
    if (job.lead) leader = true;
  }
  if (leader) lead();
  if (job.error) std::rethrow_exception(job.error);
}

void TCommitQueue::lead() {
  std::deque<TJob *> group;
  {
    std::lock_guard lock(mutex_);
    while (!waiting_.empty() && group.size() < kMaxGroup) {
      group.push_back(waiting_.front());
      waiting_.pop_front();
    }
  }
  runGroup(group);
  // Hand the lead to the first caller still waiting, so that no caller commits for others for long.
  TJob *next = nullptr;
  {
    std::lock_guard lock(mutex_);
    if (waiting_.empty()) {
      leading_ = false;
    } else {
      next = waiting_.front();
      next->lead = true;
    }
  }
  // This caller's own job was in the group it committed; the others learn their outcome now.
  for (TJob *job : group) job->done.release();
  if (next) next->done.release();
}

void TCommitQueue::runGroup(std::deque<TJob *> &group) {
  static const char *const kSavepoint = "SAVEPOINT job";
  static const char *const kRelease = "RELEASE job";
  static const char *const kUndo = "ROLLBACK TO job";
  std::exception_ptr groupError;
  try {
    TSqlTransaction transaction(*connection_, true);
    for (TJob *job : group) {
      TQuery(*connection_, kSavepoint).Run();
      try {
        (*job->work)(*connection_);
      } catch (...) {
        job->error = std::current_exception();
        TQuery(*connection_, kUndo).Run();
      }
      TQuery(*connection_, kRelease).Run();
    }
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
