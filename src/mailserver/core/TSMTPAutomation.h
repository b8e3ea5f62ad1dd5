#pragma once
// The mail server's automation interface on the user's session bus.
//
// Service "org.kelvo.SMTPServer"; the one server object "/SMTPServer" (interface "org.kelvo.ISMTPServer",
// method CreateMessage returning the path of a new message object, and SendMessage, which queues a message
// given whole in one call for clients that cannot keep a connection, such as dbus-send); message objects
// "/SMTPServer/Messages/N" (interface "org.kelvo.ISMTPMessage": read/write properties From, Recipient,
// Subject, MessageBody, DestinationPath; methods Send and Release). A message object belongs to the client
// that created it: only that client may use it, and it is gone when the client releases it or leaves the
// bus. Send refuses header-changing values and reports a queue file it could not write as a D-Bus error.
#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>

#include <map>
#include <memory>

class QDBusServiceWatcher;
class TSMTPServer;
class TSMTPMessage;

class TSMTPAutomation : public QDBusVirtualObject {
  Q_OBJECT
public:
  static const QString ServiceName;
  static const QString ServerPath;
  static const QString ServerInterface;
  static const QString MessageInterface;
  static const QString ErrorInvalidArgument;
  static const QString ErrorSendFailed;

  TSMTPAutomation(TSMTPServer &server, const QDBusConnection &connection, QObject *parent = nullptr);
  ~TSMTPAutomation() override;

  // Puts the server object on the bus and takes the service name. False (with the reason) when the bus
  // cannot be reached or another process already serves the name.
  bool Register(QString *error);

  QString introspect(const QString &path) const override;
  bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

  // The number of message objects that clients hold.
  int MessageCount() const { return int(m_messages.size()); }

  // The activation file of the user's session bus ($XDG_DATA_HOME/dbus-1/services/), so that using the
  // service starts `executable` with "AUTOMATION".
  static QString ActivationFilePath();
  static bool RegisterServer(const QString &executable, QString *error);
  static bool UnregisterServer(QString *error);

private:
  struct TClientMessage {
    QString owner;
    std::unique_ptr<TSMTPMessage> message;
  };
  void clientLeft(const QString &service);
  QDBusMessage sendMessage(const QDBusMessage &call, const TSMTPMessage &message);
  QDBusMessage messageCall(const QDBusMessage &call, TClientMessage &entry, quint64 id);

  TSMTPServer &m_server;
  QDBusConnection m_connection;
  QDBusServiceWatcher *m_clients;
  std::map<quint64, TClientMessage> m_messages;
  quint64 m_nextId = 1;
};
