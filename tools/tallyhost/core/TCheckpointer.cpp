#include "TCheckpointer.h"

namespace kelvo::hosting {

TCheckpointer::TCheckpointer(const QString &fileName, TSqlConnection &writer, int pages)
    : connection_(std::make_unique<TSqlConnection>(fileName, false)), pages_(pages), thread_([this] { loop(); }) {
  writer.OnLogCommitted([this](int logPages) {
    if (logPages >= pages_) request();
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
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return wanted_ || stopping_; });
      if (stopping_) return;
      wanted_ = false;
    }
    // A passive copy never waits for readers or the writer; what it cannot copy yet goes in a later one.
    connection_->Checkpoint();
  }
}

} // namespace kelvo::hosting
