/*
 * Puts the mail server on the session bus as one virtual object. Its server path answers
 * CreateMessage and SendMessage, and each created message becomes a child object
 * /SMTPServer/Messages/<id>. A message object has string properties through the standard
 * Properties interface and the methods Send and Release. handleMessage routes every call by path,
 * and a message object answers only the bus name that created it. A service watcher drops a
 * client's messages when its name leaves the bus. Sending calls TSMTPMessage::Send with the
 * server's queue folder and file lock, and a TMailError becomes a D-Bus error reply.
 * RegisterServer and UnregisterServer write or delete the per-user activation file that lets the
 * bus start the program with the argument AUTOMATION.
 */
#include "TSMTPAutomation.h"

#include "FileHelpers.h"
#include "TMailError.h"
#include "TSMTPMessage.h"
#include "TSMTPServer.h"

#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

const QString TSMTPAutomation::ServiceName = QStringLiteral("org.kelvo.SMTPServer");
const QString TSMTPAutomation::ServerPath = QStringLiteral("/SMTPServer");
const QString TSMTPAutomation::ServerInterface = QStringLiteral("org.kelvo.ISMTPServer");
const QString TSMTPAutomation::MessageInterface = QStringLiteral("org.kelvo.ISMTPMessage");
// Error names of failed sends, chosen by the TMailError kind in sendMessage.
const QString TSMTPAutomation::ErrorInvalidArgument = QStringLiteral("org.kelvo.SMTPServer.Error.InvalidArgument");
const QString TSMTPAutomation::ErrorSendFailed = QStringLiteral("org.kelvo.SMTPServer.Error.SendFailed");

namespace {

const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString IntrospectableInterface = QStringLiteral("org.freedesktop.DBus.Introspectable");
const QString MessagesPrefix = QStringLiteral("/SMTPServer/Messages/");

// Fixes the order of GetAll and of the introspection data; every name here must also be matched in
// messageProperty, whose result GetAll dereferences unchecked.
const char *const PropertyNames[] = {"From", "Recipient", "Subject", "MessageBody", "DestinationPath"};

// Returns the address of the named field, so Set writes straight into the message; unknown names
// give null.
QString *messageProperty(TSMTPMessage &m, const QString &name) {
  if (name == QLatin1String("From")) return &m.From;
  if (name == QLatin1String("Recipient")) return &m.Recipient;
  if (name == QLatin1String("Subject")) return &m.Subject;
  if (name == QLatin1String("MessageBody")) return &m.MessageBody;
  if (name == QLatin1String("DestinationPath")) return &m.DestinationPath;
  return nullptr;
}

QString serverXml() {
  return QStringLiteral("  <interface name=\"org.kelvo.ISMTPServer\">\n"
                        "    <method name=\"CreateMessage\">\n"
                        "      <arg name=\"pMessage\" type=\"o\" direction=\"out\"/>\n"
                        "    </method>\n"
                        "    <method name=\"SendMessage\">\n"
                        "      <arg name=\"From\" type=\"s\" direction=\"in\"/>\n"
                        "      <arg name=\"Recipient\" type=\"s\" direction=\"in\"/>\n"
                        "      <arg name=\"Subject\" type=\"s\" direction=\"in\"/>\n"
                        "      <arg name=\"MessageBody\" type=\"s\" direction=\"in\"/>\n"
                        "      <arg name=\"DestinationPath\" type=\"s\" direction=\"in\"/>\n"
                        "    </method>\n"
                        "  </interface>\n");
}

QString messageXml() {
  QString xml = QStringLiteral("  <interface name=\"org.kelvo.ISMTPMessage\">\n");
  for (const char *name : PropertyNames)
    xml += QStringLiteral("    <property name=\"%1\" type=\"s\" access=\"readwrite\"/>\n").arg(QLatin1String(name));
  xml += QStringLiteral("    <method name=\"Send\"/>\n"
                        "    <method name=\"Release\"/>\n"
                        "  </interface>\n");
  return xml;
}

QString propertiesXml() {
  return QStringLiteral("  <interface name=\"org.freedesktop.DBus.Properties\">\n"
                        "    <method name=\"Get\">\n"
                        "      <arg name=\"interface_name\" type=\"s\" direction=\"in\"/>\n"
                        "      <arg name=\"property_name\" type=\"s\" direction=\"in\"/>\n"
                        "      <arg name=\"value\" type=\"v\" direction=\"out\"/>\n"
                        "    </method>\n"
                        "    <method name=\"Set\">\n"
                        "      <arg name=\"interface_name\" type=\"s\" direction=\"in\"/>\n"
                        "      <arg name=\"property_name\" type=\"s\" direction=\"in\"/>\n"
                        "      <arg name=\"value\" type=\"v\" direction=\"in\"/>\n"
                        "    </method>\n"
                        "    <method name=\"GetAll\">\n"
                        "      <arg name=\"interface_name\" type=\"s\" direction=\"in\"/>\n"
                        "      <arg name=\"values\" type=\"a{sv}\" direction=\"out\"/>\n"
                        "    </method>\n"
                        "  </interface>\n");
}

// An exact signature match guarantees five string arguments before SendMessage reads indexes 0 to
// 4.
bool call_signature_is(const QDBusMessage &message, const char *signature) {
  return message.signature() == QLatin1String(signature);
}

// Escapes backslash, quote, dollar and backtick with a backslash, then wraps the path in quotes
// for the Exec line. Backslash comes first so the added backslashes are not escaped again: /opt/a
// b/srv becomes "/opt/a b/srv".
QString execQuoted(const QString &path) {
  QString quoted = path;
  for (const char c : {'\\', '"', '$', '`'}) quoted.replace(QChar(c), QStringLiteral("\\") + QChar(c));
  return '"' + quoted + '"';
}

} // namespace

// The watcher reports only departures, and watches only the names that created messages.
TSMTPAutomation::TSMTPAutomation(TSMTPServer &server, const QDBusConnection &connection, QObject *parent)
    : QDBusVirtualObject(parent), m_server(server), m_connection(connection),
      m_clients(new QDBusServiceWatcher(this)) {
  m_clients->setConnection(m_connection);
  m_clients->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
  connect(m_clients, &QDBusServiceWatcher::serviceUnregistered, this, &TSMTPAutomation::clientLeft);
}

// Unregisters only while connected, since an unconnected bus cannot be asked.
TSMTPAutomation::~TSMTPAutomation() {
  if (m_connection.isConnected()) {
    m_connection.unregisterObject(ServerPath, QDBusConnection::UnregisterTree);
    m_connection.unregisterService(ServiceName);
  }
}

// The object is registered before the name, and taken off again when the name is already held, so
// a failed call leaves nothing on the bus.
bool TSMTPAutomation::Register(QString *error) {
  if (!m_connection.isConnected()) {
    if (error) *error = tr("The session bus cannot be reached: %1").arg(m_connection.lastError().message());
    return false;
  }
  // SubPath routes calls for paths below /SMTPServer, the message objects, to this object as well.
  if (!m_connection.registerVirtualObject(ServerPath, this, QDBusConnection::SubPath)) {
    if (error) *error = tr("The server object cannot be put on the session bus.");
    return false;
  }
  if (!m_connection.registerService(ServiceName)) {
    m_connection.unregisterObject(ServerPath, QDBusConnection::UnregisterTree);
    if (error) *error = tr("Another mail server already serves %1 on this session bus.").arg(ServiceName);
    return false;
  }
  return true;
}

// Lists the Messages node only while messages exist. Each message object shows both of its
// interfaces, and an unknown path gives empty data.
QString TSMTPAutomation::introspect(const QString &path) const {
  if (path == ServerPath) {
    QString xml = serverXml();
    if (!m_messages.empty()) xml += QStringLiteral("  <node name=\"Messages\"/>\n");
    return xml;
  }
  if (path == ServerPath + QStringLiteral("/Messages")) {
    QString xml;
    for (const auto &[id, entry] : m_messages) xml += QStringLiteral("  <node name=\"%1\"/>\n").arg(id);
    return xml;
  }
  if (path.startsWith(MessagesPrefix)) {
    bool ok = false;
    const quint64 id = path.mid(MessagesPrefix.size()).toULongLong(&ok);
    if (ok && m_messages.count(id)) return propertiesXml() + messageXml();
  }
  return {};
}

// Drops every message owned by the departed name and stops watching it.
void TSMTPAutomation::clientLeft(const QString &service) {
  for (auto it = m_messages.begin(); it != m_messages.end();)
    it = it->second.owner == service ? m_messages.erase(it) : std::next(it);
  m_clients->removeWatchedService(service);
}

bool TSMTPAutomation::handleMessage(const QDBusMessage &message, const QDBusConnection &connection) {
  if (message.type() != QDBusMessage::MethodCallMessage) return false;
  const QString path = message.path();
  const QString iface = message.interface();
  const QString member = message.member();
  // Returning false leaves introspection to Qt, which takes its answer from introspect().
  if (iface == IntrospectableInterface) return false;
  auto send = [&](const QDBusMessage &reply) {
    connection.send(reply);
    return true;
  };
  auto unknownMethod = [&]() {
    return send(message.createErrorReply(QDBusError::UnknownMethod,
                                         tr("No method %1 on the object %2.").arg(member, path)));
  };

  if (path == ServerPath) {
    // An empty interface is accepted, since D-Bus calls may leave it out.
    if ((iface.isEmpty() || iface == ServerInterface) && member == QLatin1String("CreateMessage")) {
      // Ids only count up, so the path of a released message never names a later one.
      const quint64 id = m_nextId++;
      TClientMessage entry;
      entry.owner = message.service();
      entry.message = std::make_unique<TSMTPMessage>();
      m_messages.emplace(id, std::move(entry));
      // An empty sender, as on a peer-to-peer connection, is not watched.
      if (!message.service().isEmpty()) m_clients->addWatchedService(message.service());
      return send(message.createReply(QVariant::fromValue(QDBusObjectPath(MessagesPrefix + QString::number(id)))));
    }
    if ((iface.isEmpty() || iface == ServerInterface) && member == QLatin1String("SendMessage") &&
        call_signature_is(message, "sssss")) {
      TSMTPMessage m;
      const QVariantList args = message.arguments();
      m.From = args.at(0).toString();
      m.Recipient = args.at(1).toString();
      m.Subject = args.at(2).toString();
      m.MessageBody = args.at(3).toString();
      m.DestinationPath = args.at(4).toString();
      return send(sendMessage(message, m));
    }
    // The server object has no properties, so GetAll answers an empty map.
    if (iface == PropertiesInterface && member == QLatin1String("GetAll"))
      return send(message.createReply(QVariant::fromValue(QVariantMap())));
    return unknownMethod();
  }

  bool ok = false;
  // "/SMTPServer/Messages/7" gives 7. A non-numeric tail leaves ok false, and the call gets
  // UnknownObject.
  const quint64 id = path.startsWith(MessagesPrefix) ? path.mid(MessagesPrefix.size()).toULongLong(&ok) : 0;
  const auto it = ok ? m_messages.find(id) : m_messages.end();
  if (it == m_messages.end())
    return send(message.createErrorReply(QDBusError::UnknownObject, tr("No object %1.").arg(path)));
  // Another client's call is refused even when it knows the path.
  if (it->second.owner != message.service())
    return send(message.createErrorReply(QDBusError::AccessDenied,
                                         tr("The message object %1 belongs to another client.").arg(path)));
  return send(messageCall(message, it->second, id));
}

QDBusMessage TSMTPAutomation::messageCall(const QDBusMessage &call, TClientMessage &entry, quint64 id) {
  const QString iface = call.interface();
  const QString member = call.member();
  const QVariantList args = call.arguments();
  TSMTPMessage &m = *entry.message;

  if (iface.isEmpty() || iface == MessageInterface) {
    if (member == QLatin1String("Send")) return sendMessage(call, m);
    if (member == QLatin1String("Release")) {
      // The reply is built first. The erase frees the message that m and entry refer to, so
      // nothing after it may use them.
      const QDBusMessage reply = call.createReply();
      m_messages.erase(id);
      return reply;
    }
  }
  if (iface == PropertiesInterface) {
    // An empty interface name means any interface; any name other than the message interface is
    // refused.
    const QString target = args.value(0).toString();
    if (!target.isEmpty() && target != MessageInterface)
      return call.createErrorReply(QDBusError::UnknownInterface, tr("No interface %1.").arg(target));
    if (member == QLatin1String("GetAll") && args.size() == 1) {
      QVariantMap all;
      for (const char *name : PropertyNames) all.insert(QLatin1String(name), *messageProperty(m, QLatin1String(name)));
      return call.createReply(QVariant::fromValue(all));
    }
    const QString name = args.value(1).toString();
    QString *value = messageProperty(m, name);
    // The property name is checked before the argument count, so an unknown name gives
    // UnknownProperty whatever the count.
    if (!value) return call.createErrorReply(QDBusError::UnknownProperty, tr("No property %1.").arg(name));
    if (member == QLatin1String("Get") && args.size() == 2)
      return call.createReply(QVariant::fromValue(QDBusVariant(*value)));
    if (member == QLatin1String("Set") && args.size() == 3) {
      // The value arrives wrapped in a variant, and only a string is accepted.
      const QVariant v = args.at(2).value<QDBusVariant>().variant();
      if (v.metaType() != QMetaType::fromType<QString>())
        return call.createErrorReply(QDBusError::InvalidSignature, tr("The property %1 takes a string.").arg(name));
      *value = v.toString();
      return call.createReply();
    }
  }
  return call.createErrorReply(QDBusError::UnknownMethod, tr("No method %1 on the object %2.").arg(member, call.path()));
}

// Only TMailError is turned into an error reply: InvalidArgument becomes ErrorInvalidArgument and
// every other kind becomes ErrorSendFailed, with the error's text.
QDBusMessage TSMTPAutomation::sendMessage(const QDBusMessage &call, const TSMTPMessage &message) {
  try {
    message.Send(TSMTPServer::GetQueueFolder(), m_server.FileLock());
  } catch (const TMailError &e) {
    return call.createErrorReply(
        e.kind() == TMailError::Kind::InvalidArgument ? ErrorInvalidArgument : ErrorSendFailed, e.text());
  }
  return call.createReply();
}

QString TSMTPAutomation::ActivationFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/dbus-1/services/") + ServiceName + QStringLiteral(".service");
}

bool TSMTPAutomation::RegisterServer(const QString &executable, QString *error) {
  const QString file = ActivationFilePath();
  if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
    if (error) *error = tr("The folder of %1 cannot be created.").arg(file);
    return false;
  }
  // The file holds the service name and an Exec line with the quoted absolute executable path
  // followed by AUTOMATION. WriteFileAtomically writes it.
  const QString text = QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2 AUTOMATION\n")
                           .arg(ServiceName, execQuoted(QFileInfo(executable).absoluteFilePath()));
  return kelvo::WriteFileAtomically(file, text.toUtf8(), error);
}

bool TSMTPAutomation::UnregisterServer(QString *error) {
  const QString file = ActivationFilePath();
  // A file that is already gone counts as success.
  if (!QFileInfo::exists(file) || QFile::remove(file)) return true;
  if (error) *error = tr("%1 cannot be removed.").arg(file);
  return false;
}
