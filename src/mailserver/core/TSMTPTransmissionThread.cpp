#include "TSMTPTransmissionThread.h"

#include "TConnectionState.h"
#include "TMailExchangerResolver.h"
#include "TMailSettings.h"
#include "TSMTPMessage.h"
#include "TSMTPServer.h"

#include <QCoreApplication>

#include <pthread.h>

namespace {
QString tr(const char *text) { return QCoreApplication::translate("TSMTPTransmissionThread", text); }

// The smart host as the settings give it: its port, STARTTLS whenever it is offered, and with a login
// STARTTLS required (the login never crosses the network in the clear) and the certificate checked.
TSMTPClient::TTarget SmartHostTarget(const QString &smartHost) {
  TSMTPClient::TTarget target;
  target.user = TMailSettings::SmartHostUser();
  const THostAndPort where = SmartHostAddress(smartHost, !target.user.isEmpty());
  target.host = where.host;
  target.port = where.port;
  target.caFile = TMailSettings::SmartHostCAFile();
  if (!target.user.isEmpty())
    target.tls = TSMTPClient::TTarget::TTls::Required;
  else
    target.tls = TSMTPClient::TTarget::TTls::IfOffered;
  if (!target.user.isEmpty()) target.password = TMailSettings::SmartHostPassword();
  return target;
}
} // namespace

TSMTPTransmissionThread::TSMTPTransmissionThread(TSMTPServer &server) : m_server(server) {}

TSMTPTransmissionThread::~TSMTPTransmissionThread() { Join(); }

void TSMTPTransmissionThread::Start() {
  m_thread = std::thread([this] {
    pthread_setname_np(pthread_self(), "smtp-worker");
    Execute();
  });
}

void TSMTPTransmissionThread::Join() {
  if (m_thread.joinable()) m_thread.join();
}

void TSMTPTransmissionThread::Execute() {
  for (;;) {
    TSMTPMessage *message = m_server.WaitForWork();
    if (!message) return;
    m_server.BeginComms();
    while (message) {
      Deliver(message);
      // Refill the slot this message left at once, so that the next message can go over the same connection.
      message = m_server.RefillAndTakeNext();
    }
    m_client.Disconnect();
    m_server.EndComms();
  }
}

void TSMTPTransmissionThread::Deliver(TSMTPMessage *message) {
  bool dialled = false;
  // Offline: ask for a connection once and try again; without one the engine stops and the message stays
  // in the queue for the next start.
  auto offline = [&]() {
    if (!dialled && m_server.Connection().Dial()) {
      dialled = true;
      return true; // try again
    }
    m_server.StopServer();
    m_server.ReleaseMessage(message);
    return false;
  };
  for (;;) {
    if (m_server.IsTerminating()) {
      m_server.ReleaseMessage(message);
      return;
    }
    // One version of the settings for this attempt, looked up once.
    const TMailSettings::TReadScope settings;
    TSMTPClient::TTarget target;
    const QString smartHost = m_server.GetSmartHost();
    if (!smartHost.isEmpty()) {
      target = SmartHostTarget(smartHost);
    } else {
      const QString domain = message->RecipientDomain().trimmed();
      if (domain.isEmpty()) {
        m_server.FileMessage(message, false, tr("The message has no recipient domain."));
        return;
      }
      const QString nameServer = m_server.GetNameServer();
      if (nameServer.isEmpty()) {
        // Without a name server nothing can be delivered directly: stop until the user starts again.
        m_server.StopServer();
        m_server.ReleaseMessage(message);
        return;
      }
      TMailExchangerResolver resolver(nameServer);
      TMailExchangerResolver::TResult mx = resolver.LookupMailExchangers(domain);
      if (mx.status == TMailExchangerResolver::TStatus::NoRecords) {
        mx.status = TMailExchangerResolver::TStatus::Found; // no MX record: the domain itself receives mail
        mx.hosts = QStringList{domain};
      }
      TMailExchangerResolver::TResult addresses;
      if (mx.status == TMailExchangerResolver::TStatus::Found) {
        target.host = mx.hosts.first();
        addresses = resolver.LookupAddresses(target.host);
        if (addresses.status == TMailExchangerResolver::TStatus::Found) target.address = addresses.hosts.first();
      }
      const TMailExchangerResolver::TResult &failure =
          mx.status != TMailExchangerResolver::TStatus::Found ? mx : addresses;
      if (target.address.isEmpty()) {
        if (failure.status == TMailExchangerResolver::TStatus::Failed) {
          if (m_server.Connection().IsConnected()) {
            m_server.DeferMessage(message, tr("The name server did not answer: %1").arg(failure.error));
            return;
          }
          if (offline()) continue;
          return;
        }
        m_server.FileMessage(message, false, tr("The recipient's domain has no mail server: %1").arg(failure.error));
        return;
      }
      target.port = TMailSettings::DirectPort();
    }
    const TSMTPClient::TResult result = m_client.Deliver(target, *message);
    switch (result.outcome) {
    case TSMTPClient::TOutcome::Delivered: m_server.FileMessage(message, true, {}); return;
    case TSMTPClient::TOutcome::Permanent: m_server.FileMessage(message, false, result.error); return;
    case TSMTPClient::TOutcome::Temporary:
      if (m_server.IsTerminating()) {
        m_server.ReleaseMessage(message);
        return;
      }
      if (m_server.Connection().IsConnected()) {
        m_server.DeferMessage(message, result.error);
        return;
      }
      if (offline()) continue;
      return;
    }
  }
}
