#pragma once
// Group commit: the hosting server's writes share one connection and are committed in groups. A caller that
// finds no commit under way leads: it takes every write waiting at that moment, its own among them, into one
// transaction (each write in a savepoint of its own) and commits them together; the callers that arrive
// meanwhile wait, and the first of them leads the next group. So an unhurried server commits each write at
// once on its caller's thread, and a busy one commits many writes per commit. A caller gets its answer only
// after the commit that holds its write, so an answer never promises data that a crash could still take
// away. A write that throws undoes its own changes only and its caller gets the error; when the commit
// itself fails, every caller of that group gets the error.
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

  // `maintenance` runs every `interval` as a write of its own. `commitFailed` runs after a failed commit,
  // still holding the connection (to reload what the callers keep in memory about the database).
  TCommitQueue(std::unique_ptr<TSqlConnection> connection, TWork maintenance, std::chrono::milliseconds interval,
               std::function<void(TSqlConnection &)> commitFailed);
  ~TCommitQueue();
  TCommitQueue(const TCommitQueue &) = delete;
  TCommitQueue &operator=(const TCommitQueue &) = delete;

  // Runs `work` on the shared connection inside a shared transaction and returns once it is committed.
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
    bool lead = false; // set when the job's caller is to lead the next group
    std::binary_semaphore done{0};
  };
  // Commits groups while this caller leads; hands the lead on when others wait.
  void lead();
  void runGroup(std::deque<TJob *> &group);
  void maintenanceLoop();

  std::unique_ptr<TSqlConnection> connection_;
  TWork maintenance_;
  std::chrono::milliseconds interval_;
  std::function<void(TSqlConnection &)> commitFailed_;

  std::mutex mutex_;
  std::deque<TJob *> waiting_;
  bool leading_ = false; // a caller is committing a group
  bool stopping_ = false;
  std::condition_variable stopWake_;
  std::thread maintenanceThread_;
};

} // namespace kelvo::hosting
