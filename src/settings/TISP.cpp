/*
 * Builds the stream table of TISP, the FTP account settings. The table is built once, on the first
 * call.
 */
#include "TISP.h"

const TClassInfo &TISP::StaticClassInfo() {
  using C = TISP;
  // Port's stream default is the same kDefaultPort the header's property starts from, so the two
  // stay in step. AllowPlainFtp states false explicitly, matching the header's note that the
  // setting is left out of the stream while it is off.
  static const TClassInfo info("TISP", {
      TPropInfo::Text("HostName", &C::HostName, &C::SetHostName),
      TPropInfo::Text("Login", &C::Login, &C::SetLogin),
      TPropInfo::Text("Password", &C::Password, &C::SetPassword),
      TPropInfo::Text("InitialRemoteDir", &C::InitialRemoteDir, &C::SetInitialRemoteDir),
      TPropInfo::Text("LocalPath", &C::LocalPath, &C::SetLocalPath),
      TPropInfo::Integer("ConnectionRetries", &C::ConnectionRetries, &C::SetConnectionRetries),
      TPropInfo::Integer("ConnectionTimeout", &C::ConnectionTimeout, &C::SetConnectionTimeout),
      TPropInfo::Text("ProxyName", &C::ProxyName, &C::SetProxyName),
      TPropInfo::Text("ProxyBypassList", &C::ProxyBypassList, &C::SetProxyBypassList),
      TPropInfo::Integer("Port", &C::Port, &C::SetPort, kDefaultPort),
      TPropInfo::Text("Homepage", &C::Homepage, &C::SetHomepage),
      TPropInfo::Text("Email", &C::Email, &C::SetEmail),
      TPropInfo::Boolean("AllowPlainFtp", &C::AllowPlainFtp, &C::SetAllowPlainFtp, false),
  });
  return info;
}
