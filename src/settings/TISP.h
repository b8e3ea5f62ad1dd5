#pragma once
// The FTP account of the store's web space.
#include "TStreamObject.h"

class TISP : public TStreamObject {
  KELVO_STREAM_CLASS(TISP)
public:
  static constexpr qint32 kDefaultPort = 21;
  TISP() = default;

  KELVO_PROPERTY(QString, HostName)
  KELVO_PROPERTY(QString, Login)
  // Scrambled (TTallyEncrypt::ScrambleText) when the merchant chose to save it; empty otherwise.
  KELVO_PROPERTY(QString, Password)
  KELVO_PROPERTY(QString, InitialRemoteDir)
  KELVO_PROPERTY(QString, LocalPath)
  KELVO_PROPERTY(qint32, ConnectionRetries, 3)
  // Seconds.
  KELVO_PROPERTY(qint32, ConnectionTimeout, 30)
  KELVO_PROPERTY(QString, ProxyName)
  KELVO_PROPERTY(QString, ProxyBypassList)
  // Declared default 21.
  KELVO_PROPERTY(qint32, Port, kDefaultPort)
  KELVO_PROPERTY(QString, Homepage)
  KELVO_PROPERTY(QString, Email)
  // The merchant allows plain FTP for this account when the server offers no encryption; off by default, and
  // off for catalogues written before the setting existed (the stream leaves it out while it is off).
  KELVO_PROPERTY(bool, AllowPlainFtp, false)
};
