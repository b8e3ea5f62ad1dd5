#include "TCheckpointer.h"

namespace kelvo::hosting {

TCheckpointer::TCheckpointer(const QString &fileName, TSqlConnection &writer, int pages)
    : connection_(std::make_unique<TSqlConnection>(fileName, false)), pages_(pages) {
  // A connection finds the write-ahead log only when it first reads the database; until then a checkpoint
  // on it does nothing at all (and the log would grow without end).
  connection_->Exec("SELECT COUNT(*) FROM sqlite_master");
  thread_ = std::thread([this] { loop(); });
  writer.OnLogCommitted([this, &writer](int logPages) {
    if (logPages >= kCatchUpFactor * pages_) {
      // Under a steady stream of commits this thread never finds the whole log copied between two of them,
      // and the log starts again from its beginning only when it has been: the writer then copies the last
      // pages itself, right after its commit, and its next write starts the log afresh. A copy this thread
      // is making holds the checkpoint lock, and SQLite would refuse the writer's copy at once: the writer
      // waits for it to end first (under a slow disk the log would otherwise grow by every commit made while
      // that copy waits for its flush).
      std::lock_guard copying(copying_);
      writer.Checkpoint(true);
    } else if (logPages < requestedAt_) {
      requestedAt_ = 0; // the log started again from its beginning
    }
    // One copy per `pages` pages the log grew. Asked after every commit, the thread copied a few pages at a
    // time and flushed the log and the database to disk for each (most of the server's time went there);
    // the log reaches the disk at least as often as before it passes `pages` pages the first time.
    if (logPages >= requestedAt_ + pages_ && logPages < kCatchUpFactor * pages_) {
      requestedAt_ = logPages;
      request();
    }
  });
}

TCheckpointer::~TCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void TCheckpointer::request() {
  {
    std::lock_guard lock(mutex_);
    if (wanted_) return;
    wanted_ = true;
  }
  wake_.notify_one();
}

void TCheckpointer::loop() {
  for (;;) {
    {
      // Also a second after the last copy: the pages committed since then reach the disk even when the log
      // grows no further (a copy with nothing to copy costs next to nothing and flushes nothing).
      std::unique_lock lock(mutex_);
      wake_.wait_for(lock, kIdleCopy, [this] { return wanted_ || stopping_; });
      if (stopping_) return;
      wanted_ = false;
    }
    // A passive copy never waits for readers or the writer; what it cannot copy yet goes in a later one.
    std::lock_guard copying(copying_);
    connection_->Checkpoint();
  }
}

} // namespace kelvo::hosting
