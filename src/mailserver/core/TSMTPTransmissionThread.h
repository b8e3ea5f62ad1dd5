#pragma once
// A delivery worker: takes ready messages from the slots and delivers them one at a time.
#include "TSMTPClient.h"

#include <thread>

class TSMTPServer;
class TSMTPMessage;

class TSMTPTransmissionThread {
public:
  explicit TSMTPTransmissionThread(TSMTPServer &server);
  ~TSMTPTransmissionThread();
  void Start();
  void Join();
  // Breaks off a delivery in progress.
  void Abort() { m_client.Abort(); }

private:
  void Execute();
  void Deliver(TSMTPMessage *message);
  TSMTPServer &m_server;
  TSMTPClient m_client;
  std::thread m_thread;
};
