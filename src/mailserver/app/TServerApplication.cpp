/*
 * Starts the mail server process. It reads at most one command-line switch and handles help,
 * version and activation-file registration without a GUI. Otherwise it creates the server,
 * publishes it on the session bus and shows the queue window until the event loop ends. Without a
 * display it runs offscreen only when started with AUTOMATION or EMBEDDING. SIGTERM, SIGINT and
 * loss of the session bus all lead to the form's ShutDown; a signal reaches the event loop through
 * a socket pair, because the handler only writes one byte.
 */
#include "TServerApplication.h"

#include "ProgramFolder.h"
#include "TSMTPAutomation.h"
#include "TSMTPServer.h"
#include "TfrmMainForm.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QLocale>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler writes to the second socket and the notifier in Run reads the first. Both
// stay -1 if the socket pair was never created.
int g_signalPipe[2] = {-1, -1};

void onSignal(int) {
  const char c = 1;
  // The handler does nothing but write one byte; the reader ignores its value.
  [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &c, 1);
}

void loadTranslations(QCoreApplication &app) {
  const QString name = QLocale::system().name();
  // Translations load only for the zh_TW and zh_HK locales; any other locale keeps the built-in
  // texts.
  if (!name.startsWith(QLatin1String("zh_TW")) && !name.startsWith(QLatin1String("zh_HK"))) return;
  const QDir folder(kelvo::ProgramFolder() + QStringLiteral("translations"));
  // Each matching .qm file gets its own translator owned by the application; a file that fails to
  // load is deleted and skipped.
  for (const QString &file : folder.entryList({QStringLiteral("*_zh_TW.qm")}, QDir::Files)) {
    auto *translator = new QTranslator(&app);
    if (translator->load(folder.filePath(file)))
      QCoreApplication::installTranslator(translator);
    else
      delete translator;
  }
}

const char *const Version = "1.0.1";

void printUsage() {
  std::fputs("Usage: KelvoSMTPServer [REGSERVER | UNREGSERVER | AUTOMATION | EMBEDDING | --help | --version]\n"
             "  (no switch)   start the mail server: queue window, notification-area icon, delivery\n"
             "  REGSERVER     write the session bus activation file for this executable and end\n"
             "  UNREGSERVER   remove the activation file and end\n"
             "  AUTOMATION, EMBEDDING   a start by the session bus on a client's request (runs without a\n"
             "                window when there is no display)\n"
             "  -h, --help    show this help and end\n"
             "  --version     show the version and end\n"
             "Switches may follow \"-\" or \"/\" and are read in any case.\n"
             "Without a display: QT_QPA_PLATFORM=offscreen KelvoSMTPServer delivers the queue without a window;\n"
             "programs that hand it messages start it through the session bus on their own.\n",
             stdout);
}

bool hasDisplay(const QStringList &arguments) {
  // A chosen Qt platform, an X11 or Wayland display, or a -platform argument each count as a
  // display.
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || arguments.contains(QLatin1String("-platform"));
}

} // namespace

TServerApplication::TSwitch TServerApplication::ParseSwitch(const QStringList &arguments, QString *unknown) {
  TSwitch found = TSwitch::None;
  for (int i = 1; i < arguments.size(); ++i) {
    const QString &argument = arguments.at(i);
    // A -platform with no name after it is not skipped; it becomes PLATFORM below and is reported
    // as Unknown.
    if (argument == QLatin1String("-platform") && i + 1 < arguments.size()) {
      ++i; // Qt's own option, read by the application object
      continue;
    }
    TSwitch current = TSwitch::Unknown;
    if (argument == QLatin1String("--help") || argument == QLatin1String("-h") || argument == QLatin1String("/?")) {
      current = TSwitch::Help;
    } else if (argument == QLatin1String("--version")) {
      current = TSwitch::Version;
    } else {
      QString s = argument;
      while (s.startsWith('-') || s.startsWith('/')) s.remove(0, 1);
      s = s.toUpper();
      if (s == QLatin1String("REGSERVER"))
        current = TSwitch::RegServer;
      else if (s == QLatin1String("UNREGSERVER"))
        current = TSwitch::UnregServer;
      else if (s == QLatin1String("AUTOMATION") || s == QLatin1String("EMBEDDING"))
        current = TSwitch::Automation;
    }
    // A second valid switch is refused like an unknown one: "REGSERVER AUTOMATION" returns Unknown
    // and names "AUTOMATION".
    if (current == TSwitch::Unknown || found != TSwitch::None) {
      if (unknown) *unknown = argument;
      return TSwitch::Unknown;
    }
    found = current;
  }
  // No switch at all gives None.
  return found;
}

int TServerApplication::Run(int argc, char **argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  QString unknown;
  const TSwitch option = ParseSwitch(arguments, &unknown);
  switch (option) {
  case TSwitch::Help: printUsage(); return 0;
  case TSwitch::Version: std::printf("KelvoSMTPServer %s\n", Version); return 0;
  case TSwitch::Unknown:
    std::fprintf(stderr, "KelvoSMTPServer: unknown option \"%s\"; see KelvoSMTPServer --help\n", qPrintable(unknown));
    // Exit status 0 means done, 1 means a failure and 2 means bad usage.
    return 2;
  default: break;
  }
  if (option == TSwitch::RegServer || option == TSwitch::UnregServer) {
    // Registering needs only a core application, so it works without a display.
    QCoreApplication app(argc, argv);
    QString error;
    const bool ok = option == TSwitch::RegServer
                        ? TSMTPAutomation::RegisterServer(QCoreApplication::applicationFilePath(), &error)
                        : TSMTPAutomation::UnregisterServer(&error);
    if (!ok) std::fprintf(stderr, "%s\n", qPrintable(error));
    return ok ? 0 : 1;
  }

  if (!hasDisplay(arguments)) {
    if (option != TSwitch::Automation) {
      std::fputs("KelvoSMTPServer: there is no display to show the message queue on.\n"
                 "To deliver the queue without a window, run: QT_QPA_PLATFORM=offscreen KelvoSMTPServer\n"
                 "Programs that hand it messages start it through the session bus on their own.\n",
                 stderr);
      return 1;
    }
    // Started by the bus in a session without a display, the server still delivers the queue.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("TallyMailer"));
  QApplication::setApplicationVersion(QLatin1String(Version));
  // No display name: the desktop would append it to every caption, which carries the name already.
  QApplication::setQuitOnLastWindowClosed(false);
  loadTranslations(app);

  // The server object first, then the class is announced on the bus.
  auto server = std::make_unique<TSMTPServer>();
  auto automation = std::make_unique<TSMTPAutomation>(*server, QDBusConnection::sessionBus());
  QString error;
  if (!automation->Register(&error)) {
    std::fprintf(stderr, "KelvoSMTPServer: %s\n", qPrintable(error));
    if (QDBusConnection::sessionBus().isConnected()) return 1; // another server runs: it serves every client
    automation.reset(); // no session bus: deliver the queue all the same
  }
  // The activation file is rewritten with this executable's path on every start; a failure is only
  // reported.
  if (!TSMTPAutomation::RegisterServer(QCoreApplication::applicationFilePath(), &error))
    std::fprintf(stderr, "KelvoSMTPServer: %s\n", qPrintable(error));

  // Lets the form destroy the automation interface and then the server, in that order, when it
  // chooses.
  auto releaseServer = [&]() {
    automation.reset();
    server.reset();
  };
  TfrmMainForm form(server.get(), releaseServer);

  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) == 0) {
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &form, [&form, notifier]() {
      char c;
      [[maybe_unused]] const ssize_t n = ::read(g_signalPipe[0], &c, 1);
      // The notifier is disabled after the first signal, so later signals do not call ShutDown
      // again.
      notifier->setEnabled(false);
      form.ShutDown();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls that the signal interrupts instead of failing them with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
  }
  // The server belongs to the user's session: when its bus goes away, it ends as at log-off.
  if (automation) {
    auto *busCheck = new QTimer(&app);
    QObject::connect(busCheck, &QTimer::timeout, &form, [&form]() {
      if (!QDBusConnection::sessionBus().isConnected()) form.ShutDown();
    });
    // The bus is checked once a second, and only while the automation interface is registered.
    busCheck->start(1000);
  }
  const int rc = app.exec();
  // ShutDown is called again after the loop ends, so a quit by any other path also gets the
  // orderly shut-down.
  form.ShutDown();
  return rc;
}
