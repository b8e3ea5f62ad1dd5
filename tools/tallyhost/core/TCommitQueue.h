#pragma once
// Group commit: the hosting server's writes share one connection and are committed in groups. A caller that
// finds no commit under way leads: it opens one transaction and writes every write waiting at that moment,
// its own among them, each in a savepoint of its own; the writes that arrive while it does so join the same
// group, and it commits when no write is left waiting (or the group is full). So a group gathers every writer
// already queued without waiting on a timer: an unhurried server commits each write at once on its caller's
// thread, a busy one many writes per commit. The callers that arrive during the commit wait, and the first of
// them leads the next group. A caller gets its answer only after the commit that holds its write, so an answer
// never promises data that a crash could still take away. A write that throws undoes its own changes only and
// its caller gets the error; when the commit itself fails, every caller of that group gets the error.
//
// A request that is about to write (a checkout post being read) can say so beforehand (`TIntent`). Before it
// commits, a group waits for the writers that said so before the group began and have not queued yet: they
// are already on their way, and joining this group saves them a commit of their own. The wait ends when each
// of them has queued or given up (its intent goes out of scope), never on a timer; writers that announce
// themselves later go to the next group, so a steady stream of them cannot hold a commit back.
#include "TSqlConnection.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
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

  // What a write does to the database. A write of one statement needs no savepoint of its own: a statement
  // that fails undoes its own changes (and one that takes the whole transaction with it fails the group).
  enum class TWrites { Several, OneStatement };

  // Runs `work` on the shared connection inside a shared transaction and returns once it is committed.
  // Rethrows what `work` threw, or the commit's error. `OneStatement`: `work` changes the database with one
  // statement at most and throws from nothing after it.
  void Run(const TWork &work, TWrites writes = TWrites::Several);

  template <class R>
  R Call(const std::function<R(TSqlConnection &)> &work, TWrites writes = TWrites::Several) {
    std::optional<R> result;
    Run([&](TSqlConnection &c) { result = work(c); }, writes);
    return std::move(*result);
  }

  // A writer on its way: from its construction until the thread that made it queues a write (or it goes out
  // of scope, when the request needs no write after all). One per request, made on the thread that writes.
  class TIntent {
  public:
    explicit TIntent(TCommitQueue &queue);
    ~TIntent();
    TIntent(const TIntent &) = delete;
    TIntent &operator=(const TIntent &) = delete;

  private:
    friend class TCommitQueue;
    TCommitQueue &queue_;
    std::uint64_t ticket_;
    bool pending_ = true;
    TIntent *outer_; // the thread's previous intent, if any
  };

  struct TStats {
    std::uint64_t commits = 0; // transactions committed or tried
    std::uint64_t writes = 0;  // writes they held
    std::size_t waiting = 0;   // writes waiting for a group now
    std::size_t announced = 0; // writers announced and not queued yet
  };
  TStats Stats() const;

  // Largest number of writes in one commit.
  static constexpr size_t kMaxGroup = 256;

private:
  enum TJobState : int { kWaiting = 0, kDone = 1, kLead = 2 };
  struct TJob {
    const TWork *work = nullptr;
    bool savepoint = true; // the write runs in a savepoint of its own
    std::exception_ptr error;
    // kDone: the job's group is committed (or failed); kLead: the job's caller is to lead the next group.
    // Set once, by the caller that leads, after it let go of the lock; the waiting caller sleeps on it.
    std::atomic<int> state{kWaiting};
  };
  // Sets a job's state and wakes its caller (see the note in the source).
  static void settle(TJob &job, TJobState state);
  // Commits groups while this caller leads; hands the lead on when others wait.
  void lead();
  void runGroup(std::deque<TJob *> &group);
  void maintenanceLoop();
  // Under the lock: the intent leaves the writers on their way.
  void withdraw(TIntent &intent);
  // Under the lock: a writer announced before `horizon` has not queued yet.
  bool announcedBefore(std::uint64_t horizon) const;

  std::unique_ptr<TSqlConnection> connection_;
  TWork maintenance_;
  std::chrono::milliseconds interval_;
  std::function<void(TSqlConnection &)> commitFailed_;

  mutable std::mutex mutex_;
  std::deque<TJob *> waiting_;
  bool leading_ = false; // a caller is committing a group
  bool stopping_ = false;
  TStats stats_;
  std::set<std::uint64_t> announced_; // tickets of the writers on their way
  std::uint64_t nextTicket_ = 0;
  bool leaderWaits_ = false;          // the leader waits for announced writers
  std::condition_variable arrived_;   // a write queued or an intent was withdrawn
  std::condition_variable stopWake_;
  std::thread maintenanceThread_;
};

} // namespace kelvo::hosting
