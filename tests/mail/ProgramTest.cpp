// The KelvoSMTPServer program as a user starts it: its command line, a start without a display, and the
// caption its queue window shows on a real X server (Xvfb).
#include "MailPeers.h"
#include "RegistryStore.h"
#include "TMailSettings.h"
#include "TSMTPMessage.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

// gtest calls this to show a QString in a failure message, quoted and converted to UTF-8 text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace kelvo::test::mail;
using kelvo::test::MakeTempFolder;

// Every test starts this one executable, found in the folder that BinDir reports.
QString program() { return kelvo::test::BinDir() + QStringLiteral("/KelvoSMTPServer"); }

// The environment of a start from a terminal: no display of any kind, no session bus.
QProcessEnvironment withoutDisplay() {
  // Dropping DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM leaves Qt with no platform to pick, and
  // a bus address on a path that does not exist makes any session bus connection fail, as in a
  // plain terminal.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QLatin1String(name));
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/kelvo-no-bus"));
  return env;
}

// exitCode stays -1 when the program hung or crashed, so neither case can pass as a clean exit
// with code 0.
struct TRun {
  int exitCode = -1;
  QString out, err;
};

// Starts the program with the given arguments and environment and waits up to 20 s for it to
// finish, collecting both output streams as UTF-8.
TRun run(const QStringList &arguments, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(program(), arguments);
  TRun r;
  // A program that does not finish is killed and reaped, so no process outlives the test; the
  // untouched TRun then reports -1 and empty output.
  if (!p.waitForFinished(20000)) {
    p.kill();
    p.waitForFinished(5000);
    return r;
  }
  // After a crash exitCode() carries no meaning, so -1 is stored in its place.
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// Points the mail settings at root and drops one message into root's Queue folder, addressed to
// the account folder; root must end with a slash because "Queue/" is appended directly.
void queueMessage(const QString &root, const QString &account) {
  TMailSettings::WriteMailPath(root);
  TSMTPMessage m;
  m.From = QStringLiteral("shop@example.test");
  m.Recipient = QStringLiteral("buyer@mail.test");
  m.Subject = QStringLiteral("Order");
  m.DestinationPath = account;
  QMutex lock;
  m.Send(root + "Queue/", lock);
}

// Each case gives the arguments, the expected exit code and a piece of text that each stream must
// contain: 0 for help and version, 2 for an unknown option or an extra argument.
TEST(Program, CommandLineConventions) {
  const struct {
    QStringList arguments;
    int exitCode;
    const char *out; // expected on standard output
    const char *err; // expected on standard error
  } cases[] = {
      {{"--version"}, 0, "KelvoSMTPServer 1.0.1\n", ""},
      {{"--help"}, 0, "Usage: KelvoSMTPServer", ""},
      {{"-h"}, 0, "--version", ""},
      {{"--frobnicate"}, 2, "", "unknown option \"--frobnicate\""},
      {{"AUTOMATION", "extra"}, 2, "", "unknown option \"extra\""},
  };
  for (const auto &c : cases) {
    // Without a display, help and version must be answered before the program needs a window, or
    // it would exit with 1.
    const TRun r = run(c.arguments, withoutDisplay());
    const std::string name = c.arguments.join(' ').toStdString();
    EXPECT_EQ(r.exitCode, c.exitCode) << name;
    EXPECT_TRUE(r.out.contains(QLatin1String(c.out))) << name << ": " << r.out.toStdString();
    // An empty expected text is contained in any output, so for those cases standard output must
    // also be truly empty.
    if (*c.out == 0) {
      EXPECT_TRUE(r.out.isEmpty()) << name;
    }
    // Standard error is only searched for the text; an empty expectation accepts whatever else
    // appears there.
    EXPECT_TRUE(r.err.contains(QLatin1String(c.err))) << name << ": " << r.err.toStdString();
  }
}

TEST(Program, WithoutADisplayItSaysHowToRunHeadlessUnlessTheBusStartedIt) {
  // Started from a terminal with no arguments it exits with 1 and names the offscreen platform in
  // its hint.
  const TRun user = run({}, withoutDisplay());
  EXPECT_EQ(user.exitCode, 1);
  EXPECT_TRUE(user.err.contains(QStringLiteral("QT_QPA_PLATFORM=offscreen KelvoSMTPServer"))) << user.err.toStdString();

  // Started by the bus it runs without a window and delivers the queue.
  TSmtpSink sink({});
  ASSERT_TRUE(sink.Started());
  const QString root = MakeTempFolder(QStringLiteral("mailroot")) + "/";
  const QString account = MakeTempFolder(QStringLiteral("account")) + "/";
  // UseOption 1 and a SmartHost on the sink's port send the queued message to the sink on this
  // machine.
  WriteRegistryValue(TRegistryRoot::LocalMachine, TMailSettings::Key, "UseOption", TRegistryValueType::Text, "1");
  WriteRegistryValue(TRegistryRoot::LocalMachine, TMailSettings::Key, "SmartHost", TRegistryValueType::Text,
                     QStringLiteral("127.0.0.1:%1").arg(sink.Port()));
  queueMessage(root, account);
  QProcess server;
  server.setProcessEnvironment(withoutDisplay());
  // The AUTOMATION argument makes it run without a window even though no display is set.
  server.start(program(), {QStringLiteral("AUTOMATION")});
  ASSERT_TRUE(server.waitForStarted(10000));
  // Delivery is seen as the one file that appears in the account's Sent folder.
  EXPECT_TRUE(WaitUntil([&] { return FilesIn(account + "Sent").size() == 1; }, 20000));
  server.terminate();
  EXPECT_TRUE(server.waitForFinished(15000));
  // Exit code 0 after terminate() means the program shuts down in order on that signal.
  EXPECT_EQ(server.exitCode(), 0);
}

// A private X server on the first free display number from 90 on; stopped with the object.
class TXServer {
public:
  TXServer() {
    // Display numbers 90 to 139 are tried in turn; a number with an X socket or lock file is taken
    // and skipped, and the loop stops at the first server that comes up.
    for (int n = 90; n < 140 && !m_started; ++n) {
      if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
          QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
        continue;
      m_process = std::make_unique<QProcess>();
      m_process->start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(n), "-nolisten", "tcp", "-screen", "0",
                                                "1024x768x24"});
      // If Xvfb cannot be launched at all, no further numbers are tried and Started() stays false.
      if (!m_process->waitForStarted(5000)) return;
      // Waits until the server's socket appears or Xvfb exits, say because another server took the
      // number first; the number counts only if Xvfb is still running, otherwise the loop moves
      // on.
      m_started = WaitUntil([&] {
                    return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
                           m_process->state() == QProcess::NotRunning;
                  }, 10000) &&
                  m_process->state() == QProcess::Running;
      if (m_started) m_display = QStringLiteral(":%1").arg(n);
    }
  }
  ~TXServer() {
    if (!m_process || m_process->state() == QProcess::NotRunning) return;
    m_process->terminate();
    // The comma operator runs kill() and a second wait only when the polite terminate() was not
    // enough within 5 s.
    if (!m_process->waitForFinished(5000)) m_process->kill(), m_process->waitForFinished(5000);
  }
  bool Started() const { return m_started; }
  QString Display() const { return m_display; }
  // The names of the windows on the screen, as the X server holds them.
  QStringList WindowNames() const {
    QProcess info;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    info.setProcessEnvironment(env);
    // xwininfo -root -tree prints one line per window with its id and, when it has one, its quoted
    // name.
    info.start(QStringLiteral("xwininfo"), {"-root", "-tree"});
    if (!info.waitForFinished(10000)) return {};
    QStringList names;
    // The greedy capture runs up to the last quote before ": (", so names holding quotes come back
    // whole; lines without a quoted name do not match.
    static const QRegularExpression quoted(QStringLiteral("0x[0-9a-f]+ \"(.*)\": \\("));
    for (const QString &line : QString::fromUtf8(info.readAllStandardOutput()).split('\n')) {
      const QRegularExpressionMatch m = quoted.match(line);
      if (m.hasMatch()) names << m.captured(1);
    }
    return names;
  }

private:
  std::unique_ptr<QProcess> m_process;
  bool m_started = false;
  QString m_display;
};

TEST(Program, QueueWindowCaptionOnARealDisplay) {
  TXServer x;
  ASSERT_TRUE(x.Started());
  const QString root = MakeTempFolder(QStringLiteral("mailroot")) + "/";
  TMailSettings::WriteMailPath(root);
  // Only DISPLAY is added to the terminal environment, so Qt uses the private X server while no
  // session bus and no notification area exist.
  QProcessEnvironment env = withoutDisplay();
  env.insert(QStringLiteral("DISPLAY"), x.Display());
  QProcess server;
  server.setProcessEnvironment(env);
  server.start(program(), {});
  ASSERT_TRUE(server.waitForStarted(10000));
  // Without a notification area the queue window shows itself, with its caption as it stands.
  QStringList names;
  // The window appears some time after the process starts, so the names are polled; the last list
  // read stays in names for the check below.
  EXPECT_TRUE(WaitUntil([&] {
    names = x.WindowNames().filter(QStringLiteral("Message Queue"));
    return !names.isEmpty();
  }, 20000));
  // Exactly one window holds "Message Queue" and its caption is the whole expected text.
  EXPECT_EQ(names, QStringList{QStringLiteral("TallyMailer - Message Queue")});
  server.terminate();
  EXPECT_TRUE(server.waitForFinished(15000));
}

} // namespace
