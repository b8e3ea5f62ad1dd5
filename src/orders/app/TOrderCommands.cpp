#include "TOrderCommands.h"

#include "TApp.h"
#include "TConsoleOrderManagerUi.h"
#include "TCustomerMgt.h"
#include "TLanguages.h"
#include "TNewAccount.h"
#include "TOrderManagerSession.h"
#include "TOrderDownload.h"
#include "TOrders.h"
#include "Table.h"
#include "SystemLocale.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <optional>

namespace {

// The arguments of one command: options with a value ("--user USER") taken out by name, the rest positional.
class Args {
public:
  explicit Args(QStringList args) : m_args(std::move(args)) {}
  // The value of an option given once; nothing when absent. A missing value or a second occurrence is an error.
  std::optional<QString> Take(const QString &name) {
    const qsizetype at = m_args.indexOf(name);
    if (at < 0) return std::nullopt;
    if (at + 1 >= m_args.size() || m_args[at + 1].startsWith("--")) {
      m_error = QCoreApplication::translate("TOrderCommands", "%1 needs a value.").arg(name);
      m_args.remove(at);
      return std::nullopt;
    }
    const QString value = m_args[at + 1];
    m_args.remove(at, 2);
    if (m_args.contains(name)) m_error = QCoreApplication::translate("TOrderCommands", "%1 is given twice.").arg(name);
    return value;
  }
  // The positional arguments, when there are exactly `count` and no unknown option is left.
  bool Positional(int count, QStringList *out) {
    for (const QString &a : m_args)
      if (a.startsWith("--") && m_error.isEmpty()) m_error = QCoreApplication::translate("TOrderCommands", "Unknown option %1.").arg(a);
    if (m_error.isEmpty() && m_args.size() != count) m_error = QCoreApplication::translate("TOrderCommands", "Wrong number of arguments.");
    *out = m_args;
    return m_error.isEmpty();
  }
  QString Error() const { return m_error; }

private:
  QStringList m_args;
  QString m_error;
};

int usageError(QTextStream &err, const QString &problem, const QString &usage) {
  err << problem << "\n" << QCoreApplication::translate("TOrderCommands", "Usage: TallyCustMngmt %1").arg(usage) << Qt::endl;
  return 2;
}

// Opens an account for a command: its password is the next line of standard input.
bool openAccount(TOrderManagerSession &session, const QString &file, QTextStream &err) {
  if (!QFileInfo(file).isFile()) {
    err << QCoreApplication::translate("TOrderCommands", "The account file '%1' does not exist.").arg(file) << Qt::endl;
    return false;
  }
  return session.OpenAccountFile(QFileInfo(file).absoluteFilePath());
}

const char *kNewAccountUsage =
    "--new-account FOLDER NAME --registration-id ID [--merchant-name TEXT] [--email ADDRESS] [--language LCID]";
const char *kDownloadUsage = "--download ACCOUNT.ord --user USER";
const char *kOrdersUsage = "--orders ACCOUNT.ord [--status all|new|unprocessed|processed]";

int newAccount(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err) {
  Args args(arguments);
  const auto registration = args.Take("--registration-id");
  const auto merchant = args.Take("--merchant-name");
  const auto email = args.Take("--email");
  const auto language = args.Take("--language");
  QStringList positional;
  if (!args.Positional(2, &positional)) return usageError(err, args.Error(), kNewAccountUsage);
  if (!registration) return usageError(err, QCoreApplication::translate("TOrderCommands", "--registration-id is required."), kNewAccountUsage);
  TNewAccount::TFields f;
  f.folder = positional[0];
  f.fileName = positional[1];
  f.registrationId = *registration;
  f.businessName = merchant.value_or(QString());
  f.emailAddress = email.value_or(QString());
  if (language) {
    bool ok = false;
    const int lcid = language->toInt(&ok);
    if (!ok || kelvo::LanguageByLcid(lcid).lcid == 0)
      return usageError(err, QCoreApplication::translate("TOrderCommands", "Unknown language identifier: %1").arg(*language), kNewAccountUsage);
    f.language = quint16(lcid);
  } else {
    f.language = quint16(kelvo::LanguageByLcid(kelvo::SystemDefaultLcid()).lcid);
  }
  f.password = in.readLine();
  f.confirmation = in.readLine();
  if (!QFileInfo(f.folder).isDir()) {
    err << QCoreApplication::translate("TOrderCommands", "The folder '%1' does not exist.").arg(f.folder) << Qt::endl;
    return 1;
  }
  QString message, file;
  if (TNewAccount::Create(f, &message, &file) != TNewAccount::TProblem::None) {
    err << message.replace("\r\n", "\n") << Qt::endl;
    return 1;
  }
  out << file << Qt::endl;
  return 0;
}

int download(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err) {
  Args args(arguments);
  const auto user = args.Take("--user");
  QStringList positional;
  if (!args.Positional(1, &positional)) return usageError(err, args.Error(), kDownloadUsage);
  if (!user) return usageError(err, QCoreApplication::translate("TOrderCommands", "--user is required."), kDownloadUsage);
  TApp app;
  TConsoleOrderManagerUi ui(in, err);
  TOrderManagerSession session(app, ui);
  if (!openAccount(session, positional[0], err)) return 1;
  const QString password = in.readLine();
  auto orders = app.Orders();
  QObject::connect(orders.get(), &TOrders::DownloadProgress, [&out](int done, int total) {
    out << TOrderDownload::ProgressText(done, total) << Qt::endl;
  });
  const QString message = orders->DownloadOrders(*user, password);
  session.CloseAccount();
  QString shown = message;
  shown.replace("\r\n", "\n");
  if (message == TOrderDownload::NoOrdersMessage() || message == TOrderDownload::AllDownloadedMessage()) {
    out << shown << Qt::endl;
    return 0;
  }
  err << shown << Qt::endl;
  return 1;
}

int listOrders(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err) {
  Args args(arguments);
  const QString status = args.Take("--status").value_or("all");
  QStringList positional;
  if (!args.Positional(1, &positional)) return usageError(err, args.Error(), kOrdersUsage);
  kelvo::TableFilter filter;
  if (status == "new")
    filter = kelvo::TableFilter::Condition("DateAndTime", kelvo::FilterOp::GreaterOrEqual,
                                           QDateTime(QDate::currentDate(), QTime(0, 0)));
  else if (status == "unprocessed") filter = kelvo::TableFilter::Equals("OrderStatus", 0);
  else if (status == "processed") filter = kelvo::TableFilter::Equals("OrderStatus", 1);
  else if (status != "all") return usageError(err, QCoreApplication::translate("TOrderCommands", "Unknown status %1.").arg(status), kOrdersUsage);
  TApp app;
  TConsoleOrderManagerUi ui(in, err);
  TOrderManagerSession session(app, ui);
  if (!openAccount(session, positional[0], err)) return 1;
  auto orders = app.Orders();
  orders->SetFilter(filter);
  for (int i = 0; i < orders->Count(); ++i) {
    const auto order = orders->Items(i);
    out << order->ID() << '\t' << order->Date().toString("yyyy-MM-dd HH:mm:ss") << '\t'
        << TOrder::StatusText(order->Status()) << '\t'
        << order->CustomerName() << '\t' << QString::number(order->Total(), 'f', 2) << '\n';
  }
  out.flush();
  session.CloseAccount();
  return 0;
}

} // namespace

QList<TOrderCommand> OrderCommands() {
  return {
      {"--new-account", kNewAccountUsage,
       QCoreApplication::translate("TOrderCommands", "Creates a customer-management account NAME.ord with its order tables in FOLDER and prints its path. "
          "Standard input: the account password, then its confirmation (at least 6 letters and digits)."),
       newAccount},
      {"--download", kDownloadUsage,
       QCoreApplication::translate("TOrderCommands", "Downloads the orders waiting on the hosting server into the account, printing the progress and the "
          "outcome. Standard input: the account password, then the password of USER on the hosting server."),
       download},
      {"--orders", kOrdersUsage,
       QCoreApplication::translate("TOrderCommands", "Prints the account's orders, one line each: number, date, status, customer and total, separated by "
          "tabs. Standard input: the account password."),
       listOrders},
  };
}

int RunOrderCommand(const QStringList &arguments) {
  QTextStream in(stdin);
  QTextStream out(stdout);
  QTextStream err(stderr);
  const QString first = arguments.value(1);
  if (first == "--help" || first == "-h") {
    out << "Usage: TallyCustMngmt [ACCOUNT.ord]\n       TallyCustMngmt COMMAND ...\n\n"
        << QCoreApplication::translate("TOrderCommands", "Without a command TallyCustMngmt opens its main window, on the given account file if there is one.")
        << "\n\n"
        << QCoreApplication::translate("TOrderCommands", "Commands (no window; secrets are read from standard input, one line each, in the order given):")
        << "\n";
    for (const TOrderCommand &c : OrderCommands()) out << "  " << c.usage << "\n      " << c.help << "\n";
    out << "  --help\n      " << QCoreApplication::translate("TOrderCommands", "Shows this text.") << "\n\n"
        << QCoreApplication::translate("TOrderCommands", "Exit status: 0 done, 1 refused or failed (the reason on standard error), 2 wrong arguments.") << "\n";
    out.flush();
    return 0;
  }
  for (const TOrderCommand &c : OrderCommands())
    if (c.name == first) return c.run(arguments.mid(2), in, out, err);
  if (first.startsWith("--")) {
    err << QCoreApplication::translate("TOrderCommands", "Unknown command %1; see TallyCustMngmt --help.").arg(first) << Qt::endl;
    return 2;
  }
  return -1;
}
