// TallyHost: a small hosting server that runs a shop's checkout and keeps its orders, for tests, benchmarks
// and the demo. See --help.
#include "THostDatabase.h"
#include "THostServer.h"
#include "TFormFields.h"
#include "TPasswordHash.h"
#include "TSettingsUpload.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <pthread.h>
#include <sys/resource.h>
#include <string>
#include <thread>

using namespace kelvo::hosting;

namespace {

// The --help text; the usage it states is enforced by the checks in main, for example that exactly
// one mode option is given and that --tls-listen needs --listen, --tls-cert and --tls-key.
const char *kDescription =
    "TallyHost runs a shop's checkout and keeps its orders. It answers the checkout posts of the generated\n"
    "cart pages (/Tallystoreserver/GetOrderInfoFwd.asp), the settings uploads of TallyBrisk\n"
    "(/App2Server/Update*.asp) and the order download of TallyCustMngmt (/App2Server/GetSingleOrder.asp,\n"
    "/App2Server/ConfirmSingleOrder.asp).\n"
    "\n"
    "  TallyHost --db FILE --listen [HOST:]PORT [--tls-cert CERT --tls-key KEY] [--site FOLDER]\n"
    "      Serves until interrupted: HTTPS with the given certificate and key (PEM files), plain HTTP without.\n"
    "      HOST defaults to 127.0.0.1 (loopback); port 0 picks a free port. The address served is printed.\n"
    "      A port another program listens on is refused (\"address in use\").\n"
    "      With --tls-listen [HOST:]PORT as well, the certificate and key serve HTTPS on that second address and\n"
    "      --listen serves plain HTTP: one server, one database, both addresses printed (the demo's shop is\n"
    "      plain HTTP on loopback, while the order manager speaks HTTPS only).\n"
    "      With --site, the files of a generated site in FOLDER are served beside the checkout on the same\n"
    "      address, so that a preview of the shop and its cookie cart work with the checkout; nothing outside\n"
    "      FOLDER is served, and symbolic links that lead out of it are not followed.\n"
    "  TallyHost --db FILE --add-merchant USER\n"
    "      Creates a merchant login and prints its merchant identifier (digits only). The password is read\n"
    "      from the first line of standard input, so that it never appears in the process list.\n"
    "  TallyHost --db FILE --list-orders MERCHANTID\n"
    "      Prints the merchant's orders, waiting and confirmed.\n"
    "  TallyHost --db FILE --list-settings MERCHANTID\n"
    "      Prints what the merchant's settings uploads stored, one \"Script Name=Value\" line per field, script\n"
    "      by script (in the order of the upload scripts), each script's fields in the order they came. A line\n"
    "      break in a value is written as \\n, a carriage return as \\r, a backslash as \\\\.\n"
    "\n"
    "The database is an SQLite file, created when missing and readable by its owner only. Passwords are kept\n"
    "as salted PBKDF2-SHA256 hashes. Exit status: 0 done, 1 refused or failed (the reason on standard error),\n"
    "2 wrong arguments.";

// Exit status 1 means refused or failed, with the reason on standard error after the program name.
int fail(const QString &text) {
  std::cerr << "TallyHost: " << text.toStdString() << std::endl;
  return 1;
}

// Exit status 2 marks a bad command line, distinct from the 1 of fail(), and the message points to
// --help.
int wrongArguments(const QString &text) {
  std::cerr << "TallyHost: " << text.toStdString() << std::endl << "Run TallyHost --help for the usage." << std::endl;
  return 2;
}

// A value of the list as one line: line breaks and backslashes escaped.
QString oneLine(QString text) {
  // Backslashes are doubled first, because doubling them after the other replacements would also
  // double the backslashes those add, turning a line break into "\\\\n".
  return text.replace('\\', "\\\\").replace('\r', "\\r").replace('\n', "\\n");
}

// A positive whole number of an option; nothing when it is not one.
std::optional<int> positive(const QCommandLineParser &parser, const QCommandLineOption &option, int min = 1) {
  // min lets the same check accept 0 where an option allows it, as --open-carts-per-address does;
  // text that is not a plain integer, or a value below min, gives nothing.
  bool ok = false;
  const int v = parser.value(option).toInt(&ok);
  if (!ok || v < min) return std::nullopt;
  return v;
}

// Lets the server keep as many connections open as the system allows this process.
void raiseOpenFileLimit() {
  // Only the soft limit is raised, up to the hard limit; if setrlimit fails, the result is ignored
  // and the old limit stays.
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

bool splitListen(const QString &text, QString *host, int *port) {
  QString h = "127.0.0.1";
  QString p = text.trimmed();
  const qsizetype colon = p.lastIndexOf(':');
  if (colon >= 0) {
    h = p.left(colon);
    p = p.mid(colon + 1);
    if (h.startsWith('[') && h.endsWith(']')) h = h.mid(1, h.size() - 2);
    if (h.isEmpty()) h = "127.0.0.1";
  }
  bool ok = false;
  *port = p.toInt(&ok);
  *host = h;
  return ok && *port >= 0 && *port <= 65535;
}

// A geography code outside the three known ones prints as "unknown" instead of failing.
QString geographyName(int g) {
  switch (g) {
  case geoLocal: return "local";
  case geoDomestic: return "domestic";
  case geoInternational: return "international";
  }
  return "unknown";
}

// Reads every order of the merchant through THostDatabase::Orders and prints each one as a block
// of labelled lines, with money amounts passed through FormatMoney.
void printOrders(THostDatabase &db, qint64 merchantId) {
  QTextStream out(stdout);
  const QList<TOrder> orders = db.Orders(merchantId);
  out << "Merchant " << merchantId << ": " << orders.size() << " order(s)\n";
  for (const TOrder &o : orders) {
    out << "\nOrder " << o.orderNumber << " (" << (o.confirmed ? "confirmed" : "waiting") << ") "
        << o.placed.toString("yyyy-MM-dd HH:mm:ss") << "\n";
    out << "  Customer: " << o.customerName << " <" << o.customerEmail << ">\n";
    out << "  Phone: " << o.phone << "  Fax: " << o.fax << "\n";
    // Address parts without a non-space character are filtered out, so empty parts leave no
    // doubled commas.
    out << "  Address: " << QStringList{o.address1, o.address2, o.city, o.stateProvince, o.postCode, o.country}
                                .filter(QRegularExpression("\\S"))
                                .join(", ")
        << "\n";
    out << "  Destination: " << o.geography << " (" << geographyName(o.geography) << ")\n";
    if (!o.instructions.isEmpty()) out << "  Instructions: " << o.instructions << "\n";
    for (const TPaymentDetail &d : o.payment) out << "  Payment: " << d.title << " = " << d.value << "\n";
    for (const TOrderLine &l : o.lines) {
      // The tax rate prints with up to ten significant digits, so 0.1 appears as "0.1" with no
      // padding zeros.
      out << "  Line: " << l.quantity << " x " << l.productCode << " \"" << l.productName << "\" at "
          << FormatMoney(l.unitPrice) << " tax rate " << QString::number(l.taxRate, 'g', 10);
      if (!l.customFields.isEmpty()) out << " [" << l.customFields << "]";
      out << "\n";
    }
    out << "  SubTotal=" << FormatMoney(o.subTotal) << " Freight=" << FormatMoney(o.freight)
        << " Promotion=" << FormatMoney(o.promotion) << " Tax=" << FormatMoney(o.tax)
        << " Total=" << FormatMoney(o.total) << "\n";
  }
}

// Script by script in the order of the upload scripts.
void printSettings(THostDatabase &db, qint64 merchantId) {
  QList<TStoredSetting> fields = db.AllSettings(merchantId);
  // Casting the index to unsigned turns the -1 of a script missing from UploadScripts into the
  // largest value, so such fields sort after the known scripts; stable_sort keeps each script's
  // fields in the order the database returned them.
  std::stable_sort(fields.begin(), fields.end(), [](const TStoredSetting &a, const TStoredSetting &b) {
    return unsigned(UploadScripts().indexOf(a.script)) < unsigned(UploadScripts().indexOf(b.script));
  });
  QTextStream out(stdout);
  for (const TStoredSetting &f : fields) out << f.script << ' ' << oneLine(f.name) << '=' << oneLine(f.value) << '\n';
}

} // namespace

// Every argument check comes before any database is opened, so a bad command line exits with 2
// without touching the file; the four modes then run inside one try block.
int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("TallyHost");
  QCoreApplication::setApplicationVersion(KELVO_VERSION);
  QCommandLineParser parser;
  parser.setApplicationDescription(kDescription);
  const QCommandLineOption helpOption = parser.addHelpOption();
  const QCommandLineOption versionOption = parser.addVersionOption();
  const QCommandLineOption dbOption("db", "The SQLite database file.", "FILE");
  const QCommandLineOption listenOption("listen", "Serve on [HOST:]PORT (HOST defaults to 127.0.0.1).", "ADDRESS");
  const QCommandLineOption certOption("tls-cert", "Certificate (PEM) for HTTPS.", "CERT");
  const QCommandLineOption keyOption("tls-key", "Private key (PEM) for HTTPS.", "KEY");
  const QCommandLineOption tlsListenOption(
      "tls-listen", "Also serve HTTPS on [HOST:]PORT with --tls-cert and --tls-key (--listen is then plain HTTP).",
      "ADDRESS");
  const QCommandLineOption siteOption("site", "Serve the generated site in FOLDER beside the checkout.", "FOLDER");
  const QCommandLineOption timeoutOption(
      "request-timeout", "Seconds a whole request may take to arrive (default 20); a slower one gets 400.",
      "SECONDS");
  const QCommandLineOption cartsOption(
      "open-carts-per-address",
      "Checkouts not yet completed that one client address may hold (default 1000; 0: no bound).", "N");
  const QCommandLineOption threadsOption("threads", "Threads serving requests (default 16).", "N");
  const QCommandLineOption addOption("add-merchant", "Create a merchant login USER (password from standard input).",
                                     "USER");
  const QCommandLineOption listOption("list-orders", "Print the orders of a merchant.", "MERCHANTID");
  const QCommandLineOption settingsOption("list-settings", "Print what a merchant's settings uploads stored.",
                                          "MERCHANTID");
  const QCommandLineOption iterationsOption(
      "pbkdf2-iterations",
      QString("Hash iterations for --add-merchant (default %1).").arg(TPasswordHash::kDefaultIterations), "N");
  parser.addOptions({dbOption, listenOption, tlsListenOption, certOption, keyOption, siteOption, timeoutOption, cartsOption,
                     threadsOption, addOption, listOption, settingsOption, iterationsOption});
  if (!parser.parse(QCoreApplication::arguments())) return wrongArguments(parser.errorText());
  // showHelp and showVersion end the process themselves.
  if (parser.isSet(helpOption)) parser.showHelp(0);
  if (parser.isSet(versionOption)) parser.showVersion();

  // "-" after --add-merchant USER says what is the rule anyway: the password comes from standard input.
  const QStringList positional = parser.positionalArguments();
  // A lone "-" is tolerated only with --add-merchant; any other positional argument, including a
  // password typed on the command line, is refused with exit status 2.
  if (!positional.isEmpty() && !(parser.isSet(addOption) && positional == QStringList{"-"}))
    return wrongArguments(parser.isSet(addOption)
                              ? QString("the password is read from standard input, never from the arguments.")
                              : QString("unexpected argument \"%1\".").arg(positional.first()));
  // Only the certificate is tested here; a missing --tls-key is caught by the pairing check below.
  if (parser.isSet(tlsListenOption) && (!parser.isSet(listenOption) || !parser.isSet(certOption)))
    return wrongArguments("--tls-listen goes with --listen, --tls-cert and --tls-key.");
  // Counting the mode options that are set makes giving none and giving two the same error.
  const int modes = int(parser.isSet(listenOption)) + int(parser.isSet(addOption)) + int(parser.isSet(listOption)) +
                    int(parser.isSet(settingsOption));
  if (modes != 1) return wrongArguments("give exactly one of --listen, --add-merchant, --list-orders and --list-settings.");
  if (!parser.isSet(dbOption)) return wrongArguments("--db FILE is required.");
  if (parser.isSet(certOption) != parser.isSet(keyOption)) return wrongArguments("--tls-cert and --tls-key go together.");
  THostDatabaseOptions dbOptions;
  THttpLimits limits;
  if (parser.isSet(cartsOption)) {
    // Here 0 is accepted and is stored as is; the option's help gives it the meaning of no bound.
    const auto n = positive(parser, cartsOption, 0);
    if (!n) return wrongArguments("--open-carts-per-address needs a whole number, 0 or more.");
    dbOptions.maxOpenCartsPerClient = *n;
  }
  if (parser.isSet(timeoutOption)) {
    const auto n = positive(parser, timeoutOption);
    if (!n) return wrongArguments("--request-timeout needs a number of seconds, 1 or more.");
    // One value sets both the time a request may take to arrive and the write timeout.
    limits.requestTimeout = limits.writeTimeout = std::chrono::seconds(*n);
  }
  if (parser.isSet(threadsOption)) {
    const auto n = positive(parser, threadsOption);
    // The thread count is limited to 1 to 256.
    if (!n || *n > 256) return wrongArguments("--threads needs a number from 1 to 256.");
    limits.threads = *n;
  }
  int iterations = TPasswordHash::kDefaultIterations;
  if (parser.isSet(iterationsOption)) {
    const auto n = positive(parser, iterationsOption);
    if (!n) return wrongArguments("--pbkdf2-iterations needs a positive number.");
    iterations = *n;
  }
  QString host;
  int port = 0;
  // Both addresses are parsed before any mode runs; without --listen, host and port stay unused.
  if (parser.isSet(listenOption) && !splitListen(parser.value(listenOption), &host, &port))
    return wrongArguments("--listen takes [HOST:]PORT, for example 127.0.0.1:8443.");
  QString tlsHost;
  int tlsPort = 0;
  if (parser.isSet(tlsListenOption) && !splitListen(parser.value(tlsListenOption), &tlsHost, &tlsPort))
    return wrongArguments("--tls-listen takes [HOST:]PORT, for example 127.0.0.1:8443.");

  try {
    if (parser.isSet(addOption)) {
      // Only the user name comes from the arguments, trimmed of surrounding spaces.
      const QString user = parser.value(addOption).trimmed();
      if (user.isEmpty()) return wrongArguments("the user name is empty.");
      std::string line;
      // Only the first line is read, and a trailing CR is dropped, so a line ended by CR LF gives
      // the same password as one ended by LF; the rest of standard input is ignored.
      std::getline(std::cin, line);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const QString password = QString::fromStdString(line);
      // An empty first line, or no input at all, is refused with exit status 1 before the database
      // is opened.
      if (password.isEmpty()) return fail("the password (the first line of standard input) is empty.");
      THostDatabase db(parser.value(dbOption), dbOptions);
      // The plain password only goes into the hash; the database gets the encoded iteration count,
      // salt and digest, and the new identifier is the only output.
      const qint64 id = db.AddMerchant(user, TPasswordHash::Make(password, iterations).Encoded());
      std::cout << id << std::endl;
      return 0;
    }

    if (parser.isSet(listOption) || parser.isSet(settingsOption)) {
      const QString id = parser.value(parser.isSet(listOption) ? listOption : settingsOption).trimmed();
      THostDatabase db(parser.value(dbOption), dbOptions);
      // The identifier must be digits only before toLongLong is used; anything else, or an unknown
      // merchant, gets the same "no merchant" reply with status 1.
      if (!IsDigitsOnly(id) || !db.MerchantExists(id.toLongLong()))
        return fail(QString("there is no merchant \"%1\".").arg(id));
      if (parser.isSet(listOption)) printOrders(db, id.toLongLong());
      else printSettings(db, id.toLongLong());
      return 0;
    }

    // Interrupts and termination stop the server cleanly: the stopSignals are taken by one waiting thread.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // SIGINT and SIGTERM are blocked before the server threads are started, so those threads
    // inherit the mask and the signals stay pending until sigwait takes them in the stop thread,
    // instead of ending the process.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    raiseOpenFileLimit();

    THostDatabase db(parser.value(dbOption), dbOptions);
    // With --tls-listen a second server on the same database answers HTTPS; --listen is then plain HTTP.
    const bool twoAddresses = parser.isSet(tlsListenOption);
    THostServer server(db, limits);
    std::optional<THostServer> secureServer;
    // The second server is built only with --tls-listen and shares the database and limits of the
    // first.
    if (twoAddresses) secureServer.emplace(db, limits);
    if (parser.isSet(siteOption)) {
      server.ServeSite(parser.value(siteOption));
      if (secureServer) secureServer->ServeSite(parser.value(siteOption));
    }
    // With two addresses, the first server is bound without certificate and key. Otherwise the
    // option values are passed as given, empty when the options are absent, and Secure() below
    // reports how the server serves.
    const int bound = twoAddresses ? server.Bind(host, port)
                                   : server.Bind(host, port, parser.value(certOption), parser.value(keyOption));
    const int secureBound =
        secureServer ? secureServer->Bind(tlsHost, tlsPort, parser.value(certOption), parser.value(keyOption)) : 0;
    // The detached thread waits for the first SIGINT or SIGTERM, then stops both servers, which
    // lets the Run calls below return.
    std::thread([&server, &secureServer, stopSignals]() {
      int sig = 0;
      sigwait(&stopSignals, &sig);
      server.Stop();
      if (secureServer) secureServer->Stop();
    }).detach();
    // An IPv6 host is shown in brackets, so host "::1" with port 8443 prints as [::1]:8443.
    const auto shown = [](const QString &h) { return (h.contains(':') ? "[" + h + "]" : h).toStdString(); };
    // bound is the port actually bound, so with port 0 the printed address carries the port the
    // system chose.
    std::cout << "TallyHost listening on " << (server.Secure() ? "https://" : "http://") << shown(host) << ":" << bound
              << "/" << std::endl;
    if (secureServer)
      std::cout << "TallyHost listening on https://" << shown(tlsHost) << ":" << secureBound << "/" << std::endl;
    std::thread secureThread;
    // The HTTPS server runs on its own thread while the first server runs on the main thread; that
    // thread is joined after Run returns, so both servers have stopped before the database object
    // is destroyed.
    if (secureServer) secureThread = std::thread([&secureServer]() { secureServer->Run(); });
    server.Run();
    if (secureThread.joinable()) secureThread.join();
    return 0;
  } catch (const THostError &e) {
    // Errors from opening the database, binding, serving or hashing end here with status 1 and
    // their message on standard error.
    return fail(e.Text());
  } catch (const std::exception &e) {
    return fail(QString::fromLocal8Bit(e.what()));
  }
}
