/*
 * Tracks network reachability through QNetworkInformation, loading a reachability backend if none
 * is loaded, and updates m_connected from its signal. Off the main thread or without a backend,
 * m_connected keeps its initial true. Dial only re-reads IsConnected.
 */
#include "TConnectionState.h"

#include <QCoreApplication>
#include <QNetworkInformation>
#include <QThread>

TConnectionState::TConnectionState(QObject *parent) : QObject(parent) {
  if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread()) return;
  if (!QNetworkInformation::instance() &&
      !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
    return;
  QNetworkInformation *info = QNetworkInformation::instance();
  if (!info) return;
  auto update = [this](QNetworkInformation::Reachability r) {
    m_connected = r != QNetworkInformation::Reachability::Disconnected;
  };
  update(info->reachability());
  connect(info, &QNetworkInformation::reachabilityChanged, this, update);
}

bool TConnectionState::IsConnected() const { return m_connected; }

bool TConnectionState::Dial() { return IsConnected(); }
