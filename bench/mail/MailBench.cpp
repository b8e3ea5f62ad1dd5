// Delivers 2,000 queued messages to a loopback SMTP sink (python3-aiosmtpd) and prints messages per second
// beside the rate the same sink takes, in the same run, from a plain parallel SMTP client (libcurl, five
// threads): once over five kept-open connections and once with a new connection per message, as the
// engine delivers.
//
//   bench_mail [MESSAGES]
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

#include <curl/curl.h>
#include <cstdio>
#include <dirent.h>
#include <thread>
#include <vector>

namespace {

using namespace kelvo::test::mail;

int countFiles(const QString &folder) {
  DIR *dir = opendir(QFile::encodeName(folder).constData());
  if (!dir) return 0;
  int n = 0;
  while (dirent *e = readdir(dir))
    if (e->d_name[0] != '.') ++n;
  closedir(dir);
  return n;
}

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

// Five threads share `messages` sends; `reuse` keeps each thread's connection open between messages.
double plainClient(int port, int messages, bool reuse, int *failures) {
  const QByteArray url = QStringLiteral("smtp://127.0.0.1:%1/bench.test").arg(port).toUtf8();
  std::atomic<int> next{0}, failed{0};
  QElapsedTimer timer;
  timer.start();
  std::vector<std::thread> threads;
  for (int t = 0; t < 5; ++t)
    threads.emplace_back([&] {
      CURL *curl = curl_easy_init();
      curl_slist *rcpt = curl_slist_append(nullptr, "<buyer@mail.test>");
      while (next++ < messages) {
        TPayload payload{TSMTPClient::WireMessage(sample(0), QDateTime::currentDateTime()), 0};
        curl_easy_setopt(curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, "<shop@example.test>");
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, readPayload);
        curl_easy_setopt(curl, CURLOPT_READDATA, &payload);
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, reuse ? 0L : 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        if (curl_easy_perform(curl) != CURLE_OK) ++failed;
      }
      curl_slist_free_all(rcpt);
      curl_easy_cleanup(curl);
    });
  for (auto &t : threads) t.join();
  *failures = failed;
  return messages / (timer.nsecsElapsed() / 1e9);
}

} // namespace

int main(int argc, char **argv) {
  kelvo::test::PrepareTestEnvironment();
  QCoreApplication app(argc, argv);
  const int messages = argc > 1 ? std::max(10, atoi(argv[1])) : 2000;
  curl_global_init(CURL_GLOBAL_DEFAULT);

  TSmtpSink::TOptions options;
  options.countOnly = true;
  TSmtpSink sink(options);
  if (!sink.Started()) {
    std::fprintf(stderr, "The SMTP sink (/usr/bin/python3 with python3-aiosmtpd) did not start.\n");
    return 1;
  }
  const QString root = kelvo::test::MakeTempFolder(QStringLiteral("bench")) + "/";
  const QString account = root + "account/";
  TMailSettings::WriteMailPath(root);
  TMailSettings::WriteDeliveryMethod(1, QString(), QStringLiteral("127.0.0.1:%1").arg(sink.Port()));

  int failedReuse = 0, failedNew = 0, failedAfter = 0;
  const double reuseBefore = plainClient(sink.Port(), messages, true, &failedReuse);
  const double newRate = plainClient(sink.Port(), messages, false, &failedNew);

  // Queue the messages through Send, then let the engine deliver them.
  QMutex lock;
  QElapsedTimer timer;
  timer.start();
  for (int i = 0; i < messages; ++i) {
    TSMTPMessage m = sample(i);
    m.DestinationPath = account;
    m.Send(root + "Queue/", lock);
  }
  const double queueRate = messages / (timer.nsecsElapsed() / 1e9);

  const int connectionsBefore = sink.Count(QStringLiteral("CONNECT"));
  timer.restart();
  double engineRate = 0;
  {
    TSMTPServer server;
    server.StartServer();
    WaitUntil([&] { return countFiles(account + "Sent") + countFiles(account + "BadMail") >= messages; }, 600000);
    engineRate = messages / (timer.nsecsElapsed() / 1e9);
  }
  const int sent = countFiles(account + "Sent");
  const int engineConnections = sink.Count(QStringLiteral("CONNECT")) - connectionsBefore;
  // The machine is shared: the plain client runs before and after the engine, and its mean counts.
  const double reuseAfter = plainClient(sink.Port(), messages, true, &failedAfter);
  const double reuseRate = (reuseBefore + reuseAfter) / 2;
  failedReuse += failedAfter;

  std::printf("Messages: %d, sink: aiosmtpd on 127.0.0.1:%d\n", messages, sink.Port());
  std::printf("%-58s %9.1f msg/s\n", "Queueing through Send (files written, flushed, named)", queueRate);
  std::printf("%-58s %9.1f msg/s  (%d sent, %d failed, %d connections)\n", "KelvoSMTPServer engine (5 workers)",
              engineRate, sent, messages - sent, engineConnections);
  std::printf("%-58s %9.1f msg/s  (%d failed; %.1f before, %.1f after)\n",
              "Plain client, 5 threads, 5 kept-open connections", reuseRate, failedReuse, reuseBefore, reuseAfter);
  std::printf("%-58s %9.1f msg/s  (%d failed)\n", "Plain client, 5 threads, 1 connection/message", newRate, failedNew);
  std::printf("Engine / kept-open client: %.0f %%   Engine / connection-per-message client: %.0f %%\n",
              100.0 * engineRate / reuseRate, 100.0 * engineRate / newRate);
  return sent == messages ? 0 : 1;
}
