#pragma once
// Whether the machine has a network connection, and "dialling": a single re-check of it.
// The default answers from QNetworkInformation where a backend is available, and "connected" where none
// is, so a machine without a network manager still delivers.
#include <QObject>
#include <atomic>

class TConnectionState : public QObject {
  Q_OBJECT
public:
  explicit TConnectionState(QObject *parent = nullptr);
  // Safe to call from any thread.
  virtual bool IsConnected() const;
  // Asks for a connection; true when the machine is connected afterwards.
  virtual bool Dial();

private:
  std::atomic<bool> m_connected{true};
};
