#pragma once
// The FTP account of the merchant's web space as one upload uses it: what the build window's upload page or
// the store's ISP settings hold, with the password in plain text (it is never logged or shown).
#include <QString>
#include <QStringList>

class TISP;

struct TFtpAccount {
  QString HostName;
  QString Login;
  QString Password;         // plain
  QString InitialRemoteDir; // the web root on the server ("" = the login folder)
  int ConnectionRetries = 3;
  int ConnectionTimeout = 30; // seconds; 0 means 300
  QString ProxyName;          // kept with the account; connections go through the system's own settings
  QStringList ProxyBypassList;
  int Port = 21;
  bool AllowPlainFtp = false; // plain FTP only when the server offers no encryption and this is set

  // The account stored in the store settings; the scrambled password is unscrambled.
  static TFtpAccount FromISP(const TISP &isp);
  // Connection timeout in seconds, 0 taken as 300.
  int EffectiveTimeout() const { return ConnectionTimeout > 0 ? ConnectionTimeout : 300; }
};
