#include "TCommitQueue.h"

namespace kelvo::hosting {

TCommitQueue::TCommitQueue(std::unique_ptr<TSqlConnection> connection, TWork maintenance,
                           std::chrono::milliseconds interval, std::function<void(TSqlConnection &)> commitFailed)
    : connection_(std::move(connection)), maintenance_(std::move(maintenance)), interval_(interval),
      commitFailed_(std::move(commitFailed)), lastMaintenance_(std::chrono::steady_clock::now()),
      writer_([this] { loop(); }) {}

TCommitQueue::~TCommitQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  writer_.join();
}

void TCommitQueue::Run(const TWork &work) {
  TJob job;
  job.work = &work;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) throw THostError(QString("The database is closing."));
    waiting_.push_back(&job);
  }
  wake_.notify_one();
  job.done.acquire();
  if (job.error) std::rethrow_exception(job.error);
}

void TCommitQueue::loop() {
  std::deque<TJob *> group;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      const auto due = lastMaintenance_ + interval_;
      wake_.wait_until(lock, due, [this] { return stopping_ || !waiting_.empty(); });
      if (waiting_.empty() && stopping_) return;
      while (!waiting_.empty() && group.size() < kMaxGroup) {
        group.push_back(waiting_.front());
        waiting_.pop_front();
      }
    }
    if (!group.empty()) runGroup(group);
    if (maintenance_ && std::chrono::steady_clock::now() >= lastMaintenance_ + interval_) runMaintenance();
  }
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
  if (groupError) {
    for (TJob *job : group)
      if (!job->error) job->error = groupError;
    if (commitFailed_) {
      try {
        commitFailed_(*connection_);
      } catch (...) {
      }
    }
  }
  for (TJob *job : group) job->done.release();
  group.clear();
}

void TCommitQueue::runMaintenance() {
  lastMaintenance_ = std::chrono::steady_clock::now();
  try {
    TSqlTransaction transaction(*connection_, true);
    maintenance_(*connection_);
    transaction.Commit();
  } catch (...) {
    // Maintenance is tried again at its next turn; the writes waiting meanwhile are not held up by it.
    if (commitFailed_) {
      try {
        commitFailed_(*connection_);
      } catch (...) {
      }
    }
  }
}

} // namespace kelvo::hosting
