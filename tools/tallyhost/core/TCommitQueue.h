#pragma once
// Group commit: the hosting server's writes run on one writer thread with its own connection. The writer
// takes every write waiting at that moment into one transaction, each in a savepoint of its own, and
// commits them together; a caller gets its answer only after the commit that holds its write, so an answer
// never promises data that a crash could still take away. A write that throws undoes its own changes only
// and its caller gets the error; when the commit itself fails, every caller of that group gets the error.
#include "TSqlConnection.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <thread>

namespace kelvo::hosting {

class TCommitQueue {
public:
  using TWork = std::function<void(TSqlConnection &)>;

  // `maintenance` runs on the writer thread between groups, at most every `interval`, in a transaction of
  // its own. `committedGroupFailed` runs on the writer thread after a failed commit (to reload what the
  // writer keeps in memory about the database).
  TCommitQueue(std::unique_ptr<TSqlConnection> connection, TWork maintenance, std::chrono::milliseconds interval,
               std::function<void(TSqlConnection &)> commitFailed);
  ~TCommitQueue();
  TCommitQueue(const TCommitQueue &) = delete;
  TCommitQueue &operator=(const TCommitQueue &) = delete;

  // Runs `work` on the writer's connection inside a shared transaction and returns once it is committed.
  // Rethrows what `work` threw.
  void Run(const TWork &work);

  template <class R> R Call(const std::function<R(TSqlConnection &)> &work) {
    std::optional<R> result;
    Run([&](TSqlConnection &c) { result = work(c); });
    return std::move(*result);
  }

  // Largest number of writes in one commit.
  static constexpr size_t kMaxGroup = 256;

private:
  struct TJob {
    const TWork *work = nullptr;
    std::exception_ptr error;
    std::binary_semaphore done{0};
  };
  void loop();
  void runGroup(std::deque<TJob *> &group);
  void runMaintenance();

  std::unique_ptr<TSqlConnection> connection_;
  TWork maintenance_;
  std::chrono::milliseconds interval_;
  std::function<void(TSqlConnection &)> commitFailed_;
  std::chrono::steady_clock::time_point lastMaintenance_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<TJob *> waiting_;
  bool stopping_ = false;
  std::thread writer_;
};

} // namespace kelvo::hosting
