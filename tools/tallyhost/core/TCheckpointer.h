#pragma once
// Copies the write-ahead log into the database file on a thread of its own, so that the writer's commits
// never wait for that copy and its flush to disk. The writer's connection asks for a copy each time its log
// has grown by a number of pages (SQLite's own automatic copy, which would run inside a commit, is off). The log
// starts again from its beginning only after a write finds it wholly copied, which a steady stream of commits
// never lets this thread see: when the log has grown to several times that number, the writer copies the
// rest itself after its commit (little is left by then), so the log stays bounded under any load.
#include "TSqlConnection.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace kelvo::hosting {

class TCheckpointer {
public:
  // Opens a connection of its own to `fileName`, and takes over the log copies of `writer`.
  TCheckpointer(const QString &fileName, TSqlConnection &writer, int pages = 1000);
  ~TCheckpointer();
  // Past this many times `pages`, the writer copies the rest of the log itself after a commit.
  static constexpr int kCatchUpFactor = 4;
  // The longest time committed pages wait in the log before they are copied (and flushed).
  static constexpr std::chrono::milliseconds kIdleCopy{1000};
  TCheckpointer(const TCheckpointer &) = delete;
  TCheckpointer &operator=(const TCheckpointer &) = delete;

private:
  void request();
  void loop();

  std::unique_ptr<TSqlConnection> connection_;
  int pages_;
  int requestedAt_ = 0; // the log's length when a copy was last asked for (the writer's commits alone use it)
  std::mutex copying_; // held while a copy runs (this thread's, or the writer's catch-up)
  std::mutex mutex_;
  std::condition_variable wake_;
  bool wanted_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

} // namespace kelvo::hosting
