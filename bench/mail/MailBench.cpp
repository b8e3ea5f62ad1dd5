// Delivery benchmark. Queued messages are delivered by the engine through the smart host to a loopback SMTP
// sink, in turn with a plain SMTP client that sends the same messages over five kept-open connections
// (libcurl, five threads, each command waiting for its reply): the rate the sink takes from a client that does
// nothing else. Sinks: a fast one in C (a thread per connection, built with the benchmark; it offers PIPELINING
// as the common mail servers do), which shows what the engine itself costs, and aiosmtpd (python3-aiosmtpd), a
// real server that is slower than both clients, as it comes (without PIPELINING) or offering PIPELINING. A second plain client
// does the file work every queued message needs besides the SMTP transaction (it reads each queue file and
// renames it into a Sent folder with plain system calls): the floor for any engine that keeps its queue in
// files. Printed per sink: messages per second and CPU milliseconds per message of the engine's threads and of
// the clients', each round, and the engine's share of each client's rate. Optionally the real program (KelvoSMTPServer,
// started as the bus starts it without a display) delivers a queue of the same size.
//
//   bench_mail [--messages N] [--rounds N] [--sink fast|python|python-pipelining|both|all] [--program]
//              [--engine-only]
//
// --engine-only and --client-only run one side alone (for profiling it).
#include "MailPeers.h"
#include "RegistryStore.h"
#include "TMailSettings.h"
#include "TSMTPClient.h"
#include "TSMTPMessage.h"
#include "TSMTPServer.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <cstdio>
#include <ctime>
#include <curl/curl.h>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace kelvo::test::mail;

// Whether a folder holds any file, found with the first entries of one listing: cheap enough to ask every
// few milliseconds without holding up the engine, which renames files out of the folder. (Watching the
// folders instead would cost the engine's threads the kernel's work of queueing an event per message.)
bool holdsFiles(const QString &folder) {
  DIR *dir = opendir(QFile::encodeName(folder).constData());
  if (!dir) return false;
  bool found = false;
  while (dirent *e = readdir(dir))
    if (e->d_name[0] != '.') {
      found = true;
      break;
    }
  closedir(dir);
  return found;
}

// Waits until the queue folder is empty, looking every few milliseconds.
void waitForEmptyQueue(const QString &queue, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (holdsFiles(queue) && timer.elapsed() < ms) QThread::usleep(3000);
}

int countFiles(const QString &folder) {
  DIR *dir = opendir(QFile::encodeName(folder).constData());
  if (!dir) return 0;
  int n = 0;
  while (dirent *e = readdir(dir))
    if (e->d_name[0] != '.') ++n;
  closedir(dir);
  return n;
}

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// CPU seconds of the threads of process `pid` (0: this one) whose name starts with `prefix`, from the
// scheduler's own nanosecond accounting.
double threadsCpuSeconds(const char *prefix, qint64 pid = 0) {
  const QString base = pid ? QStringLiteral("/proc/%1/task/").arg(pid) : QStringLiteral("/proc/self/task/");
  double total = 0;
  for (const QString &task : QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm(base + task + "/comm");
    if (!comm.open(QIODevice::ReadOnly) || !comm.readAll().startsWith(prefix)) continue;
    QFile stat(base + task + "/schedstat");
    if (stat.open(QIODevice::ReadOnly)) total += stat.readAll().split(' ').value(0).toDouble() / 1e9;
  }
  return total;
}

// CPU seconds of every thread of another process.
double processCpuSeconds(qint64 pid) { return threadsCpuSeconds("", pid); }

struct TPayload {
  QByteArray data;
  qsizetype offset = 0;
};

size_t readPayload(char *buffer, size_t size, size_t count, void *user) {
  auto *p = static_cast<TPayload *>(user);
  const qsizetype n = std::min<qsizetype>(qsizetype(size * count), p->data.size() - p->offset);
  memcpy(buffer, p->data.constData() + p->offset, size_t(n));
  p->offset += n;
  return size_t(n);
}

// The messages of the run, alike but for their subject.
TSMTPMessage sample(int i) {
  TSMTPMessage m;
  m.From = QStringLiteral("shop@example.test");
  m.Recipient = QStringLiteral("buyer@mail.test");
  m.Subject = QStringLiteral("Order %1").arg(i);
  m.MessageBody = QStringLiteral("<p>Thank you for your order.</p>");
  return m;
}

struct TFigures {
  double rate = 0;       // messages per second
  double cpuPerMsg = 0;  // CPU milliseconds per message
  int failed = 0;
};

// The queue files a filing client reads and moves: `files[i]` into `sent`.
struct TFiling {
  std::vector<QByteArray> files;
  QByteArray sent;
};

// Reads a whole file with plain system calls; false when it cannot.
bool readWhole(const QByteArray &path) {
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  QByteArray data(ok ? qsizetype(st.st_size) : 0, Qt::Uninitialized);
  for (qsizetype got = 0; ok && got < data.size();) {
    const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
    if (n <= 0) ok = false;
    else got += n;
  }
  ::close(fd);
  return ok;
}

// Five threads share the sends over five kept-open connections. With `filing`, each send also reads its
// queue file first and renames it into the Sent folder after.
TFigures plainClient(int port, int messages, const TFiling *filing = nullptr) {
  const QByteArray url = QStringLiteral("smtp://127.0.0.1:%1/bench.test").arg(port).toUtf8();
  std::atomic<int> next{0}, failed{0};
  std::atomic<long long> cpuNs{0};
  QElapsedTimer timer;
  timer.start();
  std::vector<std::thread> threads;
  for (int t = 0; t < 5; ++t)
    threads.emplace_back([&] {
      const double start = threadCpuSeconds();
      CURL *curl = curl_easy_init();
      curl_slist *rcpt = curl_slist_append(nullptr, "<buyer@mail.test>");
      for (int i; (i = next++) < messages;) {
        if (filing && !readWhole(filing->files[size_t(i)])) {
          ++failed;
          continue;
        }
        TPayload payload{TSMTPClient::WireMessage(sample(i), QDateTime::currentDateTimeUtc()), 0};
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, "<shop@example.test>");
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, readPayload);
        curl_easy_setopt(curl, CURLOPT_READDATA, &payload);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        if (curl_easy_perform(curl) != CURLE_OK) {
          ++failed;
          continue;
        }
        if (filing) {
          const QByteArray &from = filing->files[size_t(i)];
          const QByteArray to = filing->sent + from.mid(from.lastIndexOf('/') + 1);
          if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0) ++failed;
        }
      }
      curl_slist_free_all(rcpt);
      curl_easy_cleanup(curl);
      cpuNs += static_cast<long long>((threadCpuSeconds() - start) * 1e9);
    });
  for (auto &t : threads) t.join();
  TFigures f;
  f.rate = messages / (timer.nsecsElapsed() / 1e9);
  f.cpuPerMsg = cpuNs / 1e6 / messages;
  f.failed = failed;
  return f;
}

void queueMessages(const QString &root, const QString &account, int messages) {
  QMutex lock;
  for (int i = 0; i < messages; ++i) {
    TSMTPMessage m = sample(i);
    m.DestinationPath = account;
    m.Send(root + "Queue/", lock);
  }
}

// The filing client sends a queue written as the engine's is, from a folder of its own.
TFigures filingClient(int port, int messages) {
  const QString root = kelvo::test::MakeTempFolder(QStringLiteral("filing")) + "/";
  const QString account = kelvo::test::MakeTempFolder(QStringLiteral("account")) + "/";
  queueMessages(root, account, messages);
  TFiling filing;
  filing.sent = QFile::encodeName(account + "Sent/");
  QDir().mkpath(account + "Sent");
  const QString queue = root + "Queue/";
  for (const QString &name : QDir(queue).entryList({QStringLiteral("*.eml")}, QDir::Files))
    filing.files.push_back(QFile::encodeName(queue + name));
  if (int(filing.files.size()) != messages) return TFigures{0, 0, messages};
  TFigures f = plainClient(port, messages, &filing);
  f.failed += messages - countFiles(account + "Sent");
  return f;
}

// The engine in this process delivers a queue of `messages`.
TFigures engine(const QString &root, int messages) {
  const QString account = kelvo::test::MakeTempFolder(QStringLiteral("account")) + "/";
  TMailSettings::WriteMailPath(root);
  queueMessages(root, account, messages);
  TFigures f;
  QElapsedTimer timer;
  // The queue is looked at when the workers run out of work (and every 100 ms besides): listing the folder
  // every few milliseconds would hold up the workers' renames out of it.
  std::mutex lock;
  std::condition_variable idle;
  bool idled = false;
  {
    TSMTPServer server;
    server.SetNotifications({}, {}, {}, [&](TSMTPServer *) {
      std::lock_guard guard(lock);
      idled = true;
      idle.notify_all();
    });
    const double cpuBefore = threadsCpuSeconds("smtp-");
    timer.start();
    server.StartServer();
    for (;;) {
      {
        std::unique_lock guard(lock);
        idle.wait_for(guard, std::chrono::milliseconds(100), [&] { return idled; });
        idled = false;
      }
      if (!holdsFiles(root + "Queue") || timer.elapsed() > 600000) break;
    }
    f.rate = messages / (timer.nsecsElapsed() / 1e9);
    f.cpuPerMsg = (threadsCpuSeconds("smtp-") - cpuBefore) * 1000 / messages;
  }
  f.failed = messages - countFiles(account + "Sent");
  return f;
}

// The real program delivers a queue of `messages`; timed from its first delivered message to its last.
TFigures program(const QString &root, int messages) {
  const QString account = kelvo::test::MakeTempFolder(QStringLiteral("account")) + "/";
  TMailSettings::WriteMailPath(root);
  queueMessages(root, account, messages);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QLatin1String(name));
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/kelvo-no-bus"));
  QProcess server;
  server.setProcessEnvironment(env);
  server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  server.start(QStringLiteral(KELVO_BIN_DIR "/KelvoSMTPServer"), {QStringLiteral("AUTOMATION")});
  TFigures f;
  if (!server.waitForStarted(10000)) return f;
  QElapsedTimer timer;
  timer.start();
  while (!holdsFiles(account + "Sent") && timer.elapsed() < 60000) QThread::usleep(1000);
  const double cpuBefore = processCpuSeconds(server.processId());
  timer.restart();
  waitForEmptyQueue(root + "Queue", 600000);
  f.rate = (messages - 1) / (timer.nsecsElapsed() / 1e9);
  f.cpuPerMsg = (processCpuSeconds(server.processId()) - cpuBefore) * 1000 / (messages - 1);
  server.terminate();
  server.waitForFinished(15000);
  f.failed = messages - countFiles(account + "Sent");
  return f;
}

// The C sink, built beside the benchmark.
class TFastSink {
public:
  TFastSink() {
    m_port = FreePort();
    const QString ready = kelvo::test::MakeTempFolder(QStringLiteral("fast-sink")) + "/ready";
    m_process.start(QStringLiteral(KELVO_FAST_SINK), {QString::number(m_port), ready});
    m_started = m_process.waitForStarted(5000) &&
                WaitUntil([&] { return QFileInfo::exists(ready) || m_process.state() == QProcess::NotRunning; }, 10000) &&
                m_process.state() == QProcess::Running;
  }
  ~TFastSink() {
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) m_process.kill(), m_process.waitForFinished(5000);
  }
  bool Started() const { return m_started; }
  int Port() const { return m_port; }

private:
  QProcess m_process;
  int m_port = 0;
  bool m_started = false;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

bool g_engineOnly = false;
bool g_clientOnly = false;

void runAgainst(const char *peer, int port, int messages, int rounds, bool withProgram) {
  if (g_clientOnly) {
    const TFigures client = plainClient(port, messages);
    std::printf("plain client alone, %s: %.0f msg/s, %.3f ms CPU/msg, %d failed\n", peer, client.rate, client.cpuPerMsg,
                client.failed);
    return;
  }
  if (g_engineOnly) {
    const QString root = kelvo::test::MakeTempFolder(QStringLiteral("bench")) + "/";
    TMailSettings::WriteDeliveryMethod(1, QString(), QStringLiteral("127.0.0.1:%1").arg(port));
    const TFigures eng = engine(root, messages);
    std::printf("engine alone, %s: %.0f msg/s, %.3f ms CPU/msg, %d failed\n", peer, eng.rate, eng.cpuPerMsg, eng.failed);
    return;
  }
  const QString root = kelvo::test::MakeTempFolder(QStringLiteral("bench")) + "/";
  TMailSettings::WriteDeliveryMethod(1, QString(), QStringLiteral("127.0.0.1:%1").arg(port));
  std::printf("\n%d messages to %s, %d alternating rounds\n", messages, peer, rounds);
  std::printf("  %-44s %12s %14s %8s\n", "", "msg/s", "CPU ms/msg", "failed");
  std::vector<double> ratios, filingRatios, clientRates, filingRates, engineRates, clientCpu, filingCpu, engineCpu;
  plainClient(port, std::min(messages, 200)); // warms the sink up
  for (int r = 0; r < rounds; ++r) {
    const TFigures client = plainClient(port, messages);
    const TFigures eng = engine(root, messages);
    const TFigures filing = filingClient(port, messages);
    std::printf("  round %d: %-35s %12.0f %14.3f %8d\n", r + 1, "plain client, 5 kept-open connections",
                client.rate, client.cpuPerMsg, client.failed);
    std::printf("  round %d: %-35s %12.0f %14.3f %8d\n", r + 1, "KelvoSMTPServer engine (5 workers)", eng.rate,
                eng.cpuPerMsg, eng.failed);
    std::printf("  round %d: %-35s %12.0f %14.3f %8d\n", r + 1, "plain client reading + moving files",
                filing.rate, filing.cpuPerMsg, filing.failed);
    ratios.push_back(eng.rate / client.rate);
    filingRatios.push_back(eng.rate / filing.rate);
    clientRates.push_back(client.rate);
    filingRates.push_back(filing.rate);
    engineRates.push_back(eng.rate);
    clientCpu.push_back(client.cpuPerMsg);
    filingCpu.push_back(filing.cpuPerMsg);
    engineCpu.push_back(eng.cpuPerMsg);
  }
  std::printf("  median: plain client %.0f msg/s, %.3f ms CPU/msg; engine %.0f msg/s, %.3f ms CPU/msg;\n"
              "          plain client with files %.0f msg/s, %.3f ms CPU/msg\n",
              median(clientRates), median(clientCpu), median(engineRates), median(engineCpu), median(filingRates),
              median(filingCpu));
  std::printf("  engine / plain client: %.0f %%; engine / plain client with files: %.0f %% (medians of the rounds' "
              "ratios)\n",
              100 * median(ratios), 100 * median(filingRatios));
  if (withProgram) {
    const TFigures p = program(root, messages);
    std::printf("  %-44s %12.0f %14.3f %8d\n", "KelvoSMTPServer program (offscreen, no bus)", p.rate, p.cpuPerMsg,
                p.failed);
  }
}

} // namespace

int main(int argc, char **argv) {
  kelvo::test::PrepareTestEnvironment();
  QCoreApplication app(argc, argv);
  int messages = 2000, rounds = 3;
  QString sinks = QStringLiteral("both");
  bool withProgram = false;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == "--messages" && i + 1 < args.size()) messages = std::max(10, args[++i].toInt());
    else if (args[i] == "--rounds" && i + 1 < args.size()) rounds = std::max(1, args[++i].toInt());
    else if (args[i] == "--sink" && i + 1 < args.size()) sinks = args[++i];
    else if (args[i] == "--program") withProgram = true;
    else if (args[i] == "--engine-only") g_engineOnly = true;
    else if (args[i] == "--client-only") g_clientOnly = true;
    else {
      std::fprintf(stderr, "usage: bench_mail [--messages N] [--rounds N] [--sink fast|python|python-pipelining|both|all] [--program]\n");
      return 2;
    }
  }
  curl_global_init(CURL_GLOBAL_DEFAULT);

  if (sinks == "fast" || sinks == "both" || sinks == "all") {
    TFastSink fast;
    if (!fast.Started()) {
      std::fprintf(stderr, "The C sink (%s) did not start.\n", KELVO_FAST_SINK);
      return 1;
    }
    runAgainst("the C sink (a thread per connection)", fast.Port(), messages, rounds, withProgram);
  }
  // aiosmtpd as it comes (no PIPELINING: the engine waits for each reply), and offering PIPELINING as the
  // common mail servers do.
  for (const bool pipelining : {false, true}) {
    const bool wanted =
        sinks == "all" || (pipelining ? sinks == "python-pipelining" : (sinks == "python" || sinks == "both"));
    if (!wanted) continue;
    TSmtpSink::TOptions options;
    options.countOnly = true;
    options.pipelining = pipelining;
    TSmtpSink sink(options);
    if (!sink.Started()) {
      std::fprintf(stderr, "The SMTP sink (/usr/bin/python3 with python3-aiosmtpd) did not start.\n");
      return 1;
    }
    runAgainst(pipelining ? "aiosmtpd offering PIPELINING" : "aiosmtpd (python3-aiosmtpd)", sink.Port(), messages,
               rounds, withProgram);
  }
  return 0;
}
