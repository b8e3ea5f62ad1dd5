/*
 * Proxy for the mail server's automation service on the session bus. Connect starts the service,
 * or accepts one that is already registered. CreateMessage asks the server object for a new
 * message and wraps the returned object path in a TMessage. A TMessage reads and writes properties
 * through the standard Properties interface, and sends and releases itself through the message
 * interface. Every call goes through callOrThrow, which turns D-Bus errors into TMailError, and a
 * TMessage releases its server object when destroyed unless it was moved from or already released.
 */
#include "TSMTPServerClient.h"

#include "TMailError.h"
#include "TSMTPAutomation.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("TSMTPServerClient", text); }

// In milliseconds: each blocking call waits at most 30 seconds.
const int CallTimeout = 30000;

QDBusMessage callOrThrow(const QDBusConnection &bus, const QString &path, const QString &iface,
                         const QString &member, const QVariantList &args = {}) {
  if (!bus.isConnected())
    throw TMailError(TMailError::Kind::WriteFailed, tr("The session bus cannot be reached."));
  QDBusMessage call = QDBusMessage::createMethodCall(TSMTPAutomation::ServiceName, path, iface, member);
  call.setArguments(args);
  const QDBusMessage reply = bus.call(call, QDBus::Block, CallTimeout);
  if (reply.type() == QDBusMessage::ReplyMessage) return reply;
  // Only the service's invalid-argument error maps to InvalidArgument; every other error,
  // including a time-out, maps to WriteFailed.
  const TMailError::Kind kind = reply.errorName() == TSMTPAutomation::ErrorInvalidArgument
                                    ? TMailError::Kind::InvalidArgument
                                    : TMailError::Kind::WriteFailed;
  QString text = reply.errorMessage();
  if (text.isEmpty()) text = QCoreApplication::translate("TSMTPServerClient", "The mail server cannot be reached.");
  throw TMailError(kind, text);
}

const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

} // namespace

TSMTPServerClient::TSMTPServerClient(const QDBusConnection &bus) : m_bus(bus) {}

void TSMTPServerClient::Connect() {
  if (!m_bus.isConnected())
    throw TMailError(TMailError::Kind::WriteFailed, tr("The session bus cannot be reached."));
  const QDBusReply<void> reply = m_bus.interface()->startService(TSMTPAutomation::ServiceName);
  // A failed start is not an error when the service is already registered.
  if (!reply.isValid() && !m_bus.interface()->isServiceRegistered(TSMTPAutomation::ServiceName))
    throw TMailError(TMailError::Kind::WriteFailed, reply.error().message());
}

TSMTPServerClient::TMessage TSMTPServerClient::CreateMessage() {
  const QDBusMessage reply =
      callOrThrow(m_bus, TSMTPAutomation::ServerPath, TSMTPAutomation::ServerInterface, QStringLiteral("CreateMessage"));
  return TMessage(m_bus, reply.arguments().value(0).value<QDBusObjectPath>().path());
}

TSMTPServerClient::TMessage::TMessage(TMessage &&other) noexcept : m_bus(other.m_bus), m_path(other.m_path) {
  // The moved-from object gets an empty path, so its destructor releases nothing.
  other.m_path.clear();
}

TSMTPServerClient::TMessage::~TMessage() {
  try {
    // Errors from Release are swallowed so the destructor never throws.
    Release();
  } catch (...) {
  }
}

QString TSMTPServerClient::TMessage::Property(const QString &name) const {
  const QDBusMessage reply = callOrThrow(m_bus, m_path, PropertiesInterface, QStringLiteral("Get"),
                                         {TSMTPAutomation::MessageInterface, name});
  // The value comes back wrapped in a D-Bus variant and is returned as a string.
  return reply.arguments().value(0).value<QDBusVariant>().variant().toString();
}

void TSMTPServerClient::TMessage::SetProperty(const QString &name, const QString &value) {
  callOrThrow(m_bus, m_path, PropertiesInterface, QStringLiteral("Set"),
              {TSMTPAutomation::MessageInterface, name, QVariant::fromValue(QDBusVariant(value))});
}

void TSMTPServerClient::TMessage::Send() {
  callOrThrow(m_bus, m_path, TSMTPAutomation::MessageInterface, QStringLiteral("Send"));
}

void TSMTPServerClient::TMessage::Release() {
  if (m_path.isEmpty()) return;
  const QString path = m_path;
  // The path is cleared before the call, so even a failed release is not retried by a later
  // Release or by the destructor.
  m_path.clear();
  callOrThrow(m_bus, path, TSMTPAutomation::MessageInterface, QStringLiteral("Release"));
}
