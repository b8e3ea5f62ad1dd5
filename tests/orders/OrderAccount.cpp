/*
 * Builds the fixtures that the order tests share. OrderAccount creates a real account in a fresh
 * temporary folder, and ConnectedApp loads that account's settings and opens its tables.
 * RunOrderManager runs the built program as a child process with bounded waits. The two bus
 * helpers share the test's folders with programs the session bus starts, and stop the mail server
 * the bus started.
 */
#include "OrderAccount.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <csignal>

#include "TCustomerMgt.h"
#include "TNewAccount.h"
#include "TestEnvironment.h"

#include <stdexcept>

namespace kelvo::test {

OrderAccount::OrderAccount(const QString &registrationId, const QString &hint) {
  TNewAccount::TFields f;
  f.folder = MakeTempFolder(hint);
  f.fileName = "Shop";
  f.registrationId = registrationId;
  f.businessName = "Tea House";
  f.emailAddress = "shop@example.com";
  f.password = f.confirmation = "secret7";
  f.language = 3081;
  QString message;
  // Any problem other than None ends the fixture with the creator's own message, so a test never
  // goes on with a half-made account.
  if (TNewAccount::Create(f, &message, &accountFile) != TNewAccount::TProblem::None)
    throw std::runtime_error(message.toStdString());
  // The separator is added only after Create, which is given the bare folder; tables() relies on
  // this trailing separator when it appends "cmDB/".
  folder = f.folder + "/";
}

ConnectedApp::ConnectedApp(const OrderAccount &account)
    : app(std::make_unique<TApp>()), dm(std::make_unique<TdmOrders>(*app)), settings(std::make_unique<TCustomerMgt>()) {
  // An unreadable account file throws before the app is pointed at the settings or any table is
  // opened.
  if (!settings->LoadSettings(account.accountFile)) throw std::runtime_error("account file unreadable");
  app->SetAccount(settings.get());
  dm->OpenDatabase(account.tables());
}

// Members are destroyed in reverse order, which would destroy settings first. Resetting dm and
// then app here removes both before settings goes, and app was given a pointer to settings.
ConnectedApp::~ConnectedApp() {
  dm.reset();
  app.reset();
}

ProgramRun RunOrderManager(const QStringList &args, const QByteArray &input) {
  QProcess p;
  p.start(BinDir() + "/TallyCustMngmt", args);
  ProgramRun r;
  // A program that does not start within ten seconds returns the default run: exit code -1 and no
  // output.
  if (!p.waitForStarted(10000)) return r;
  p.write(input);
  // Closing standard input lets a program that reads more lines than were given see end of input
  // instead of waiting.
  p.closeWriteChannel();
  // After two minutes the process is killed and the run is reported like one that never started,
  // with any output it produced dropped.
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished(5000);
    return r;
  }
  // A crash or kill also gives -1, so a test cannot read a crash as a real exit code.
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

void ShareEnvironmentWithTheBus() {
  using StringMap = QMap<QString, QString>;
  // The map must be registered as a D-Bus type before a QVariant holding it can be sent as the
  // string-to-string dictionary that UpdateActivationEnvironment takes.
  qDBusRegisterMetaType<StringMap>();
  const StringMap activation{{"XDG_CONFIG_HOME", qEnvironmentVariable("XDG_CONFIG_HOME")},
                             {"XDG_DATA_HOME", qEnvironmentVariable("XDG_DATA_HOME")},
                             {"QT_QPA_PLATFORM", "offscreen"}};
  QDBusMessage m = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                                  "UpdateActivationEnvironment");
  m << QVariant::fromValue(activation);
  // The reply is not checked, so a bus that refuses the call goes unnoticed here.
  QDBusConnection::sessionBus().call(m);
}

void StopMailServer() {
  const QString service = QStringLiteral("org.kelvo.SMTPServer");
  QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
  if (!bus) return;
  const QDBusReply<uint> pid = bus->servicePid(service);
  // Returns quietly when no process owns the name, so calling this with no mail server running
  // does nothing.
  if (!pid.isValid() || !pid.value()) return;
  ::kill(pid_t(pid.value()), SIGTERM);
  QDeadlineTimer deadline(15000);
  while (bus->isServiceRegistered(service) && !deadline.hasExpired()) QThread::msleep(50);
}

} // namespace kelvo::test
