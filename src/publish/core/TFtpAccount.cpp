/*
 * Copies the store's ISP settings into the account one upload uses, trimming the host name,
 * unscrambling a non-empty stored password and splitting the proxy bypass list into one entry per
 * non-empty line.
 */
#include "TFtpAccount.h"

#include "TISP.h"
#include "TTallyEncrypt.h"

#include <QRegularExpression>

TFtpAccount TFtpAccount::FromISP(const TISP &isp) {
  TFtpAccount a;
  a.HostName = isp.HostName().trimmed();
  a.Login = isp.Login();
  a.Password = isp.Password().isEmpty() ? QString() : TTallyEncrypt().UnscrambleText(isp.Password());
  a.InitialRemoteDir = isp.InitialRemoteDir();
  a.ConnectionRetries = isp.ConnectionRetries();
  a.ConnectionTimeout = isp.ConnectionTimeout();
  a.ProxyName = isp.ProxyName();
  a.ProxyBypassList = isp.ProxyBypassList().split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
  a.Port = isp.Port();
  a.AllowPlainFtp = isp.AllowPlainFtp();
  return a;
}
