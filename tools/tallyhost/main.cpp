// TallyHost: a small hosting server that runs a shop's checkout and keeps its orders, for tests, benchmarks
// and the demo. See --help.
#include "THostDatabase.h"
#include "THostServer.h"
#include "TFormFields.h"
#include "TPasswordHash.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <pthread.h>
#include <string>
#include <thread>

using namespace kelvo::hosting;

namespace {

const char *kDescription =
    "TallyHost runs a shop's checkout and keeps its orders. It answers the checkout posts of the generated\n"
    "cart pages (/Tallystoreserver/GetOrderInfoFwd.asp), the settings uploads of TallyBrisk\n"
    "(/App2Server/Update*.asp) and the order download of TallyCustMngmt (/App2Server/GetSingleOrder.asp,\n"
    "/App2Server/ConfirmSingleOrder.asp).\n"
    "\n"
    "  TallyHost --db FILE --listen [HOST:]PORT [--tls-cert CERT --tls-key KEY]\n"
    "      Serves until interrupted: HTTPS with the given certificate and key (PEM files), plain HTTP without.\n"
    "      HOST defaults to 127.0.0.1 (loopback); port 0 picks a free port. The address served is printed.\n"
    "  TallyHost --db FILE --add-merchant USER [PASSWORD]\n"
    "      Creates a merchant login and prints its merchant identifier (digits only). Without PASSWORD (or\n"
    "      with \"-\"), the password is read from the first line of standard input, so that it does not\n"
    "      appear in the process list.\n"
    "  TallyHost --db FILE --list-orders MERCHANTID\n"
    "      Prints the merchant's orders, waiting and confirmed.\n"
    "\n"
    "The database is an SQLite file, created when missing. Passwords are kept as salted PBKDF2-SHA256 hashes.";

int fail(const QString &text) {
  std::cerr << "TallyHost: " << text.toStdString() << std::endl;
  return 1;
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

QString geographyName(int g) {
  switch (g) {
  case geoLocal: return "local";
  case geoDomestic: return "domestic";
  case geoInternational: return "international";
  }
  return "unknown";
}

void printOrders(THostDatabase &db, qint64 merchantId) {
  QTextStream out(stdout);
  const QList<TOrder> orders = db.Orders(merchantId);
  out << "Merchant " << merchantId << ": " << orders.size() << " order(s)\n";
  for (const TOrder &o : orders) {
    out << "\nOrder " << o.orderNumber << " (" << (o.confirmed ? "confirmed" : "waiting") << ") "
        << o.placed.toString("yyyy-MM-dd HH:mm:ss") << "\n";
    out << "  Customer: " << o.customerName << " <" << o.customerEmail << ">\n";
    out << "  Phone: " << o.phone << "  Fax: " << o.fax << "\n";
    out << "  Address: " << QStringList{o.address1, o.address2, o.city, o.stateProvince, o.postCode, o.country}
                                .filter(QRegularExpression("\\S"))
                                .join(", ")
        << "\n";
    out << "  Destination: " << o.geography << " (" << geographyName(o.geography) << ")\n";
    if (!o.instructions.isEmpty()) out << "  Instructions: " << o.instructions << "\n";
    for (const TPaymentDetail &d : o.payment) out << "  Payment: " << d.title << " = " << d.value << "\n";
    for (const TOrderLine &l : o.lines) {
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

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("TallyHost");
  QCommandLineParser parser;
  parser.setApplicationDescription(kDescription);
  parser.addHelpOption();
  const QCommandLineOption dbOption("db", "The SQLite database file.", "FILE");
  const QCommandLineOption listenOption("listen", "Serve on [HOST:]PORT (HOST defaults to 127.0.0.1).", "ADDRESS");
  const QCommandLineOption certOption("tls-cert", "Certificate (PEM) for HTTPS.", "CERT");
  const QCommandLineOption keyOption("tls-key", "Private key (PEM) for HTTPS.", "KEY");
  const QCommandLineOption addOption("add-merchant", "Create a merchant login USER; see above for the password.",
                                     "USER");
  const QCommandLineOption listOption("list-orders", "Print the orders of a merchant.", "MERCHANTID");
  const QCommandLineOption iterationsOption(
      "pbkdf2-iterations", QString("Hash iterations for --add-merchant (default %1).").arg(TPasswordHash::kDefaultIterations),
      "N");
  parser.addOptions({dbOption, listenOption, certOption, keyOption, addOption, listOption, iterationsOption});
  parser.addPositionalArgument("PASSWORD", "With --add-merchant: the password, or \"-\" to read it from standard input.",
                               "[PASSWORD]");
  parser.process(app);

  const int modes = int(parser.isSet(listenOption)) + int(parser.isSet(addOption)) + int(parser.isSet(listOption));
  if (modes != 1) return fail("give exactly one of --listen, --add-merchant and --list-orders (see --help).");
  if (!parser.isSet(dbOption)) return fail("--db FILE is required (see --help).");
  if (parser.isSet(certOption) != parser.isSet(keyOption))
    return fail("--tls-cert and --tls-key go together.");

  try {
    THostDatabase db(parser.value(dbOption));

    if (parser.isSet(addOption)) {
      QString password = parser.positionalArguments().value(0);
      if (password.isEmpty() || password == "-") {
        std::string line;
        std::getline(std::cin, line);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        password = QString::fromStdString(line);
      }
      if (password.isEmpty()) return fail("the password is empty.");
      const QString user = parser.value(addOption).trimmed();
      if (user.isEmpty()) return fail("the user name is empty.");
      int iterations = TPasswordHash::kDefaultIterations;
      if (parser.isSet(iterationsOption)) {
        bool ok = false;
        iterations = parser.value(iterationsOption).toInt(&ok);
        if (!ok || iterations < 1) return fail("--pbkdf2-iterations needs a positive number.");
      }
      const qint64 id = db.AddMerchant(user, TPasswordHash::Make(password, iterations).Encoded());
      std::cout << id << std::endl;
      return 0;
    }

    if (parser.isSet(listOption)) {
      const QString id = parser.value(listOption).trimmed();
      if (!IsDigitsOnly(id) || !db.MerchantExists(id.toLongLong()))
        return fail(QString("there is no merchant \"%1\".").arg(id));
      printOrders(db, id.toLongLong());
      return 0;
    }

    QString host;
    int port = 0;
    if (!splitListen(parser.value(listenOption), &host, &port))
      return fail("--listen takes [HOST:]PORT, for example 127.0.0.1:8443.");

    // Interrupts and termination stop the server cleanly: the stopSignals are taken by one waiting thread.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    THostServer server(db);
    const int bound = server.Bind(host, port, parser.value(certOption), parser.value(keyOption));
    std::thread([&server, stopSignals]() {
      int sig = 0;
      sigwait(&stopSignals, &sig);
      server.Stop();
    }).detach();
    const QString shownHost = host.contains(':') ? "[" + host + "]" : host;
    std::cout << "TallyHost listening on " << (server.Secure() ? "https://" : "http://") << shownHost.toStdString()
              << ":" << bound << "/" << std::endl;
    server.Run();
    return 0;
  } catch (const THostError &e) {
    return fail(e.Text());
  } catch (const std::exception &e) {
    return fail(QString::fromLocal8Bit(e.what()));
  }
}
