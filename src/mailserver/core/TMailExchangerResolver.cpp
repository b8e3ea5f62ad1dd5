/*
 * Finds a domain's mail exchangers and a host's addresses with c-ares. Each lookup builds its own
 * channel aimed at the configured name server, sends one query, and drives the channel with poll
 * until no socket is wanted. The query's callback fills a reply struct on the stack, and the
 * lookup reads that struct once Wait returns. c-ares statuses become TStatus values:
 * ARES_ENOTFOUND is NoSuchDomain, ARES_ENODATA is NoRecords, and anything else other than success
 * is Failed. SystemNameServer reads the first usable nameserver line of a resolv.conf file.
 */
#include "TMailExchangerResolver.h"

#include "TMailSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QHostInfo>
#include <QUrl>

#include <ares.h>
#include <arpa/nameser.h>
#include <netdb.h>
#include <poll.h>

#include <algorithm>
#include <mutex>

namespace {

// Gives these helpers a translation context although they belong to no QObject.
QString tr(const char *text) { return QCoreApplication::translate("TMailExchangerResolver", text); }

// call_once makes the global c-ares initialisation run once per process, even when channels are
// built on several threads at the same moment.
void initLibrary() {
  static std::once_flag once;
  std::call_once(once, [] { ares_library_init(ARES_LIB_INIT_ALL); });
}

// One c-ares channel aimed at one name server.
class TChannel {
public:
  TChannel(const QString &nameServer, int timeoutMs, int tries) {
    initLibrary();
    ares_options options{};
    options.timeout = timeoutMs;
    options.tries = tries;
    // NOSEARCH keeps names from being extended with search domains, and lookups "b" asks DNS only,
    // never the hosts file.
    options.flags = ARES_FLAG_NOSEARCH | ARES_FLAG_NOALIASES;
    options.lookups = const_cast<char *>("b");
    const int mask = ARES_OPT_TIMEOUTMS | ARES_OPT_TRIES | ARES_OPT_FLAGS | ARES_OPT_LOOKUPS;
    // A null channel keeps the destructor from calling ares_destroy and makes ok() false.
    if (ares_init_options(&m_channel, &options, mask) != ARES_SUCCESS) {
      m_channel = nullptr;
      m_error = tr("The name resolver cannot be started.");
      return;
    }
    const THostAndPort server = SplitHostAndPort(nameServer, 53);
    QString address = server.host;
    // A server given by name is resolved with the system resolver, which blocks, and its first
    // address is used.
    if (QHostAddress(address).isNull()) {
      const QHostInfo info = QHostInfo::fromName(address);
      address = info.addresses().isEmpty() ? QString() : info.addresses().first().toString();
    }
    if (address.isEmpty()) {
      m_error = tr("The name server %1 cannot be found.").arg(nameServer);
      return;
    }
    // An IPv6 address is bracketed so its colons are not taken for the port separator: "::1" with
    // port 53 becomes "[::1]:53".
    const QString csv = address.contains(':') ? QStringLiteral("[%1]:%2").arg(address).arg(server.port)
                                              : QStringLiteral("%1:%2").arg(address).arg(server.port);
    if (ares_set_servers_ports_csv(m_channel, csv.toLatin1().constData()) != ARES_SUCCESS)
      m_error = tr("The name server %1 cannot be used.").arg(nameServer);
  }
  ~TChannel() {
    if (m_channel) ares_destroy(m_channel);
  }
  bool ok() const { return m_channel && m_error.isEmpty(); }
  const QString &error() const { return m_error; }
  ares_channel get() const { return m_channel; }

  // Runs the channel until every query has answered or timed out.
  void Wait() {
    // Each pass asks c-ares which sockets it wants, then waits on them no longer than c-ares' next
    // time-out. No wanted socket means nothing is pending, so the loop ends.
    for (;;) {
      ares_socket_t sockets[ARES_GETSOCK_MAXNUM];
      const int bits = ares_getsock(m_channel, sockets, ARES_GETSOCK_MAXNUM);
      pollfd fds[ARES_GETSOCK_MAXNUM];
      int count = 0;
      for (int i = 0; i < ARES_GETSOCK_MAXNUM; ++i) {
        short events = 0;
        if (ARES_GETSOCK_READABLE(bits, i)) events |= POLLIN;
        if (ARES_GETSOCK_WRITABLE(bits, i)) events |= POLLOUT;
        if (!events) continue;
        fds[count].fd = sockets[i];
        fds[count].events = events;
        fds[count].revents = 0;
        ++count;
      }
      if (count == 0) return;
      timeval tv{};
      timeval *limit = ares_timeout(m_channel, nullptr, &tv);
      // Without a pending time-out the wait is 1000 ms. It is at least 1 ms, so a time-out that is
      // already due does not make poll return at once.
      const int ms = limit ? int(limit->tv_sec * 1000 + limit->tv_usec / 1000) : 1000;
      const int ready = ::poll(fds, nfds_t(count), std::max(ms, 1));
      if (ready <= 0) {
        // A poll that timed out or failed still lets c-ares expire overdue queries, resending them
        // or ending them with a time-out status.
        ares_process_fd(m_channel, ARES_SOCKET_BAD, ARES_SOCKET_BAD);
        continue;
      }
      for (int i = 0; i < count; ++i) {
        // Error and hang-up are passed as readable, so c-ares reads the socket and notices the
        // failure.
        const ares_socket_t r = fds[i].revents & (POLLIN | POLLERR | POLLHUP) ? fds[i].fd : ARES_SOCKET_BAD;
        const ares_socket_t w = fds[i].revents & POLLOUT ? fds[i].fd : ARES_SOCKET_BAD;
        if (r != ARES_SOCKET_BAD || w != ARES_SOCKET_BAD) ares_process_fd(m_channel, r, w);
      }
    }
  }

private:
  ares_channel m_channel = nullptr;
  QString m_error;
};

TMailExchangerResolver::TStatus statusOf(int status) {
  switch (status) {
  case ARES_SUCCESS: return TMailExchangerResolver::TStatus::Found;
  case ARES_ENOTFOUND: return TMailExchangerResolver::TStatus::NoSuchDomain;
  case ARES_ENODATA: return TMailExchangerResolver::TStatus::NoRecords;
  default: return TMailExchangerResolver::TStatus::Failed;
  }
}

struct TMxReply {
  // Starts as a time-out, so a query whose callback never ran maps to Failed.
  int status = ARES_ETIMEOUT;
  QList<QPair<int, QString>> hosts;
  bool done = false;
};

// A reply that parses but holds no exchanger becomes ARES_ENODATA (NoRecords). A parse failure
// replaces the success status with its own.
void mxCallback(void *arg, int status, int, unsigned char *answer, int length) {
  auto *reply = static_cast<TMxReply *>(arg);
  reply->done = true;
  reply->status = status;
  if (status != ARES_SUCCESS) return;
  ares_mx_reply *mx = nullptr;
  const int parsed = ares_parse_mx_reply(answer, length, &mx);
  if (parsed != ARES_SUCCESS) {
    reply->status = parsed;
    return;
  }
  for (ares_mx_reply *p = mx; p; p = p->next)
    reply->hosts.append({p->priority, QString::fromLatin1(p->host)});
  ares_free_data(mx);
  if (reply->hosts.isEmpty()) reply->status = ARES_ENODATA;
}

struct TAddressReply {
  int status = ARES_ETIMEOUT;
  QStringList addresses;
};

// Frees the result on every path. IPv4 and IPv6 are gathered apart so IPv4 comes first, each
// family keeping the server's order. removeDuplicates keeps each address's first place.
void addressCallback(void *arg, int status, int, ares_addrinfo *result) {
  auto *reply = static_cast<TAddressReply *>(arg);
  reply->status = status;
  if (status != ARES_SUCCESS || !result) {
    if (result) ares_freeaddrinfo(result);
    return;
  }
  QStringList v4, v6;
  for (ares_addrinfo_node *node = result->nodes; node; node = node->ai_next) {
    const QHostAddress address(node->ai_addr);
    if (address.isNull()) continue;
    (node->ai_family == AF_INET ? v4 : v6).append(address.toString());
  }
  ares_freeaddrinfo(result);
  reply->addresses = v4 + v6;
  reply->addresses.removeDuplicates();
  if (reply->addresses.isEmpty()) reply->status = ARES_ENODATA;
}

QString aresError(int status) { return QString::fromLatin1(ares_strerror(status)); }

} // namespace

TMailExchangerResolver::TMailExchangerResolver(const QString &nameServer, int timeoutMs, int tries)
    : m_nameServer(nameServer), m_timeoutMs(timeoutMs), m_tries(tries) {}

TMailExchangerResolver::TResult TMailExchangerResolver::LookupMailExchangers(const QString &domain) {
  TResult result;
  // A blank domain is answered as NoSuchDomain without any query.
  if (domain.trimmed().isEmpty()) {
    result.status = TStatus::NoSuchDomain;
    result.error = tr("The recipient has no domain.");
    return result;
  }
  TChannel channel(m_nameServer, m_timeoutMs, m_tries);
  if (!channel.ok()) {
    result.error = channel.error();
    return result;
  }
  TMxReply reply;
  // toAce turns an internationalised domain into its ASCII form for the query.
  const QByteArray name = QUrl::toAce(domain.trimmed());
  ares_query(channel.get(), name.constData(), ns_c_in, ns_t_mx, mxCallback, &reply);
  channel.Wait();
  result.status = statusOf(reply.status);
  if (result.status != TStatus::Found) {
    result.error = aresError(reply.status);
    return result;
  }
  // The sort is by preference, then by name without regard to case: (10,"mx2"), (5,"b"), (5,"A")
  // give A, b, mx2.
  std::stable_sort(reply.hosts.begin(), reply.hosts.end(), [](const auto &a, const auto &b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second.compare(b.second, Qt::CaseInsensitive) < 0;
  });
  for (const auto &h : reply.hosts) result.hosts.append(h.second);
  return result;
}

TMailExchangerResolver::TResult TMailExchangerResolver::LookupAddresses(const QString &host) {
  TResult result;
  // A literal address comes back unchanged without a query, even when the name server is unusable.
  if (!QHostAddress(host).isNull()) {
    result.status = TStatus::Found;
    result.hosts = QStringList{host};
    return result;
  }
  TChannel channel(m_nameServer, m_timeoutMs, m_tries);
  if (!channel.ok()) {
    result.error = channel.error();
    return result;
  }
  TAddressReply reply;
  ares_addrinfo_hints hints{};
  hints.ai_family = AF_UNSPEC;
  // NOSORT keeps the server's order for the callback's grouping by family.
  hints.ai_flags = ARES_AI_NOSORT;
  const QByteArray name = QUrl::toAce(host);
  ares_getaddrinfo(channel.get(), name.constData(), nullptr, &hints, addressCallback, &reply);
  channel.Wait();
  result.status = statusOf(reply.status);
  result.hosts = reply.addresses;
  if (result.status != TStatus::Found) result.error = aresError(reply.status);
  return result;
}

QString TMailExchangerResolver::SystemNameServer(const QString &resolvConf) {
  QFile file(resolvConf);
  if (!file.open(QIODevice::ReadOnly)) return {};
  while (!file.atEnd()) {
    const QByteArray line = file.readLine().simplified();
    if (!line.startsWith("nameserver ")) continue;
    const QString address = QString::fromLatin1(line.mid(11)).section(' ', 0, 0).section('%', 0, 0);
    if (!QHostAddress(address).isNull()) return address;
  }
  return {};
}
