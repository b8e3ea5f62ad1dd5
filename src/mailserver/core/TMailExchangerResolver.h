#pragma once
// Mail-exchanger lookups through c-ares, sent to one name server ("host" or "host:port", port 53 when
// none is given), and the address lookups of the exchangers' host names through the same server.
#include <QString>
#include <QStringList>

class TMailExchangerResolver {
public:
  enum class TStatus {
    Found,        // hosts holds at least one name
    NoSuchDomain, // the domain does not exist (a permanent failure)
    NoRecords,    // the domain exists but has no record of the type asked for
    Failed        // no answer, a server failure, a time-out (a temporary failure)
  };
  struct TResult {
    TStatus status = TStatus::Failed;
    QStringList hosts; // MX: host names by preference, then name without regard to case; A: addresses
    QString error;
  };

  explicit TMailExchangerResolver(const QString &nameServer, int timeoutMs = 4000, int tries = 2);

  // The mail-exchanger list of a domain.
  TResult LookupMailExchangers(const QString &domain);
  // The addresses of a host (IPv4 first, then IPv6). A literal address is returned as it is.
  TResult LookupAddresses(const QString &host);

  // The first name server of the system's resolver configuration, or empty.
  static QString SystemNameServer(const QString &resolvConf = QStringLiteral("/etc/resolv.conf"));

private:
  QString m_nameServer;
  int m_timeoutMs;
  int m_tries;
};
