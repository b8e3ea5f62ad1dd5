#pragma once
// The client side of the mail server's automation interface, for programs that hand it messages (the order
// manager): reaching the server object starts KelvoSMTPServer through the session bus when it is not running.
//
//   TSMTPServerClient server;                       // the one server object
//   TSMTPServerClient::TMessage m = server.CreateMessage();
//   m.SetProperty("Recipient", "buyer@mail.test");  // From, Recipient, Subject, MessageBody, DestinationPath
//   m.Send();                                       // queued; a failure throws TMailError
//
// Every call throws TMailError with the server's message when it fails (the server cannot be started, a
// value is refused, the queue file cannot be written).
#include <QDBusConnection>
#include <QString>

class TSMTPServerClient {
public:
  class TMessage {
  public:
    TMessage(const QDBusConnection &bus, const QString &path) : m_bus(bus), m_path(path) {}
    ~TMessage();
    TMessage(TMessage &&other) noexcept;
    TMessage(const TMessage &) = delete;
    TMessage &operator=(const TMessage &) = delete;
    TMessage &operator=(TMessage &&) = delete;

    QString Path() const { return m_path; }
    QString Property(const QString &name) const;
    void SetProperty(const QString &name, const QString &value);
    void Send();
    // Gives the object back to the server (done by the destructor too).
    void Release();

  private:
    QDBusConnection m_bus;
    QString m_path;
  };

  explicit TSMTPServerClient(const QDBusConnection &bus = QDBusConnection::sessionBus());

  // Starts the server when it is not running ("Resume Email Transmission": a started server resumes its queue).
  void Connect();
  TMessage CreateMessage();

private:
  QDBusConnection m_bus;
};
